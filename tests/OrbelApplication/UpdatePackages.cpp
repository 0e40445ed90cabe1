/*
 * Makes the inputs of the update tests and reads back their results. One list of entries can be
 * packed into a compressed archive in memory or written straight to disk, so a test can compare an
 * installed folder with a directly written one. Folders read back become maps that compare with
 * ==. Each signing object makes its own key pair, signs an archive's bytes and gives out the raw
 * public key for the check.
 */
#include "UpdatePackages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

namespace ApplicationTest {

namespace {

// client is the QByteArray that tarGz passes to archive_write_open. Returning the full length
// tells libarchive that the whole block was consumed.
la_ssize_t appendTo(archive*, void* client, const void* buffer, size_t length)
{
    static_cast<QByteArray*>(client)->append(static_cast<const char*>(buffer), static_cast<int>(length));
    return static_cast<la_ssize_t>(length);
}

} // namespace

// Filter and format are chosen before the archive is opened, and each header goes out before its
// content. Closing pushes out the end of the tar and gzip streams, so bytes is whole only after
// archive_write_close.
QByteArray tarGz(const QList<ArchiveEntry>& entries)
{
    QByteArray bytes;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    archive_write_open(writer, &bytes, nullptr, appendTo, nullptr);
    for (const ArchiveEntry& entry : entries) {
        archive_entry* header = archive_entry_new();
        archive_entry_set_pathname(header, entry.name.toUtf8().constData());
        archive_entry_set_perm(header, static_cast<mode_t>(entry.mode));
        archive_entry_set_mtime(header, 1700000000, 0);
        switch (entry.kind) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(header, AE_IFREG);
            archive_entry_set_size(header, entry.data.size());
            break;
        case ArchiveEntry::Folder:
            archive_entry_set_filetype(header, AE_IFDIR);
            break;
        case ArchiveEntry::SymbolicLink:
            archive_entry_set_filetype(header, AE_IFLNK);
            archive_entry_set_symlink(header, entry.data.constData());
            break;
        // A hard link's target is a path from the archive's root, such as "App/deep/l"; a symbolic
        // link's is relative to the link's own folder.
        case ArchiveEntry::HardLink:
            archive_entry_set_filetype(header, AE_IFREG);
            archive_entry_set_hardlink(header, entry.data.constData());
            break;
        }
        archive_write_header(writer, header);
        if (entry.kind == ArchiveEntry::File)
            archive_write_data(writer, entry.data.constData(), static_cast<size_t>(entry.data.size()));
        archive_entry_free(header);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    return bytes;
}

QList<ArchiveEntry> programFolderEntries(const QString& folder_name, const QString& version, const QString& marker_path)
{
    const QString plist = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                         "    <key>CFBundleName</key>\n    <string>%1</string>\n"
                                         "    <key>CFBundleVersion</key>\n    <string>%2</string>\n</dict>\n</plist>\n")
                              .arg(folder_name, version);
    const QString program = QStringLiteral("#!/bin/sh\necho '%1' > '%2'\n").arg(version, marker_path);
    // With marker_path "/t/m" the arguments go to "/t/m.part", which mv renames to
    // "/t/m.relaunch", so a test waiting for that name finds complete lines.
    const QString relaunch =
        QStringLiteral("#!/bin/sh\nfor argument in \"$@\"; do echo \"$argument\"; done > '%1.part'\n"
                       "mv '%1.part' '%1.relaunch'\n")
            .arg(marker_path);
    const QString top = folder_name + QLatin1Char('/');
    return {{top, {}, ArchiveEntry::Folder, 0755},
            {top + QStringLiteral("Info.plist"), plist.toUtf8()},
            {top + QStringLiteral("program"), program.toUtf8(), ArchiveEntry::File, 0755},
            {top + QStringLiteral("relaunch"), relaunch.toUtf8(), ArchiveEntry::File, 0755}};
}

// Existing files are overwritten and others stay, so entries can be laid over a folder already
// there. Folders and files are handled; a link entry would become a file holding its target.
void writeEntries(const QString& parent, const QList<ArchiveEntry>& entries)
{
    for (const ArchiveEntry& entry : entries) {
        const QString path = QDir(parent).filePath(entry.name);
        if (entry.kind == ArchiveEntry::Folder) {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(entry.data);
        file.close();
        // Of the mode, the owner's execute bit alone is carried over: 0755 & 0100 is set, 0644 &
        // 0100 is 0.
        if (entry.mode & 0100)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
}

QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // QDir::System also lists links whose target is missing. Without FollowSymlinks the iterator
    // does not descend into linked folders.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info = entries.fileInfo();
        QByteArray& value = contents[QDir(folder).relativeFilePath(path)];
        // Tested before isDir, which follows links. symLinkTarget gives an absolute path, so equal
        // relative links in two folders yield different values.
        if (info.isSymLink()) {
            value = "-> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            value = "<folder>";
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            value = file.readAll();
        }
    }
    return contents;
}

SigningKey::SigningKey()
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* key = nullptr;
    if (context && EVP_PKEY_keygen_init(context) == 1)
        EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    m_key = key;
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key));
}

QByteArray SigningKey::publicKey() const
{
    QByteArray bytes(32, '\0');
    size_t length = static_cast<size_t>(bytes.size());
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(m_key), reinterpret_cast<unsigned char*>(bytes.data()), &length);
    return bytes;
}

QByteArray SigningKey::sign(const QByteArray& data) const
{
    QByteArray signature(64, '\0');
    size_t length = static_cast<size_t>(signature.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the data itself, so no digest is named and the data goes in with one call.
    // The 64 signature bytes become 88 base64 characters.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key));
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
    EVP_MD_CTX_free(context);
    return signature.toBase64();
}

} // namespace ApplicationTest
