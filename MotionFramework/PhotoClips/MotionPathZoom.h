#pragma once
// The zoom of a motion-path frame on its photo: 1 is the smallest frame the movie allows, 0 the whole
// photo. Sizes are the photo's natural size, the movie's frame size and the frame's aspect ratio.
// Values only; safe on any thread.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework::MotionPathZoom {

// Half the movie's height at the aspect ratio, at most a quarter of the photo's width; halved again
// when that is taller than a quarter of the photo.
geometry::Size minimumSize(const geometry::Size& photo, const geometry::Size& movie, float aspectRatio);
// 1 when the photo is no larger than the smallest frame.
float zoomForFrameSize(const geometry::Size& frame, const geometry::Size& photo, const geometry::Size& movie,
                       float aspectRatio);
// The largest frame of the aspect ratio at that zoom (never below the minimum), centred on `base`.
geometry::Rectangle frameForZoom(float zoom, const geometry::Rectangle& base, const geometry::Size& photo,
                                 const geometry::Size& movie, float aspectRatio);

} // namespace Orbel::MotionFramework::MotionPathZoom
