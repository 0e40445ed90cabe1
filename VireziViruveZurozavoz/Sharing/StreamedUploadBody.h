#pragma once
// A read-only device that streams an upload body: a leading part held in memory, the bytes of a file read
// in the pieces the reader asks for, and a closing part. The file is never held in memory. Random access
// (the network layer may rewind it); always unbuffered, so every read reaches the file at its position.
// A file that cannot be read, or that ends before the size it had at `open`, fails the read (-1).
// Thread contract: one thread at a time.
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace Orbel::Rendering {

class StreamedUploadBody : public QIODevice {
    Q_OBJECT

public:
    // `owner` names the class in the debug line about a missing file.
    StreamedUploadBody(const QString& path, const char* owner);
    ~StreamedUploadBody() override;

    // Opens the file read-only, then the device; false (with a debug line) when either is open already
    // or the file cannot be opened.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    // Leading part + the file's size (as it was at `open` while open) + closing part.
    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    // Replace the two parts; before the reads, not during them.
    void setParts(const QByteArray& leading, const QByteArray& closing);

    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 fileSize() const;
    qint64 failRead(const QString& reason);

    QFile m_file;
    QByteArray m_leading;
    QByteArray m_closing;
    qint64 m_open_file_size = -1;
    qint64 m_position = 0;
};

} // namespace Orbel::Rendering
