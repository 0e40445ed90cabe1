#pragma once
// What the update tests download: gzip-compressed tar archives made in memory (names, links and modes as
// the test writes them, hostile ones included), a fake program folder, and Ed25519 keys made for the test.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace ApplicationTest {

struct ArchiveEntry {
    enum Kind { File, Folder, SymbolicLink, HardLink };
    QString name;
    // The content of a file, the target of a link.
    QByteArray data;
    Kind kind = File;
    int mode = 0644;
};

QByteArray tarGz(const QList<ArchiveEntry>& entries);

// A program folder under folder_name: "Info.plist" with the version, an executable "program" that writes
// "<version>" into marker_path when run, and a "relaunch" that writes its arguments, one a line, into
// "<marker_path>.relaunch" (renamed into place once whole).
QList<ArchiveEntry> programFolderEntries(const QString& folder_name, const QString& version,
                                         const QString& marker_path);
// The same entries written under parent (the folder named as in the entries).
void writeEntries(const QString& parent, const QList<ArchiveEntry>& entries);

// Every entry under folder by relative path: a file's bytes, "<folder>" or "-> target" for a link.
QMap<QString, QByteArray> folderContents(const QString& folder);

class SigningKey {
public:
    SigningKey();
    ~SigningKey();
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    // 32 raw bytes.
    QByteArray publicKey() const;
    // The base64 signature of data, as a feed carries it.
    QByteArray sign(const QByteArray& data) const;

private:
    void* m_key = nullptr;
};

} // namespace ApplicationTest
