#include "Platform/Installation/ArchiveUnpacking.h"

#include <QDir>
#include <QFile>
#include <QSet>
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

// The symbolic links an archive unpacks, and every name their targets pass through. A link's target is
// followed name by name from the link's folder: it must stay inside the folder and pass through no link,
// and no later link may take a name an earlier target passes through. So every link resolves as its text
// says, and a chain ("s" to ".", then "b" to "s/..") cannot reach outside.
class UnpackedLinks {
public:
    // The reason when the link at name (a contained name) to target is refused; empty when it is recorded.
    QString add(const QString& name, const QString& target)
    {
        if (m_reached.contains(name))
            return QStringLiteral("the link \"%1\" takes the place of a name another link leads through").arg(name);
        if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
            return QStringLiteral("the link \"%1\" leads outside the folder").arg(name);
        QStringList path = name.split(QLatin1Char('/'));
        path.removeLast();
        QStringList reached;
        for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("."))
                continue;
            if (part == QLatin1String("..")) {
                if (path.isEmpty())
                    return QStringLiteral("the link \"%1\" leads outside the folder").arg(name);
                path.removeLast();
                continue;
            }
            path.append(part);
            const QString through = path.join(QLatin1Char('/'));
            if (m_links.contains(through) || through == name)
                return QStringLiteral("the link \"%1\" leads through another link").arg(name);
            reached.append(through);
        }
        m_links.insert(name);
        for (const QString& through : reached)
            m_reached.insert(through);
        return QString();
    }

    bool isLink(const QString& name) const { return m_links.contains(name); }

private:
    QSet<QString> m_links;
    QSet<QString> m_reached;
};

// Checks one entry and points it into folder; the reason when it is refused.
QString placeEntry(archive_entry* entry, const QString& folder, UnpackedLinks& links)
{
    const QString raw_name = QString::fromUtf8(archive_entry_pathname(entry));
    const QString name = containedName(raw_name);
    if (name.isEmpty())
        return QStringLiteral("the entry \"%1\" leaves the folder").arg(raw_name);
    if (const char* hardlink = archive_entry_hardlink(entry)) {
        const QString target = containedName(QString::fromUtf8(hardlink));
        if (target.isEmpty())
            return QStringLiteral("the hard link \"%1\" leaves the folder").arg(raw_name);
        // A second name of a symbolic link would read its target from another folder.
        if (links.isLink(target))
            return QStringLiteral("the hard link \"%1\" names a symbolic link").arg(raw_name);
        archive_entry_set_hardlink(entry, QFile::encodeName(folder + QLatin1Char('/') + target).constData());
    } else {
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFLNK) {
            if (const QString refused = links.add(name, QString::fromUtf8(archive_entry_symlink(entry)));
                !refused.isEmpty())
                return refused;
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
    UnpackedLinks links;
    for (;;) {
        archive_entry* entry = nullptr;
        const int next = archive_read_next_header(reader.get(), &entry);
        if (next == ARCHIVE_EOF)
            break;
        if (next != ARCHIVE_OK) {
            *failure = errorText(reader.get());
            return false;
        }
        if (const QString refused = placeEntry(entry, root, links); !refused.isEmpty()) {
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
