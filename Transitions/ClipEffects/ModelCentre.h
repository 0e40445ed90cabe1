#pragma once
// The centre of a model's extent, as the transform effects turn and scale about it.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Effects {

inline geometry::Point extentCentre(const geometry::Rectangle& extent)
{
    return geometry::Point((extent.size.width + extent.origin.x() + extent.origin.x()) / 2.0f,
                           (extent.size.height + extent.origin.y() + extent.origin.y()) / 2.0f);
}

} // namespace Orbel::Effects
