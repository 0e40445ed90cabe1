#pragma once
// Reads a music folder in the background: first the list of its audio files (subfolders included), then
// each file's artist and duration through the audio layer. Results come back on the main thread.
// Thread contract: main thread only (the reading runs on the reader's own thread).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace Kinemora::Platform {

class MusicFolderReader : public QObject {
    Q_OBJECT
public:
    explicit MusicFolderReader(QObject* parent = nullptr);
    // Stops the reading between two files and waits for it.
    ~MusicFolderReader() override;

    // Starts reading the folder; the results of an earlier read that is still running are dropped.
    void read(const QString& folder);
    bool isReading() const { return m_reading; }

signals:
    void filesListed(const QStringList& paths);
    // A file's tags; an unreadable file gives an empty artist and a negative duration.
    void tagsRead(const QString& path, const QString& artist, double seconds);
    void finished();

private:
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_reading = false;
};

} // namespace Kinemora::Platform
