#pragma once
// The transform of the zoom transitions: a picture of the frame's size scaled and turned (degrees,
// counter-clockwise) about the frame's centre. Pure: thread-safe.
#include "OrbelFoundation/AffineTransform.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Transitions {

geometry::AffineTransform scaledAndTurnedAboutCentre(const geometry::Size& size, float scale, float angle);

} // namespace Orbel::Transitions
