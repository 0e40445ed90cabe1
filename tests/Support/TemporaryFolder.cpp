/*
 * Wraps a QTemporaryDir for tests and throws a runtime_error when the folder cannot be created or
 * a file in it cannot be opened.
 */
#include "Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace Kinemora::Testing {

TemporaryFolder::TemporaryFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder: " + m_dir.errorString().toStdString());
}

QString TemporaryFolder::path() const
{
    return m_dir.path();
}

QString TemporaryFolder::filePath(const QString& name) const
{
    return m_dir.filePath(name);
}

QString TemporaryFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString target = filePath(name);
    // QFile creates no folders, so "a/b.txt" needs "a" first. If mkpath fails, the open below
    // fails too and throws.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + target.toStdString());
    // The file closes on return, which flushes the bytes before the caller uses the path.
    return target;
}

QByteArray TemporaryFolder::readFile(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

} // namespace Kinemora::Testing
