#pragma once
// The sides of a key frame's rectangle: which side of the drawn (turned) rectangle lies under a point,
// and which way the stretch cursor of a side points. Sides are numbered 1 left (the edge at x), 2 top
// (the edge at y + h), 3 right (the edge at x + w), 4 bottom (the edge at y), 0 none, with y upwards.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::geometry {
class AffineTransform;
class Point;
struct Rectangle;
} // namespace Orbel::geometry

namespace Orbel::MotionFramework {
class KeyFrame;
}

// The first side, in the order 1 to 4, of the rectangle drawn through the transform that lies nearer
// than the tolerance to the point; 0 when none. A corner belongs to the earlier of its two sides.
int IdentifySide(const Orbel::geometry::Point& point, const Orbel::geometry::Rectangle& rectangle,
                 const Orbel::geometry::AffineTransform& transform, float tolerance);

// Degrees for the stretch cursor of the side: the key frame's total rotation, plus 90 for the left and
// right sides; 0 for no side.
float AngleForKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame, int side);
