// The image preloader's retains, with proxies that count their loads and the drops of their photos: the
// cache manager drops a photo when its last retain goes.
#include "MotionFramework/Playback/ImagePreloader.h"

#include "CountingProxy.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using Kinemora::Testing::waitUntil;
using namespace Orbel::MotionFramework;

namespace {

using MotionTest::CountingProxy;

// One photo whose loads and drops can be counted. The proxy has to be declared before the entry,
// because members are initialised in order of declaration and the entry is built from the proxy.
struct Photo {
    boost::shared_ptr<CountingProxy> proxy = boost::make_shared<CountingProxy>();
    std::shared_ptr<ImageSetEntry> entry =
        std::make_shared<ImageSetEntry>(proxy, Orbel::Foundation::URL::fromLocalFile(L"/photos/photo.jpg"));
};

// Two further cycles: the second began after the call that preceded this one.
void waitForAFullCycle(ImagePreloader& preloader)
{
    // With 5 cycles seen, the sixth may have begun with the old list; the seventh can only begin
    // after it, so the count must reach 7 before the new list has surely been gone through.
    const unsigned long seen = preloader.completedCycles();
    ASSERT_TRUE(waitUntil([&] { return preloader.completedCycles() >= seen + 2; }));
}

} // namespace

TEST(ImagePreloader, AnIntervalWithoutPhotosReleasesEverything)
{
    Photo a, b;
    ImagePreloader preloader;
    // The blank source has no photo to load; it is in the list to show that it does not upset the
    // retains of the other two.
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
    // The count is taken after the new list is in use, so its growth shows that a photo already
    // retained is still loaded again in later cycles.
    const int loads = a.proxy->loads;
    waitForAFullCycle(preloader);
    EXPECT_GT(a.proxy->loads, loads);
    // A photo in both lists must get its new retain before the old one is let go; the other way
    // round its last retain would go for a moment and count as a drop.
    EXPECT_EQ(a.proxy->drops, 0);
    EXPECT_EQ(b.proxy->drops, 1);
    EXPECT_EQ(c.proxy->drops, 0);
}

TEST(ImagePreloader, SwitchedOffItKeepsCyclingOverTheLastWantedPhotos)
{
    Photo a;
    // A movie without any photos, so preloading an interval of it asks for an empty list.
    const auto empty = NewMotionModel::newMotionModel(4.0f / 3.0f, Orbel::Graphics::Color::black());
    const TimeInterval interval(MediaTime(0.0f), MediaTime(5.0f));
    ImagePreloader preloader;
    preloader.setImageSources({a.entry});
    waitForAFullCycle(preloader);

    // The switch is global, so it is set back before the checks. A failed wait in the helper
    // returns only from the helper, so the line that sets it back is still reached.
    SetUseImagePreloader(false);
    preloader.preloadInTimeInterval(interval, empty);
    const int loads = a.proxy->loads;
    waitForAFullCycle(preloader);
    SetUseImagePreloader(true);
    EXPECT_GT(a.proxy->loads, loads);
    EXPECT_EQ(a.proxy->drops, 0);

    // The same call as before, now with the switch on, does replace the list, and the photo is
    // dropped.
    preloader.preloadInTimeInterval(interval, empty);
    waitForAFullCycle(preloader);
    EXPECT_EQ(a.proxy->drops, 1);
}

TEST(ImagePreloader, DestructionReleasesExactlyTheLastCycle)
{
    // The photos are declared outside the block, so their counters outlive the preloader and can
    // be read after its destructor has run.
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
    // A closed proxy holds its load until open(), which keeps the cycle inside its first load for
    // as long as the test needs.
    a.proxy->close();
    b.proxy->close();
    {
        ImagePreloader preloader;
        preloader.setImageSources({a.entry, b.entry});
        // Whichever photo comes first holds the cycle in its load.
        ASSERT_TRUE(waitUntil([&] { return a.proxy->loads + b.proxy->loads == 1; }));
        // The cancel comes before the proxies are opened; after that, the cycle could reach the
        // second photo before seeing it. Both are opened because either may be the one holding the
        // cycle.
        preloader.cancel();
        a.proxy->open();
        b.proxy->open();
    }
    // The other photo was neither loaded nor retained; the first was released once.
    EXPECT_EQ(a.proxy->loads + b.proxy->loads, 1);
    EXPECT_EQ(a.proxy->drops + b.proxy->drops, 1);
    // The sums alone would also fit a load of one photo and a drop of the other, so this picks the
    // photo that was loaded and checks that the drop was its own.
    EXPECT_EQ((a.proxy->loads == 1 ? a : b).proxy->drops, 1);
}
