/*
 * Answers thumbnail requests from a cache and decodes misses on its own thread pool. thumbnail()
 * records the key in m_pending and starts a ThumbnailTask; the task decodes on a worker and queues
 * the result back to the loader's thread, where finish() moves the key from m_pending to the cache
 * or to m_failed and emits thumbnailFinished. The workers touch none of these containers, so they
 * need no lock.
 */
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include "Platform/MediaBrowser/Photos/ThumbnailDecoding.h"

#include <QImage>
#include <QMetaObject>
#include <QRunnable>

#include <exception>
#include <functional>
#include <utility>

namespace Kinemora::Platform {

namespace {

// Kilobytes of thumbnails kept: some thousands at the usual edge.
constexpr int CacheKilobytes = 128 * 1024;

class ThumbnailTask : public QRunnable {
public:
    ThumbnailTask(ThumbnailLoader* loader, QString path, QString key, int edge,
                  std::function<void(const QString&, const QString&, const QImage&)> deliver)
        : m_loader(loader)
        , m_path(std::move(path))
        , m_key(std::move(key))
        , m_edge(edge)
        , m_deliver(std::move(deliver))
    {
    }

    void run() override
    {
        QImage image;
        try {
            image = decodeThumbnail(m_path, m_edge);
        } catch (const std::exception&) {
            // The null image makes finish() record a failure, so the key still leaves m_pending.
            image = QImage();
        }
        // The loader waits for its running tasks before it goes, so it is alive here; the queued call is
        // dropped with it when it goes first.
        QMetaObject::invokeMethod(
            m_loader,
            [deliver = m_deliver, path = m_path, key = m_key, image = std::move(image)] { deliver(path, key, image); },
            Qt::QueuedConnection);
    }

private:
    ThumbnailLoader* m_loader;
    QString m_path;
    QString m_key;
    int m_edge;
    std::function<void(const QString&, const QString&, const QImage&)> m_deliver;
};

} // namespace

ThumbnailLoader::ThumbnailLoader(int edge, QObject* parent)
    : QObject(parent)
    , m_edge(edge)
    , m_cache(CacheKilobytes)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QString ThumbnailLoader::keyOf(const QString& path, const QDateTime& modified)
{
    // The time comes first and holds no bar, so the first bar ends it: 1000 and /a.jpg give
    // 1000|/a.jpg.
    return QString::number(modified.toMSecsSinceEpoch()) + QLatin1Char('|') + path;
}

QPixmap ThumbnailLoader::thumbnail(const QString& path, const QDateTime& modified)
{
    const QString key = keyOf(path, modified);
    if (const QPixmap* cached = m_cache.object(key))
        return *cached;
    // A queued key is not decoded twice, and a failed one is not retried until the file's
    // modification time changes.
    if (m_pending.contains(key) || m_failed.contains(key))
        return {};
    m_pending.insert(key);
    m_pool.start(new ThumbnailTask(this, path, key, m_edge,
                                   [this](const QString& p, const QString& k, const QImage& i) { finish(p, k, i); }));
    return {};
}

ThumbnailLoader::State ThumbnailLoader::state(const QString& path, const QDateTime& modified) const
{
    const QString key = keyOf(path, modified);
    if (m_cache.contains(key))
        return State::Ready;
    if (m_failed.contains(key))
        return State::Failed;
    // Also the answer for a file never requested or whose thumbnail was evicted.
    return State::Waiting;
}

void ThumbnailLoader::finish(const QString& path, const QString& key, const QImage& image)
{
    m_pending.remove(key);
    if (image.isNull()) {
        m_failed.insert(key);
    } else {
        auto pixmap = new QPixmap(QPixmap::fromImage(image));
        // The cost is in kilobytes at four bytes a pixel: 96 × 96 gives 36, while 10 × 10 would
        // round down to 0 and counts as 1. The cache owns the pixmap from here.
        m_cache.insert(key, pixmap, qMax(1, pixmap->width() * pixmap->height() * 4 / 1024));
    }
    emit thumbnailFinished(path);
}

} // namespace Kinemora::Platform
