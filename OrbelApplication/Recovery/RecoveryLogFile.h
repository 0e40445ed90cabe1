#pragma once
// The open file of one recovery log. It appears under its name complete, holding its header: it is
// written beside that name, synced and renamed over it, so whoever reads the name finds either the
// previous log or this one, never a mix. It holds an exclusive lock (flock) for its whole life, which
// tells another process that the log is live; the kernel drops the lock when the process dies.
// Every append is one write, so a record is in the file whole or, when the process dies inside the
// write, as a cut-off tail; sync makes what was appended durable. After a failed write the log takes
// nothing more: it stays a consistent prefix of the document's changes.
// Thread contract: main thread only.
#include <memory>

#include <QString>

class QByteArray;

namespace Orbel::Application {

class RecoveryLogProblems;

class RecoveryLogFile {
public:
    // Null when the log cannot be made; the failure goes to problems and no new file is left behind.
    static std::unique_ptr<RecoveryLogFile> create(const QString& path, const QByteArray& header,
                                                   const std::shared_ptr<RecoveryLogProblems>& problems);
    RecoveryLogFile(const RecoveryLogFile&) = delete;
    RecoveryLogFile& operator=(const RecoveryLogFile&) = delete;
    // Closes the file, which releases the lock; the file stays on disk.
    ~RecoveryLogFile();

    const QString& path() const;
    // False once a write failed.
    bool writable() const;
    // Appends the bytes with one write (continued only after a short write).
    void append(const QByteArray& bytes);
    // Makes the appended bytes durable (fdatasync); nothing when nothing was appended since the last sync.
    void sync();
    // Removes the file from disk while still holding it, then closes it.
    void remove();

private:
    RecoveryLogFile(QString path, int descriptor, qint64 size, const std::shared_ptr<RecoveryLogProblems>& problems);
    void close();

    QString m_path;
    int m_descriptor;
    // The bytes written so far, all of them whole records.
    qint64 m_size;
    bool m_writable = true;
    bool m_unsynced = false;
    std::shared_ptr<RecoveryLogProblems> m_problems;
};

} // namespace Orbel::Application
