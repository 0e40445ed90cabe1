/*
 * Tests a thumbnail loader that answers a first request with a null pixmap, decodes in the
 * background and reports through a signal. A path together with its modification time identifies a
 * thumbnail, so the tests vary the time to force a new decode. They also destroy loaders that
 * still have work to do.
 */
#include "Platform/MediaBrowser/Photos/ThumbnailLoader.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Kinemora::Platform;
using namespace Kinemora::Testing;

namespace {

// The hue moves 7 degrees per picture, so even 40 pictures, which reach 273, all differ in colour.
std::vector<QString> writePictures(const TemporaryFolder& folder, int count)
{
    std::vector<QString> paths;
    QImage image(300, 200, QImage::Format_RGB32);
    for (int index = 0; index < count; ++index) {
        image.fill(QColor::fromHsv(index * 7 % 360, 200, 200));
        paths.push_back(folder.filePath(QStringLiteral("p%1.png").arg(index)));
        EXPECT_TRUE(image.save(paths.back()));
    }
    return paths;
}

TEST(ThumbnailLoader, ResultsArriveOnTheMainThreadAndAChangedFileIsDecodedAgain)
{
    TemporaryFolder folder;
    const std::vector<QString> paths = writePictures(folder, 24);
    ThumbnailLoader loader(64);
    std::vector<QThread*> threads;
    // Without a receiver object the lambda runs in the thread that emits the signal. It therefore
    // records that thread, and its plain vector relies on the signals coming from one thread.
    QObject::connect(&loader, &ThumbnailLoader::thumbnailFinished,
                     [&] { threads.push_back(QThread::currentThread()); });
    const QDateTime first = QFileInfo(paths[0]).lastModified();
    for (const QString& path : paths)
        EXPECT_TRUE(loader.thumbnail(path, first).isNull());
    ASSERT_TRUE(waitUntil([&] { return loader.pendingCount() == 0; }));
    // One signal per picture, neither lost nor repeated.
    ASSERT_EQ(threads.size(), paths.size());
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());
    const QPixmap thumbnail = loader.thumbnail(paths[0], first);
    // 300 × 200 is fitted into an edge of 64: the height would be 200 × 64 / 300 = 42.67 and ends
    // as 42.
    EXPECT_EQ(thumbnail.size(), QSize(64, 42));

    // Another modification time is another picture: it is queued again.
    EXPECT_TRUE(loader.thumbnail(paths[0], first.addSecs(5)).isNull());
    EXPECT_EQ(loader.state(paths[0], first.addSecs(5)), ThumbnailLoader::State::Waiting);
    ASSERT_TRUE(waitUntil([&] { return loader.pendingCount() == 0; }));
    EXPECT_EQ(loader.state(paths[0], first.addSecs(5)), ThumbnailLoader::State::Ready);
}

TEST(ThumbnailLoader, GoesWhileDecodesAreQueuedAndRunning)
{
    TemporaryFolder folder;
    const std::vector<QString> paths = writePictures(folder, 40);
    for (int round = 0; round < 3; ++round) {
        auto loader = std::make_unique<ThumbnailLoader>(48);
        for (const QString& path : paths)
            loader->thumbnail(path, QDateTime::fromMSecsSinceEpoch(round));
        // Nothing waits for the 40 requests, so the loader is destroyed with decodes possibly
        // queued and running.
        loader.reset();
    }
    // The dropped results never reach the destroyed loaders.
    QCoreApplication::processEvents();
}

} // namespace
