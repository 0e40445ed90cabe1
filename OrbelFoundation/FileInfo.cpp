/*
 * Answers questions about a path through a hidden QFileInfo, which each copy clones, and converts
 * between the library's strings and Qt's. pathRelativeTo splits both paths with pathComponents and
 * compares them from the root down.
 */
#include "OrbelFoundation/FileInfo.h"

#include "OrbelFoundation/DateTime.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace Orbel::Foundation {

struct FileInfo::PrivateData {
    QFileInfo info;
};

FileInfo::FileInfo(const String& path)
    : m_data(std::make_shared<PrivateData>(PrivateData{QFileInfo(getQString(path))}))
{
}

FileInfo::FileInfo(const String& directory, const String& fileName)
    : m_data(std::make_shared<PrivateData>(PrivateData{QFileInfo(QDir(getQString(directory)), getQString(fileName))}))
{
}

FileInfo::FileInfo(const FileInfo& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

FileInfo& FileInfo::operator=(const FileInfo& other)
{
    m_data->info = other.m_data->info;
    return *this;
}

FileInfo::~FileInfo() = default;

bool FileInfo::isFile() const
{
    return m_data->info.isFile();
}

String FileInfo::fileName() const
{
    return makeString(m_data->info.fileName());
}

String FileInfo::absoluteDirectory() const
{
    return makeString(QDir::cleanPath(m_data->info.absolutePath()));
}

String FileInfo::absoluteFileName() const
{
    return makeString(QDir::cleanPath(m_data->info.absoluteFilePath()));
}

DateTime FileInfo::modificationDate() const
{
    // QFileInfo caches file facts, so a refreshed copy is asked: a file changed since construction
    // gives its new date, and the stored object stays untouched.
    QFileInfo info(m_data->info);
    info.refresh();
    return makeDateTime(info.exists() ? info.lastModified() : QDateTime());
}

String FileInfo::pathRelativeTo(const String& baseDirectory) const
{
    const String absolute = absoluteFileName();
    StringList mine = pathComponents(absolute);
    StringList base = pathComponents(baseDirectory);
    bool shared = false;
    // Drops the shared leading folders: "/a/b/c.mov" against "/a/d" drops "a", leaving "b",
    // "c.mov" and "d", so the result is "../b/c.mov".
    while (!mine.empty() && !base.empty() && mine.front() == base.front()) {
        mine.pop_front();
        base.pop_front();
        shared = true;
    }
    if (!shared)
        return absolute;
    String result;
    for (std::size_t i = 0; i < base.size(); ++i)
        result.append(L"../");
    result.append(mine.join(L"/"));
    return result;
}

StringList pathComponents(const String& path)
{
    StringList components;
    const QString text = getQString(path);
    // In pathRelativeTo, a base that ends with a slash therefore shares nothing and yields the
    // absolute path.
    if (text.endsWith(QLatin1Char('/')))
        return components;
    // Cleaned first, so a ".." in the path is resolved rather than taken as a name.
    QString current = QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    // Climbs one folder per round and puts names in front, so they end up top down; at the root
    // the file name is empty, which ends the loop.
    for (;;) {
        const QFileInfo info(current);
        const QString name = info.fileName();
        if (name.isEmpty())
            break;
        components.push_front(makeString(name));
        current = info.absolutePath();
    }
    return components;
}

} // namespace Orbel::Foundation
