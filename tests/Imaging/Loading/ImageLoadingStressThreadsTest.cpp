/*
 * Puts the loading and caching of shared image proxies under load from six threads for three
 * seconds. The threads pick a photo and an action at random and record faults in atomic counters,
 * which are judged only after all of them have joined. The photos cover two files, one file that
 * cannot be decoded and one picture that exists only as bytes. A last pass on the main thread then
 * checks that each photo still loads, or still fails, as it should.
 */
#include "Imaging/Images/BitmapSource.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Loading/ImageCacheManager.h"
#include "OrbelFoundation/String.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

using namespace Orbel::Imaging;
using Kinemora::Testing::encodedImage;
using Kinemora::Testing::quadrantImage;
using Orbel::Foundation::makeData;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;

// Qt's own locks are futexes the thread sanitizer cannot see, so the decoders' shared caches (image
// plug-ins, format lists) look racy inside Qt. Our code is still checked.
extern "C" const char* __tsan_default_suppressions()
{
    // The sanitizer's runtime looks this function up by its plain C name, hence the C linkage.
    // Each suppression must stand on a line of its own.
    return "called_from_lib:libQt5Core.so.5\n"
           "called_from_lib:libQt5Gui.so.5\n";
}

namespace {

struct Photo {
    boost::shared_ptr<ImageProxy> proxy;
    int width; // 0: never decodes
};

// Threads retain, release, force loads, copy and destroy proxies of a few shared photos at random; every
// photo that decodes must come out whole and nothing may deadlock.
TEST(ImageLoadingStressTest, RetainReleaseLoadAndDestroyFromManyThreads)
{
    Kinemora::Testing::TemporaryFolder folder;
    const URL fileA =
        URL::fromLocalFile(makeString(folder.writeFile("a.png", encodedImage(quadrantImage(64, 48), "png"))));
    const URL fileB =
        URL::fromLocalFile(makeString(folder.writeFile("b.jpg", encodedImage(quadrantImage(40, 30), "jpg"))));
    const URL broken = URL::fromLocalFile(makeString(folder.writeFile("broken.png", "no picture here")));
    // This path is only a name: no file is written there, so the picture can come from the bytes
    // alone.
    const URL inMemory = URL::fromLocalFile(makeString(folder.filePath("memory.png")));
    const QByteArray memoryBytes = encodedImage(quadrantImage(24, 16), "png");

    // The vector is const and filled before the threads start, so they can index it without a
    // lock.
    const std::vector<Photo> photos = {
        {boost::make_shared<FileImageProxy>(fileA, Rectangle(0, 0, 64, 48)), 64},
        {boost::make_shared<FileImageProxy>(fileB, Rectangle(0, 0, 40, 30)), 40},
        {boost::make_shared<FileImageProxy>(broken, Rectangle(0, 0, 10, 10)), 0},
        {boost::make_shared<FileImageProxy>(makeData(memoryBytes), inMemory, Rectangle(0, 0, 24, 16)), 24},
    };
    // Atomic because observers may be called from several threads.
    std::atomic<int> notifications{0};
    std::vector<boost::signals2::connection> connections;
    for (const Photo& photo : photos) {
        connections.push_back(photo.proxy->connectLoadStateChangedObserver(
            [&notifications](const boost::shared_ptr<ImageProxy>&) { ++notifications; }));
    }

    ImageCacheManager& manager = ImageCacheManager::instance();
    std::atomic<int> wrongBitmaps{0};
    std::atomic<int> missingBitmaps{0};
    const auto checkBitmap = [&](const boost::shared_ptr<BitmapSource>& bitmap, int width) {
        // A null bitmap is accepted here, since the photo may be unloaded or released by another
        // thread at that moment. A bitmap from the broken photo can count twice, which does no
        // harm as only zero passes.
        if (bitmap && bitmap->pixelsWide() != width)
            ++wrongBitmaps;
        if (bitmap && width == 0)
            ++wrongBitmaps;
    };

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::vector<std::thread> threads;
    for (unsigned int seed = 1; seed <= 6; ++seed) {
        // The seed is captured by value because the loop variable changes while the thread runs.
        // The rest is captured by reference and outlives the threads, which are joined below.
        // Fixed seeds repeat each thread's sequence of choices, though not how the threads
        // interleave.
        threads.emplace_back([&, seed] {
            std::mt19937 random(seed);
            while (std::chrono::steady_clock::now() < end) {
                const Photo& photo = photos[random() % photos.size()];
                switch (random() % 6) {
                case 0: { // a drawing: retained while it forces the load
                    // The retain comes before the load so that another thread's release cannot be
                    // the last one and drop the bitmap before it is read. That is why a missing
                    // bitmap counts as a fault here and not in the other cases.
                    manager.retainImageProxy(photo.proxy);
                    photo.proxy->forceMediaLoad();
                    const boost::shared_ptr<BitmapSource> bitmap = photo.proxy->bitmapSource();
                    checkBitmap(bitmap, photo.width);
                    if (photo.width != 0 && !bitmap)
                        ++missingBitmaps;
                    manager.releaseImageProxy(photo.proxy);
                    break;
                }
                case 1:
                    checkBitmap(photo.proxy->bitmapSource(), photo.width);
                    break;
                case 2:
                    // The results are ignored, since other threads may change the state between
                    // the two calls.
                    photo.proxy->reload(false);
                    photo.proxy->isMediaLoaded();
                    break;
                case 3: { // a copy that starts loading and is dropped at once
                    const boost::shared_ptr<ImageProxy> copy = photo.proxy->copy();
                    copy->bitmapSource();
                    break;
                }
                case 4: { // a copy loaded and released by this thread alone
                    const boost::shared_ptr<ImageProxy> copy = photo.proxy->copy();
                    manager.retainImageProxy(copy);
                    copy->forceMediaLoad();
                    checkBitmap(copy->bitmapSource(), photo.width);
                    manager.releaseImageProxy(copy);
                    break;
                }
                case 5: { // another in-memory photo of the same URL, destroyed while it may be loading
                    // Destroying this proxy must not take the bytes away from the shared photo of
                    // the same URL. That photo has no file to fall back on, so it would then show
                    // up as a missing bitmap.
                    const auto other =
                        boost::make_shared<FileImageProxy>(makeData(memoryBytes), inMemory, Rectangle(0, 0, 24, 16));
                    other->bitmapSource();
                    break;
                }
                }
            }
        });
    }
    // A deadlock shows here as a join that does not return.
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(0, wrongBitmaps.load());
    EXPECT_EQ(0, missingBitmaps.load());
    // How many signals arrive depends on timing, so only their presence can be checked.
    EXPECT_GT(notifications.load(), 0);
    for (const Photo& photo : photos) {
        // Retained again for the same reason as in the threads: the bitmap has to stay until it
        // has been looked at.
        manager.retainImageProxy(photo.proxy);
        photo.proxy->forceMediaLoad();
        EXPECT_EQ(photo.width != 0, static_cast<bool>(photo.proxy->bitmapSource())) << photo.width;
        manager.releaseImageProxy(photo.proxy);
    }
    // The observers refer to the local counter, so they must be gone before it is destroyed.
    for (boost::signals2::connection& connection : connections)
        connection.disconnect();
}

} // namespace
