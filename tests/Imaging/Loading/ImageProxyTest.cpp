/*
 * Exercises file and byte-backed image proxies together with the loaders and the cache manager.
 * The tests write small photos into a temporary folder, load them through a proxy and tell by the
 * bitmap's width which picture was decoded. Signals and log reports can arrive from a loader's
 * thread, so they are waited for and not read at once. Where a load has to stay queued, the
 * loaders are held back first and let go later.
 */
#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Loading/ImageCacheManager.h"
#include "Imaging/Loading/ImageLoaderTask.h"
#include "ImagingTestSupport.h"
#include "OrbelFoundation/ExceptionReportLog.h"
#include "OrbelFoundation/TaskPool.h"
#include "ProxyTestSupport.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include <stdexcept>

using namespace Orbel::Imaging;
using Kinemora::Testing::BlockedLoaders;
using Kinemora::Testing::encodedImage;
using Kinemora::Testing::quadrantImage;
using Kinemora::Testing::SignalCounter;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeData;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;

namespace {

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(makeString(path));
}

boost::shared_ptr<ImageProxy> proxyOf(const URL& url)
{
    // The bounds are a fixed 10 by 10 whatever the photo's size, so a width of 30 in a test can
    // only come from the decoded bitmap.
    return boost::make_shared<FileImageProxy>(url, Rectangle(0, 0, 10, 10));
}

// The width of the photo a proxy loads; 0 when it fails.
int loadedWidth(const boost::shared_ptr<ImageProxy>& proxy)
{
    // The forced load finishes before it returns, so the bitmap can be read straight away.
    proxy->forceMediaLoad();
    const boost::shared_ptr<BitmapSource> bitmap = proxy->bitmapSource();
    return bitmap ? bitmap->pixelsWide() : 0;
}

class ImageProxyTest : public ::testing::Test {
protected:
    QString writePhoto(const QString& name, int width, int height)
    {
        // The bytes are PNG whatever extension the name has.
        return folder.writeFile(name, encodedImage(quadrantImage(width, height), "png"));
    }

    // Each test gets its own fixture object and so its own folder, which lets them reuse names
    // such as photo.png.
    TemporaryFolder folder;
};

TEST_F(ImageProxyTest, LoadsInTheBackgroundAndSignalsOnce)
{
    const boost::shared_ptr<ImageProxy> proxy =
        boost::make_shared<FileImageProxy>(fileURL(writePhoto("photo.png", 30, 20)));
    // Without bounds in the constructor the proxy takes them from the file, and does so before any
    // bitmap is loaded.
    EXPECT_EQ(Rectangle(0, 0, 30, 20), proxy->naturalBounds());
    EXPECT_FALSE(proxy->isMediaLoaded());
    // Connected before the first request, as a load could otherwise finish and signal unheard.
    SignalCounter loadSignals(proxy);

    // Both requests and the forced load after them must share one load, which shows below as a
    // single signal.
    proxy->bitmapSource();
    proxy->bitmapSource();
    proxy->forceMediaLoad();
    const boost::shared_ptr<BitmapSource> bitmap = proxy->bitmapSource();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(30, bitmap->pixelsWide());
    EXPECT_EQ(20, bitmap->pixelsHigh());
    EXPECT_TRUE(proxy->isMediaLoaded());
    EXPECT_TRUE(proxy->reload(true));
    EXPECT_TRUE(loadSignals.waitFor(1));
}

TEST_F(ImageProxyTest, UndecodablePhotosFailAtOnceAndTryAgainOnTheNextLoad)
{
    // Three ways to fail: a file that is no picture, a file that does not exist and a URL that is
    // not local.
    const URL urls[] = {
        fileURL(folder.writeFile("notes.png", "not a picture")),
        fileURL(folder.filePath("missing.png")),
        URL::fromEncoded(makeString(QStringLiteral("https://example.com/photo.png"))),
    };
    for (const URL& url : urls) {
        const boost::shared_ptr<ImageProxy> proxy = proxyOf(url);
        SignalCounter loadSignals(proxy);
        // A stuck load would hold each of these for the full wait.
        EXPECT_FALSE(proxy->reload(true)) << url;
        EXPECT_TRUE(loadSignals.waitFor(1)) << url;
        EXPECT_FALSE(proxy->bitmapSource()) << url;
        EXPECT_FALSE(proxy->isMediaLoaded()) << url;
        // bitmapSource() itself starts a load, which the next reload may join or follow.
        EXPECT_FALSE(proxy->reload(true)) << url;
        EXPECT_TRUE(loadSignals.waitForAtLeast(2)) << url << " signals " << loadSignals.count();
    }
}

TEST_F(ImageProxyTest, AnObserverThatThrowsIsLoggedAndTheProxyStaysUsable)
{
    // Empties the log, so that reports left by earlier tests do not spoil the count of one below.
    ExceptionReportLog::instance().take();
    const boost::shared_ptr<ImageProxy> proxy = proxyOf(fileURL(writePhoto("photo.png", 12, 8)));
    SignalCounter loadSignals(proxy);
    // Connected after the counter. Slots run in order of connection by default and a throwing slot
    // ends the call, so the other way round the counter might not hear the signal.
    boost::signals2::connection thrower = proxy->connectLoadStateChangedObserver(
        [](const boost::shared_ptr<ImageProxy>&) { throw std::runtime_error("observer failed"); });
    EXPECT_EQ(12, loadedWidth(proxy));
    EXPECT_TRUE(loadSignals.waitFor(1));
    thrower.disconnect();

    // The report follows the signal on the loader's thread.
    std::vector<ExceptionReportLog::Report> reports;
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] {
        // Each try takes what the log holds, and the first batch that is not empty ends the wait
        // and is kept.
        reports = ExceptionReportLog::instance().take();
        return !reports.empty();
    }));
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ("ImageLoaderTask::run", reports[0].first);
    EXPECT_NE(std::string::npos, reports[0].second.find("observer failed"));
}

TEST_F(ImageProxyTest, TheLastReleaseDropsTheBitmap)
{
    ImageCacheManager& manager = ImageCacheManager::instance();
    const boost::shared_ptr<ImageProxy> proxy = proxyOf(fileURL(writePhoto("photo.png", 30, 20)));
    SignalCounter loadSignals(proxy);
    manager.retainImageProxy(proxy);
    manager.retainImageProxy(proxy);
    EXPECT_EQ(30, loadedWidth(proxy));
    // The load's own signal has to be in before the releases, or it could arrive late and be
    // mistaken for one of theirs.
    ASSERT_TRUE(loadSignals.waitFor(1));

    manager.releaseImageProxy(proxy);
    // One of the two retains is still held, so the bitmap stays and the count remains at 1. The
    // second release drops the bitmap and signals, which makes it 2.
    EXPECT_TRUE(proxy->isMediaLoaded());
    EXPECT_EQ(1, loadSignals.count());

    manager.releaseImageProxy(proxy);
    EXPECT_FALSE(proxy->isMediaLoaded());
    EXPECT_EQ(2, loadSignals.count());

    // Nothing to drop: no signal.
    proxy->releaseImage();
    // This release goes beyond the two retains and must change nothing.
    manager.releaseImageProxy(proxy);
    EXPECT_EQ(2, loadSignals.count());
}

TEST_F(ImageProxyTest, ACopyIsUnloadedAndLoadsOnItsOwn)
{
    // The bounds have nothing to do with the photo's 30 by 20, so the copy can only have them from
    // the proxy and not from the file.
    const boost::shared_ptr<ImageProxy> proxy =
        boost::make_shared<FileImageProxy>(fileURL(writePhoto("photo.png", 30, 20)), Rectangle(1, 2, 3, 4));
    ASSERT_EQ(30, loadedWidth(proxy));
    const boost::shared_ptr<ImageProxy> copy = proxy->copy();
    EXPECT_FALSE(copy->isMediaLoaded());
    EXPECT_EQ(proxy->URL(), copy->URL());
    EXPECT_EQ(Rectangle(1, 2, 3, 4), copy->naturalBounds());
    EXPECT_EQ(30, loadedWidth(copy));
    copy->releaseImage();
    EXPECT_FALSE(copy->isMediaLoaded());
    EXPECT_TRUE(proxy->isMediaLoaded());
}

TEST_F(ImageProxyTest, BytesBackedProxiesShareTheirBytesUntilTheyAreDestroyed)
{
    // Three pictures share this URL, and their widths tell them apart: 10 for the file on disk, 30
    // for the first proxy's bytes and 16 for the second's.
    const URL url = fileURL(writePhoto("photo.png", 10, 10));
    auto first = boost::make_shared<FileImageProxy>(makeData(encodedImage(quadrantImage(30, 20), "jpg")), url,
                                                    Rectangle(0, 0, 30, 20));
    // With bytes at hand the proxy counts as loaded from the start, before any load is forced.
    EXPECT_TRUE(first->isMediaLoaded());
    EXPECT_EQ(30, loadedWidth(first));
    const boost::shared_ptr<ImageProxy> copy = first->copy();
    EXPECT_EQ(30, loadedWidth(copy));

    // A later proxy of the same URL: its bytes win, and destroying the earlier one keeps them.
    auto second = boost::make_shared<FileImageProxy>(makeData(encodedImage(quadrantImage(16, 16), "png")), url,
                                                     Rectangle(0, 0, 16, 16));
    // A loader task may hold a proxy for a moment: its bytes go when the proxy is really gone.
    const boost::weak_ptr<FileImageProxy> firstProxy = first;
    first.reset();
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] { return firstProxy.expired(); }));
    // The existing copy already holds its bitmap of width 30, so a fresh copy is needed to see
    // what a load brings now.
    EXPECT_EQ(16, loadedWidth(copy->copy()));
    const boost::weak_ptr<FileImageProxy> secondProxy = second;
    second.reset();
    ASSERT_TRUE(Kinemora::Testing::waitUntil([&] { return secondProxy.expired(); }));
    // With both byte-backed proxies gone the bytes are gone too, even though a copy still lives. A
    // fresh copy starts unloaded and reads the file, which is 10 wide.
    EXPECT_FALSE(copy->copy()->isMediaLoaded());
    EXPECT_EQ(10, loadedWidth(copy->copy()));
}

TEST_F(ImageProxyTest, AQueuedLoadDoesNotKeepItsProxyAlive)
{
    const URL url = fileURL(writePhoto("photo.png", 30, 20));
    // While the loaders are blocked, the load asked for below stays in the queue.
    BlockedLoaders loaders;
    boost::shared_ptr<ImageProxy> proxy = proxyOf(url);
    EXPECT_FALSE(proxy->bitmapSource());
    boost::weak_ptr<ImageProxy> weak = proxy;
    proxy.reset();
    // No wait is needed: no task has started, so nothing but the queue could hold the proxy, and
    // the queue must not.
    EXPECT_TRUE(weak.expired());

    // A second proxy of the same URL shows that the request left by the dead one does not get in
    // the way of later loads.
    const boost::shared_ptr<ImageProxy> other = proxyOf(url);
    EXPECT_FALSE(other->bitmapSource());
    loaders.release();
    EXPECT_EQ(30, loadedWidth(other));
}

TEST_F(ImageProxyTest, AReleaseWhileQueuedUnloadsWithoutASignal)
{
    const boost::shared_ptr<ImageProxy> proxy = proxyOf(fileURL(writePhoto("photo.png", 30, 20)));
    SignalCounter loadSignals(proxy);
    {
        BlockedLoaders loaders;
        EXPECT_FALSE(proxy->bitmapSource());
        // The release must come while the loaders are still blocked; they are freed at the end of
        // this block, by which time the load is no longer wanted.
        proxy->releaseImage();
    }
    EXPECT_FALSE(proxy->isMediaLoaded());
    EXPECT_EQ(0, loadSignals.count());
    // The abandoned load leaves the proxy usable: a new one brings the photo and its signal.
    EXPECT_EQ(30, loadedWidth(proxy));
    EXPECT_TRUE(loadSignals.waitFor(1));
}

TEST_F(ImageProxyTest, SizeOfImageAtURLNeedsALocalImageFile)
{
    EXPECT_EQ(Orbel::geometry::Size(30, 20), sizeOfImageAtURL(fileURL(writePhoto("photo.png", 30, 20))));
    // The whole failure text is compared, including the numbers after the file name, so the texts
    // here must change whenever those of the checks do.
    const struct {
        URL url;
        const char* failure;
    } cases[] = {
        {URL::fromEncoded(makeString(QStringLiteral("https://example.com/a.png"))),
         "Imaging/ImageProxy:197: ASSERT FAILED url.isLocalFileURL()"},
        {fileURL(folder.writeFile("notes.txt", "words")),
         "Imaging/ImageProxy:199: ASSERT FAILED image_source_properties.valid()"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.failure, Kinemora::Testing::failedCheckText([&] { sizeOfImageAtURL(c.url); })) << c.url;
}

} // namespace
