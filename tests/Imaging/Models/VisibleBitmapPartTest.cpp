#include "Imaging/Models/VisibleBitmapPart.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Orbel::Imaging {

std::ostream& operator<<(std::ostream& stream, const BitmapPixelRect& rect)
{
    return stream << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

Graphics::TransformAndClip clipTo(float x, float y, float width, float height)
{
    return Graphics::TransformAndClip(geometry::AffineTransform(),
                                      Graphics::BezierPath::fromRectangle(geometry::Rectangle(x, y, width, height)));
}

Graphics::TransformAndClip moved(double scale, double degrees, double x, double y)
{
    geometry::AffineTransform transform;
    transform.translate(x, y, 0);
    transform.rotate(degrees, 0, 0, 1);
    transform.scale(scale, scale, 1);
    return Graphics::TransformAndClip(transform);
}

TEST(VisibleBitmapPart, TheShownPixelsWithTheirReachInsideTheBitmap)
{
    geometry::AffineTransform deep;
    deep.frustum(-1, 1, -1, 1, 1, 10);
    const struct {
        const char* name;
        TransformAndClipList list;
        int margin;
        BitmapPixelRect part;
    } cases[] = {
        {"no clip: all of it", {moved(0.5, 0, 3, 4)}, 2, {0, 0, 200, 100}},
        // A 40 x 20 frame at 10, 10 of a bitmap drawn at its own size: widened by 2 for the clip's edge
        // and by the margin; rows count down from the bitmap's top edge at y = 100.
        {"own size", {clipTo(10, 10, 40, 20)}, 3, {5, 65, 50, 30}},
        {"no margin", {clipTo(10, 10, 40, 20)}, 0, {8, 68, 44, 24}},
        // Shrunk by half and moved: the frame covers twice as many bitmap pixels.
        {"shrunk", {clipTo(0, 0, 30, 20), moved(0.5, 0, -20, -10)}, 2, {34, 34, 72, 52}},
        // The clips meet in 20..30 x 10..20 only.
        {"two clips", {clipTo(0, 0, 30, 20), clipTo(20, 10, 60, 60)}, 0, {18, 78, 14, 14}},
        {"kept inside the bitmap", {clipTo(-50, -50, 70, 60)}, 2, {0, 86, 24, 14}},
        // x' = 50 - y, y' = x; the edges lie between pixels, away from rounding.
        {"turned a quarter", {clipTo(0.5f, 0.5f, 10, 20), moved(1, 90, 50, 0)}, 0, {0, 48, 23, 15}},
        {"clips apart", {clipTo(0, 0, 10, 10), clipTo(20, 20, 10, 10)}, 2, {0, 0, 0, 0}},
        {"outside the bitmap", {clipTo(500, 500, 10, 10)}, 2, {0, 0, 0, 0}},
        {"perspective: all of it", {clipTo(0, 0, 10, 10), Graphics::TransformAndClip(deep)}, 2, {0, 0, 200, 100}},
        {"flattened: all of it", {clipTo(0, 0, 10, 10), moved(0, 0, 0, 0)}, 2, {0, 0, 200, 100}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const BitmapPixelRect part = visibleBitmapPart(each.list, 200, 100, each.margin);
        if (each.part.isEmpty()) {
            EXPECT_TRUE(part.isEmpty()) << part;
        } else {
            EXPECT_EQ(part, each.part);
        }
    }
}

} // namespace
} // namespace Orbel::Imaging
