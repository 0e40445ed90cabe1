// The floating layout: the playing photo's crossing, the processions' fixed orders and copies, and the
// heights drawn once per photo.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Layouts/FloatingLayout.h"

using namespace LayoutTest;
using Orbel::Foundation::Properties;
using Orbel::geometry::Point;
using Orbel::geometry::Size;
using Orbel::Layouts::FloatingLayoutPlugIn;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

namespace {

const Size FloatingFrame(400, 200);
const QColor FloatingTransparent(0, 0, 0, 0);

} // namespace

TEST(FloatingLayoutTest, ProcessionOrdersAreFixedBySeed)
{
    struct Case {
        unsigned int count, seed;
        std::vector<unsigned int> order;
    };
    // The orders are literal, so a shuffle that gives some other valid permutation fails too. One
    // photo gives {0} and none an empty order.
    const Case cases[] = {
        {6, 4, {4, 1, 3, 2, 0, 5}}, {6, 5, {2, 5, 1, 3, 4, 0}}, {6, 6, {0, 4, 2, 1, 5, 3}}, {1, 4, {0}}, {0, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatingLayoutPlugIn::shuffledOrder(c.count, c.seed), c.order) << c.count << " " << c.seed;
}

TEST(FloatingLayoutTest, ThePlayingPhotoCrossesTheFrameAtItsHeight)
{
    // The photo fills the 400 x 200 frame (h = 200); 60 % of it is 240 x 120.
    struct Case {
        float p, v;
        // The two points together fix position and scale: centre minus corner is (120, 60) in each
        // case, half of 240 x 120.
        Point centre, corner;
    };
    const Case cases[] = {
        {0.0f, 0.5f, Point(-120, 100), Point(-240, 40)},
        {0.5f, 0.5f, Point(200, 100), Point(80, 40)},
        {1.0f, 0.5f, Point(520, 100), Point(400, 40)},
        // The free height is 200 - 120: v = 1 lifts the photo by 40, v = 0 lowers it by 40.
        {0.5f, 1.0f, Point(200, 140), Point(80, 80)},
        {0.5f, 0.0f, Point(200, 60), Point(80, 0)},
    };
    for (const Case& c : cases) {
        // The centre's x is 400 x (1.6 p - 0.3): at p = 0 the photo lies just outside the left
        // side (-240 to 0), at p = 1 just outside the right (400 to 640).
        const auto transform = FloatingLayoutPlugIn::mainPhotoTransform(c.p, c.v, 200, FloatingFrame);
        const Point centre = Point(200, 100).transform(transform);
        const Point corner = Point(0, 0).transform(transform);
        SCOPED_TRACE(testing::Message() << "p " << c.p << " v " << c.v);
        EXPECT_NEAR(centre.x(), c.centre.x(), 1e-3);
        EXPECT_NEAR(centre.y(), c.centre.y(), 1e-3);
        EXPECT_NEAR(corner.x(), c.corner.x(), 1e-3);
        EXPECT_NEAR(corner.y(), c.corner.y(), 1e-3);
    }
}

TEST(FloatingLayoutTest, ThePlayingPhotoLiesInFrontOfTheProcessions)
{
    const FloatingLayoutPlugIn floating;
    LayoutGroup group;
    group.add(10, Qt::red);
    group.add(10, Qt::blue);
    for (const float t : {4.0f, 5.0f, 6.0f}) {
        // At p = t / 10 the photo's centre lies at x = 400 x (1.6 p - 0.3).
        const QImage image = renderLayout(floating, group, t, FloatingFrame);
        // The cast may drop a pixel, which the margin below absorbs: the photo reaches 120 to each
        // side of its centre and the samples lie 115 away. At 4 s, x is about 136, so they fall
        // near 21 and 251, inside the frame.
        const int x = static_cast<int>(400 * (1.6f * t / 10 - 0.3f));
        EXPECT_TRUE(colorNear(pixelAt(image, x - 115, 100), Qt::red)) << t;
        EXPECT_TRUE(colorNear(pixelAt(image, x + 115, 100), Qt::red)) << t;
        EXPECT_TRUE(colorNear(pixelAt(image, x, 45), Qt::red)) << t;
    }
    // The second photo plays from 10 s to 20 s, so at 15 s its own p is 0.5 and it stands in the
    // middle of the frame.
    EXPECT_TRUE(colorNear(pixelAt(renderLayout(floating, group, 15, FloatingFrame), 200, 100), Qt::blue));
}

TEST(FloatingLayoutTest, AProcessionOfOnePhotoShowsTwoCopiesOneSlotApart)
{
    const FloatingLayoutPlugIn floating;
    LayoutGroup group;
    group.add(10, Qt::red);
    auto* factory = Orbel::Imaging::ImageModelFactory::instance();
    // Slot 6 s, span 3 slots, scale 0.3, centred. At 5 s the copy of this slot is 5/18 across its
    // crossing (centre at x = 22), the copy of the slot before 11/18 (centre at x = 289).
    const ModelPtr empty = factory->nullImageModelWithSize(FloatingFrame);
    // The procession is drawn alone over an empty frame, because in the whole layout the large
    // playing photo would cover parts of it.
    const QImage image =
        renderModel(floating.secondaryTrack(empty, group.group, 5, Orbel::geometry::Rectangle::fromSize(FloatingFrame),
                                            group.session, 0.3f, 0.5f, 6, 3, 4),
                    FloatingFrame);
    // A crossing lasts 6 x 3 = 18 s, and the older copy is 6 s further on: (5 + 6) / 18. Each copy
    // is 0.3 of the frame, 120 x 60, so they cover x -38 to 82 and 229 to 349.
    EXPECT_TRUE(colorNear(pixelAt(image, 30, 100), Qt::red));
    EXPECT_TRUE(colorNear(pixelAt(image, 289, 100), Qt::red));
    EXPECT_TRUE(colorNear(pixelAt(image, 289, 125), Qt::red));
    // Centred on y 100 and 60 high, a copy ends at y 130, between this sample and the one before.
    EXPECT_TRUE(colorNear(pixelAt(image, 289, 135), FloatingTransparent));
    // x 160 lies in the gap between the two copies, which shows that they do not touch.
    EXPECT_TRUE(colorNear(pixelAt(image, 160, 100), FloatingTransparent));

    LayoutGroup none;
    // A group without clips must hand back the very model passed in, not a new one that looks the
    // same.
    EXPECT_EQ(floating.secondaryTrack(empty, none.group, 5, Orbel::geometry::Rectangle::fromSize(FloatingFrame),
                                      none.session, 0.3f, 0.5f, 6, 3, 4),
              empty);
}

TEST(FloatingLayoutTest, HeightsAreDrawnOnlyWhereMissing)
{
    const FloatingLayoutPlugIn floating;
    Properties kept;
    kept.setPropertyForKey(0.125f, FloatingLayoutPlugIn::VerticalPositionKey);
    std::list<Properties> attributes(20);
    // The photo with a height comes last, after twenty without, so filling in the missing ones
    // must not run on over it.
    attributes.push_back(kept);
    floating.initializeProperties(attributes);
    EXPECT_EQ(boost::any_cast<float>(attributes.back().propertyForKey(FloatingLayoutPlugIn::VerticalPositionKey)),
              0.125f);
    for (const Properties& photo : attributes) {
        // any_cast throws if the value is missing or not a float, so this also checks that each
        // photo was given one. The range is half open: 0 may occur, 1 may not.
        const float v = boost::any_cast<float>(photo.propertyForKey(FloatingLayoutPlugIn::VerticalPositionKey));
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}
