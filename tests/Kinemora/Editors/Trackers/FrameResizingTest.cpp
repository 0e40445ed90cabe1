// Resizing a frame by one side about its centre: the aspect ratio kept, the minimum size, and the frame
// kept inside the photo, with the far side stopping on the photo's edge.
#include "Kinemora/Editors/Trackers/FrameResizing.h"

#include <gtest/gtest.h>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// A 2048 x 1536 photo, frames of 4:3 at least 320 x 240; sides 1 and 3 at x and x + w, 4 and 2 at y and
// y + h (y upwards).
Rectangle resized(const Rectangle& start, int side, Point press, Point pointer, bool keepInside = true)
{
    FrameResize resize;
    resize.start = start;
    resize.side = side;
    resize.press = press;
    resize.pointer = pointer;
    resize.photo = Size(2048, 1536);
    resize.aspectRatio = 4.0f / 3.0f;
    resize.minimum = Size(320, 240);
    resize.keepInsidePhoto = keepInside;
    return ResizedFrame(resize);
}

::testing::AssertionResult near(const Rectangle& actual, const Rectangle& expected)
{
    if (actual.equalAlmost(expected, 1e-3f))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

TEST(FrameResizing, EachSideGrowsAndShrinksAboutTheCentreAndStopsAtThePhotosEdges)
{
    const Rectangle inside(40, 40, 640, 480), right(1368, 40, 640, 480);
    const Rectangle nearBottom(40, 15, 640, 480), nearTop(40, 1041, 640, 480);
    const struct {
        Rectangle start;
        int side;
        Point press, pointer;
        Rectangle expected;
    } cases[] = {
        // The left side: inward, outward, past the photo's left edge, with the right side stopping on the
        // photo's right edge, onto the right side (the minimum size), and the frame pushed inside across.
        {inside, 1, {40, 400}, {56, 400}, {56, 52, 608, 456}},
        {inside, 1, {40, 400}, {24, 400}, {24, 28, 672, 504}},
        {inside, 1, {40, 400}, {-40, 400}, {0, 10, 720, 540}},
        {right, 1, {1368, 400}, {1288, 400}, {1288, 0, 760, 570}},
        {inside, 1, {40, 400}, {680, 400}, {200, 160, 320, 240}},
        {nearBottom, 1, {40, 400}, {0, 400}, {0, 0, 720, 540}},
        {nearTop, 1, {40, 1200}, {0, 1200}, {0, 996, 720, 540}},
        // The right side.
        {inside, 3, {680, 400}, {664, 400}, {56, 52, 608, 456}},
        {inside, 3, {680, 400}, {760, 400}, {0, 0, 760, 570}},
        {right, 3, {2008, 400}, {2088, 400}, {1328, 10, 720, 540}},
        {inside, 3, {680, 400}, {40, 400}, {200, 160, 320, 240}},
        // The side at y.
        {inside, 4, {100, 40}, {100, 52}, {56, 52, 608, 456}},
        {inside, 4, {100, 40}, {100, -40}, {0, 0, 746.6667f, 560}},
        {right, 4, {1800, 40}, {1800, -40}, {1301.3334f, 0, 746.6667f, 560}},
        {nearBottom, 4, {100, 15}, {100, -25}, {20, 0, 680, 510}},
        {nearTop, 4, {100, 1041}, {100, 941}, {0, 941, 793.3333f, 595}},
        // The side at y + h.
        {inside, 2, {100, 520}, {100, 532}, {24, 28, 672, 504}},
        {inside, 2, {100, 520}, {100, 600}, {0, 0, 800, 600}},
        {nearBottom, 2, {100, 495}, {100, 535}, {3.3333f, 0, 713.3333f, 535}},
        {nearTop, 2, {100, 1521}, {100, 1621}, {20, 1026, 680, 510}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(resized(c.start, c.side, c.press, c.pointer), c.expected))
            << "side " << c.side << " of " << c.start << " dragged to (" << c.pointer.x() << ", " << c.pointer.y()
            << ")";
}

TEST(FrameResizing, OutsideThePhotoOnlyTheMinimumSizeHolds)
{
    // Not kept inside (a turned frame, one already leaving the photo, or snapping off): the side follows
    // the pointer past the photo, and never below the minimum size.
    EXPECT_TRUE(near(resized({40, 40, 640, 480}, 1, {40, 400}, {-40, 400}, false), {-40, -20, 800, 600}));
    EXPECT_TRUE(near(resized({40, 40, 640, 480}, 1, {40, 400}, {2000, 400}, false), {200, 160, 320, 240}));
    EXPECT_TRUE(near(resized({1800, 40, 640, 480}, 3, {2440, 400}, {2600, 400}, false), {1640, -80, 960, 720}));
}

TEST(FrameResizing, TheLargestFrameThatFitsWinsOverTheMinimumSize)
{
    // A photo narrower than the minimum frame: the frame may not leave it, so the maximum wins.
    FrameResize resize;
    resize.start = Rectangle(0, 0, 200, 150);
    resize.side = 3;
    resize.press = Point(200, 75);
    resize.pointer = Point(150, 75);
    resize.photo = Size(200, 1000);
    resize.aspectRatio = 4.0f / 3.0f;
    resize.minimum = Size(320, 240);
    resize.keepInsidePhoto = true;
    EXPECT_TRUE(near(ResizedFrame(resize), {0, 0, 200, 150}));
}

} // namespace
