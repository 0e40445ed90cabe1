#pragma once
// A folder that exists for the lifetime of the object and is removed with everything in it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace Kinemora::Testing {

class TemporaryFolder {
public:
    TemporaryFolder();

    QString path() const;
    QString filePath(const QString& name) const;
    // Writes the bytes to a file in the folder (creating subfolders) and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace Kinemora::Testing
