/*
 * Turns a picture in its own plane about a corner of the frame, building one transform that the
 * image model factory then applies, and picks the signed angle for a rotation direction.
 */
#include "Transitions/Pivots/PivotSwing.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Transitions {

boost::shared_ptr<Imaging::ImageModel> swungAboutCorner(boost::shared_ptr<Imaging::ImageModel> model, double angle,
                                                        int corner, const geometry::Size& size)
{
    geometry::AffineTransform swing;
    switch (corner) {
    case 1:
    case 2:
    case 3: {
        const float x = corner == 1 ? 0 : size.width;
        const float y = corner == 3 ? 0 : size.height;
        // The call made last acts on a point first: the corner moves to the origin, the picture
        // turns there, and the corner moves back. In a 400 by 300 frame corner 1 is (0, 300), as y
        // runs upward.
        swing.translate(x, y, 0);
        swing.rotate(angle, 0, 0, 1);
        swing.translate(-x, -y, 0);
        break;
    }
    case 4:
        // Corner 4 is the origin itself, so the turn needs no shifts around it.
        swing.rotate(angle, 0, 0, 1);
        break;
    default:
        break;
    }
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(model, swing);
}

float quarterTurn(int rotationDirection)
{
    return rotationDirection == 2 ? -90.0f : 90.0f;
}

} // namespace Orbel::Transitions
