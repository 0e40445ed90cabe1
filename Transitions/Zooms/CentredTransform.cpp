/*
 * Composes a scale and a turn that leave the frame's centre where it is.
 */
#include "Transitions/Zooms/CentredTransform.h"

#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Transitions {

geometry::AffineTransform scaledAndTurnedAboutCentre(const geometry::Size& size, float scale, float angle)
{
    const float x = size.width * 0.5f;
    const float y = size.height * 0.5f;
    geometry::AffineTransform transform;
    // Points pass through these calls from last to first: centre to origin, turn, scale, then
    // back. Swapping the two translations would move the centre.
    transform.translate(x, y, 0);
    transform.scale(scale, scale, 1);
    transform.rotate(angle, 0, 0, 1);
    transform.translate(-x, -y, 0);
    return transform;
}

} // namespace Orbel::Transitions
