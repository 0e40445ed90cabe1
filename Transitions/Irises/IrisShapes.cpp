/*
 * Turns the integer inputs of the iris transitions into an outline and into the roles of the two
 * pictures, with an empty result for a value it does not know.
 */
#include "Transitions/Irises/IrisShapes.h"

#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

Graphics::BezierPath irisShape(int shape, const geometry::Rectangle& rectangle, float fraction)
{
    switch (shape) {
    case 1:
        return bezierPathWithSquareInRect(rectangle, fraction);
    case 2:
        return bezierPathWithCircleInRect(rectangle, fraction);
    case 3:
        return bezierPathWithDiamondInRect(rectangle, fraction);
    case 4:
        return bezierPathWithStarInRect(rectangle, fraction);
    case 5:
        return bezierPathWithHeartInRect(rectangle, fraction);
    default:
        return {};
    }
}

IrisRoles irisRoles(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                    const boost::shared_ptr<Imaging::ImageModel>& to, float progress)
{
    if (inOut == 1)
        return {to, from, progress};
    // The fraction runs backwards here: progress 0.25 gives an opening of 0.75, and progress 1
    // gives 0.
    if (inOut == 2)
        return {from, to, 1 - progress};
    return {};
}

} // namespace Orbel::Transitions
