// Sides of a key frame's rectangle under the pointer.
#include "Kinemora/Editors/Trackers/FrameSides.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"

using Orbel::geometry::Line;
using Orbel::geometry::Point;

// Finds which side of a turned rectangle a point touches, and gives the cursor angle for that
// side. The four corners go through the transform first and the sides are tested as drawn, so the
// point itself is never turned back. The side number returned here is what AngleForKeyFrame takes
// as its input.
int IdentifySide(const Point& point, const Orbel::geometry::Rectangle& rectangle,
                 const Orbel::geometry::AffineTransform& transform, float tolerance)
{
    const float x = rectangle.origin.x(), y = rectangle.origin.y();
    const float w = rectangle.size.width, h = rectangle.size.height;
    const Point p = Point(x, y).transform(transform);
    const Point q = Point(x + w, y).transform(transform);
    const Point r = Point(x, y + h).transform(transform);
    const Point s = Point(x + w, y + h).transform(transform);
    const Line sides[] = {Line(p, r), Line(r, s), Line(s, q), Line(q, p)};
    for (int side = 1; side <= 4; ++side) {
        // Side numbers start at 1 and the array at 0, so side 3 (right) reads sides[2], the line
        // from s to q.
        if (Orbel::geometry::IsPointAlongLine(point, sides[side - 1], tolerance))
            return side;
    }
    return 0;
}

float AngleForKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame, int side)
{
    // With a total rotation of 30, sides 1 and 3 give 120 and sides 2 and 4 give 30.
    switch (side) {
    case 1:
    case 3:
        return keyFrame->totalRotation() + 90.0f;
    case 2:
    case 4:
        return keyFrame->totalRotation();
    default:
        return 0.0f;
    }
}
