/*
 * Assigns the moving and resting roles by swapping the two pictures, and flags the swapped case as
 * arriving.
 */
#include "Transitions/Shapes/MovingPicture.h"

namespace Orbel::Transitions {

MovingPicture movingPicture(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                            const boost::shared_ptr<Imaging::ImageModel>& to)
{
    if (inOut == 1)
        return {from, to, false};
    if (inOut == 2)
        return {to, from, true};
    return {};
}

} // namespace Orbel::Transitions
