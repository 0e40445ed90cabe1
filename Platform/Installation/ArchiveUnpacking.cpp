#include "Platform/Installation/ArchiveUnpacking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace Kinemora::Platform {

namespace {

struct ReaderFree {
    void operator()(archive* reader) const { archive_read_free(reader); }
};
struct WriterFree {
    void operator()(archive* writer) const { archive_write_free(writer); }
};

QString errorText(archive* handle)
{
    const char* text = archive_error_string(handle);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown archive error");
}

// A relative name without "..", or empty when the name is absolute or climbs.
QString containedName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return QString();
    return parts.join(QLatin1Char('/'));
}

// Whether a link at name pointing to target stays inside the folder.
bool linkStaysInside(const QString& name, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    const QString link_folder = QFileInfo(name).path();
    const QString resolved = QDir::cleanPath(link_folder + QLatin1Char('/') + target);
    return resolved != QLatin1String("..") && !resolved.startsWith(QLatin1String("../"))
        && !resolved.startsWith(QLatin1Char('/'));
}

// Checks one entry and points it into folder; the reason when it is refused.
QString placeEntry(archive_entry* entry, const QString& folder)
{
    const QString raw_name = QString::fromUtf8(archive_entry_pathname(entry));
    const QString name = containedName(raw_name);
    if (name.isEmpty())
        return QStringLiteral("the entry \"%1\" leaves the folder").arg(raw_name);
    if (const char* hardlink = archive_entry_hardlink(entry)) {
        const QString target = containedName(QString::fromUtf8(hardlink));
        if (target.isEmpty())
            return QStringLiteral("the hard link \"%1\" leaves the folder").arg(raw_name);
        archive_entry_set_hardlink(entry, QFile::encodeName(folder + QLatin1Char('/') + target).constData());
    } else {
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFLNK) {
            if (!linkStaysInside(name, QString::fromUtf8(archive_entry_symlink(entry))))
                return QStringLiteral("the link \"%1\" leads outside the folder").arg(raw_name);
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return QStringLiteral("the entry \"%1\" is no file, folder or link").arg(raw_name);
        }
    }
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
    archive_entry_set_pathname(entry, QFile::encodeName(folder + QLatin1Char('/') + name).constData());
    return QString();
}

bool copyData(archive* reader, archive* writer, QString* failure)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int read = archive_read_data_block(reader, &block, &size, &offset);
        if (read == ARCHIVE_EOF)
            return true;
        if (read != ARCHIVE_OK) {
            *failure = errorText(reader);
            return false;
        }
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) {
            *failure = errorText(writer);
            return false;
        }
    }
}

} // namespace

bool unpackArchive(const QString& archivePath, const QString& folder, QString* failure)
{
    failure->clear();
    const QString root = QDir(folder).canonicalPath();
    const std::unique_ptr<archive, ReaderFree> reader(archive_read_new());
    const std::unique_ptr<archive, WriterFree> writer(archive_write_disk_new());
    if (root.isEmpty() || !reader || !writer) {
        *failure = QStringLiteral("the folder or the archive reader is not available");
        return false;
    }
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    // The names were checked and made absolute below root; libarchive still refuses ".." parts and never
    // writes through a link that is already on disk.
    archive_write_disk_set_options(writer.get(),
                                   ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                       | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE);
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK) {
        *failure = errorText(reader.get());
        return false;
    }
    for (;;) {
        archive_entry* entry = nullptr;
        const int next = archive_read_next_header(reader.get(), &entry);
        if (next == ARCHIVE_EOF)
            break;
        if (next != ARCHIVE_OK) {
            *failure = errorText(reader.get());
            return false;
        }
        if (const QString refused = placeEntry(entry, root); !refused.isEmpty()) {
            *failure = refused;
            return false;
        }
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK
            || (archive_entry_size(entry) > 0 && !copyData(reader.get(), writer.get(), failure))
            || archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
            if (failure->isEmpty())
                *failure = errorText(writer.get());
            return false;
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        *failure = errorText(writer.get());
        return false;
    }
    return true;
}

} // namespace Kinemora::Platform
