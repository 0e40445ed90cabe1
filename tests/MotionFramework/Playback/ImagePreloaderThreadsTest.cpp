// The image preloader's retains, with proxies that count their loads and the drops of their photos: the
// cache manager drops a photo when its last retain goes.
#include "MotionFramework/Playback/ImagePreloader.h"

#include "Imaging/Loading/ImageProxy.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>

using Kinemora::Testing::waitUntil;
using namespace Orbel::MotionFramework;

namespace {

class CountingProxy : public Orbel::Imaging::ImageProxy {
public:
    boost::shared_ptr<ImageProxy> copy() const override { return {}; }
    Orbel::geometry::Rectangle naturalBounds() const override { return Orbel::geometry::Rectangle(0, 0, 8, 6); }
    Orbel::Foundation::URL URL() const override { return {}; }
    void loadImage(const Orbel::Foundation::URL&) override {}
    void releaseImage() override { ++drops; }
    bool dropImage() override
    {
        ++drops;
        return false;
    }
    bool reload(bool) override { return true; }
    bool isMediaLoaded() const override { return loads > 0; }
    void forceMediaLoad() override
    {
        ++loads;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return !m_closed; });
    }
    boost::shared_ptr<Orbel::Imaging::BitmapSource> bitmapSource() override { return {}; }

    // A closed proxy holds its load until opened.
    void close()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = false;
        m_opened.notify_all();
    }

    std::atomic<int> loads{0};
    std::atomic<int> drops{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_closed = false;
};

struct Photo {
    boost::shared_ptr<CountingProxy> proxy = boost::make_shared<CountingProxy>();
    std::shared_ptr<ImageSetEntry> entry =
        std::make_shared<ImageSetEntry>(proxy, Orbel::Foundation::URL::fromLocalFile(L"/photos/photo.jpg"));
};

// Two further cycles: the second began after the call that preceded this one.
void waitForAFullCycle(ImagePreloader& preloader)
{
    const unsigned long seen = preloader.completedCycles();
    ASSERT_TRUE(waitUntil([&] { return preloader.completedCycles() >= seen + 2; }));
}

} // namespace

TEST(ImagePreloader, AnIntervalWithoutPhotosReleasesEverything)
{
    Photo a, b;
    ImagePreloader preloader;
    preloader.setImageSources({a.entry, b.entry, std::make_shared<BlankImageSource>()});
    waitForAFullCycle(preloader);
    EXPECT_GE(a.proxy->loads, 1);
    EXPECT_GE(b.proxy->loads, 1);
    EXPECT_EQ(a.proxy->drops, 0);
    EXPECT_EQ(b.proxy->drops, 0);

    preloader.setImageSources({});
    waitForAFullCycle(preloader);
    EXPECT_EQ(a.proxy->drops, 1);
    EXPECT_EQ(b.proxy->drops, 1);
}

TEST(ImagePreloader, APhotoWantedInConsecutiveIntervalsKeepsARetain)
{
    Photo a, b, c;
    ImagePreloader preloader;
    preloader.setImageSources({a.entry, b.entry});
    waitForAFullCycle(preloader);
    preloader.setImageSources({a.entry, c.entry});
    waitForAFullCycle(preloader);
    const int loads = a.proxy->loads;
    waitForAFullCycle(preloader);
    EXPECT_GT(a.proxy->loads, loads);
    EXPECT_EQ(a.proxy->drops, 0);
    EXPECT_EQ(b.proxy->drops, 1);
    EXPECT_EQ(c.proxy->drops, 0);
}

TEST(ImagePreloader, SwitchedOffItKeepsCyclingOverTheLastWantedPhotos)
{
    Photo a;
    const auto empty = NewMotionModel::newMotionModel(4.0f / 3.0f, Orbel::Graphics::Color::black());
    const TimeInterval interval(MediaTime(0.0f), MediaTime(5.0f));
    ImagePreloader preloader;
    preloader.setImageSources({a.entry});
    waitForAFullCycle(preloader);

    SetUseImagePreloader(false);
    preloader.preloadInTimeInterval(interval, empty);
    const int loads = a.proxy->loads;
    waitForAFullCycle(preloader);
    SetUseImagePreloader(true);
    EXPECT_GT(a.proxy->loads, loads);
    EXPECT_EQ(a.proxy->drops, 0);

    preloader.preloadInTimeInterval(interval, empty);
    waitForAFullCycle(preloader);
    EXPECT_EQ(a.proxy->drops, 1);
}

TEST(ImagePreloader, DestructionReleasesExactlyTheLastCycle)
{
    Photo a, b, unwanted;
    {
        ImagePreloader preloader;
        preloader.setImageSources({a.entry, b.entry});
        waitForAFullCycle(preloader);
    }
    EXPECT_EQ(a.proxy->drops, 1);
    EXPECT_EQ(b.proxy->drops, 1);
    EXPECT_EQ(unwanted.proxy->drops, 0);
}

TEST(ImagePreloader, ACancelIsSeenBetweenTwoLoads)
{
    Photo a, b;
    a.proxy->close();
    b.proxy->close();
    {
        ImagePreloader preloader;
        preloader.setImageSources({a.entry, b.entry});
        // Whichever photo comes first holds the cycle in its load.
        ASSERT_TRUE(waitUntil([&] { return a.proxy->loads + b.proxy->loads == 1; }));
        preloader.cancel();
        a.proxy->open();
        b.proxy->open();
    }
    // The other photo was neither loaded nor retained; the first was released once.
    EXPECT_EQ(a.proxy->loads + b.proxy->loads, 1);
    EXPECT_EQ(a.proxy->drops + b.proxy->drops, 1);
    EXPECT_EQ((a.proxy->loads == 1 ? a : b).proxy->drops, 1);
}
