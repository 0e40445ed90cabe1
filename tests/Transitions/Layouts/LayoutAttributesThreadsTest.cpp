// A layout drawn on a worker thread reads the per-photo defaults without writing them into the clip;
// on the main thread, which owns the document's model, the defaults are stored.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Layouts/FloatingLayout.h"

using namespace LayoutTest;
using Orbel::geometry::Size;
using Orbel::Layouts::CollageLayoutPlugIn;
using Orbel::Layouts::FloatingLayoutPlugIn;

TEST(LayoutAttributesThreadsTest, DefaultsAreStoredOnlyWhenDrawnOnTheMainThread)
{
    const CollageLayoutPlugIn collage;
    const FloatingLayoutPlugIn floating;
    LayoutGroup group;
    const auto clip = group.add(10, Qt::blue, -1, 1.0f);
    const Size frame(80, 40);

    QImage fromWorker;
    std::thread worker([&] {
        fromWorker = renderLayout(collage, group, 1, frame);
        renderLayout(floating, group, 5, frame);
    });
    worker.join();
    for (const wchar_t* key : {CollageLayoutPlugIn::DropDestXKey, FloatingLayoutPlugIn::VerticalPositionKey})
        EXPECT_FALSE(clip->containsValueForClipAttribute(key));
    EXPECT_TRUE(TransitionTest::colorNear(TransitionTest::pixelAt(fromWorker, 40, 20), Qt::blue));

    renderLayout(collage, group, 1, frame);
    renderLayout(floating, group, 5, frame);
    for (const wchar_t* key : {CollageLayoutPlugIn::DropDestXKey, CollageLayoutPlugIn::DropDestYKey,
                               CollageLayoutPlugIn::DropRotationKey, FloatingLayoutPlugIn::VerticalPositionKey})
        EXPECT_TRUE(clip->containsValueForClipAttribute(key));
}
