#include "Platform/Installation/ArchiveUnpacking.h"

#include <QDir>
#include <QFile>
#include <QHash>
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

// The symbolic links an archive unpacks, each resolved as the system will resolve it once everything is
// on disk: name by name from the link's folder, through the other links of the archive. Every link must
// resolve inside the folder; ordinary chains ("libk.so" to "libk.so.1" to "libk.so.1.2") do, in any
// order. A link that takes a name an earlier link's resolution passed through changes where that one
// leads, so those are resolved again: a chain ("s" to ".", then "b" to "s/..") cannot reach outside,
// whichever comes first.
class UnpackedLinks {
public:
    // The reason when the link at name (a contained name) to target is refused; empty when it is recorded.
    QString add(const QString& name, const QString& target)
    {
        if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
            return outside(name);
        m_links.insert(name, target);
        QStringList affected = m_passers.value(name).values();
        affected.prepend(name);
        for (const QString& link : affected) {
            if (const QString refused = resolveLink(link); !refused.isEmpty())
                return link == name
                    ? refused
                    : QStringLiteral("the link \"%1\" makes the link \"%2\" lead outside the folder").arg(name, link);
        }
        return QString();
    }

    bool isLink(const QString& name) const { return m_links.contains(name); }

    // The contained name a path of the folder (a contained name) comes to when the links in its folders
    // are followed; its last part is not followed. Empty when it leads outside.
    QString resolvedParent(const QString& path) const
    {
        QStringList parts = path.split(QLatin1Char('/'));
        const QString last = parts.takeLast();
        Resolution resolution;
        if (!follow({}, parts.join(QLatin1Char('/')), resolution))
            return QString();
        resolution.path.append(last);
        return resolution.path.join(QLatin1Char('/'));
    }

private:
    // As the system's own limit on links followed in one path.
    static constexpr int mostLinksFollowed = 40;

    struct Resolution {
        QStringList path;
        QSet<QString> passed;
        int followed = 0;
    };

    static QString outside(const QString& name)
    {
        return QStringLiteral("the link \"%1\" leads outside the folder").arg(name);
    }

    // Follows target from folder, through the links known; false when it leads outside or round a loop.
    bool follow(const QStringList& folder, const QString& target, Resolution& resolution) const
    {
        if (target.startsWith(QLatin1Char('/')))
            return false;
        resolution.path = folder;
        for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("."))
                continue;
            if (part == QLatin1String("..")) {
                if (resolution.path.isEmpty())
                    return false;
                resolution.path.removeLast();
                continue;
            }
            resolution.path.append(part);
            const QString through = resolution.path.join(QLatin1Char('/'));
            resolution.passed.insert(through);
            const auto link = m_links.constFind(through);
            if (link == m_links.constEnd())
                continue;
            if (++resolution.followed > mostLinksFollowed)
                return false;
            QStringList link_folder = resolution.path;
            link_folder.removeLast();
            if (!follow(link_folder, link.value(), resolution))
                return false;
        }
        return true;
    }

    QString resolveLink(const QString& name)
    {
        QStringList folder = name.split(QLatin1Char('/'));
        folder.removeLast();
        Resolution resolution;
        if (!follow(folder, m_links.value(name), resolution))
            return outside(name);
        for (const QString& through : resolution.passed)
            m_passers[through].insert(name);
        return QString();
    }

    // Each link's target by the link's name.
    QHash<QString, QString> m_links;
    // The links whose resolution passed through a name, by that name.
    QHash<QString, QSet<QString>> m_passers;
};

// Checks one entry and points it into folder; the reason when it is refused.
QString placeEntry(archive_entry* entry, const QString& folder, UnpackedLinks& links)
{
    const QString raw_name = QString::fromUtf8(archive_entry_pathname(entry));
    const QString name = containedName(raw_name);
    if (name.isEmpty())
        return QStringLiteral("the entry \"%1\" leaves the folder").arg(raw_name);
    if (const char* hardlink = archive_entry_hardlink(entry)) {
        const QString named = containedName(QString::fromUtf8(hardlink));
        // The system follows the links in the folders of the name.
        const QString target = named.isEmpty() ? QString() : links.resolvedParent(named);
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
