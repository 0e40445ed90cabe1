#pragma once
// Thumbnails of picture files, decoded on a pool of worker threads and kept by path and modification time.
// Thread contract: main thread only (the decoding runs on the loader's own pool).
#include <QCache>
#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QThreadPool>

namespace Kinemora::Platform {

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    enum class State { Waiting, Ready, Failed };

    explicit ThumbnailLoader(int edge, QObject* parent = nullptr);
    // Drops the queued decodes and waits for the running ones.
    ~ThumbnailLoader() override;

    int edge() const { return m_edge; }

    // The thumbnail of the file as modified at `modified`; null while it is decoded (the first call queues
    // the decode) and when the file cannot be read as a picture.
    QPixmap thumbnail(const QString& path, const QDateTime& modified);
    State state(const QString& path, const QDateTime& modified) const;
    // Decodes queued or running.
    int pendingCount() const { return m_pending.size(); }

    QThreadPool& pool() { return m_pool; }

signals:
    // A decode of the file has ended, with a thumbnail or without.
    void thumbnailFinished(const QString& path);

private:
    static QString keyOf(const QString& path, const QDateTime& modified);
    void finish(const QString& path, const QString& key, const QImage& image);

    const int m_edge;
    QCache<QString, QPixmap> m_cache;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
    QThreadPool m_pool;
};

} // namespace Kinemora::Platform
