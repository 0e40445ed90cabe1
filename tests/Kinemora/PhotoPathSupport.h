#pragma once
// Motion paths for the preset tests: a 1600 x 900 photo (no file behind it) in a 16:9 movie.
#include <memory>
#include <vector>

#include "MotionPathTestSupport.h"

namespace Kinemora::Testing {

inline constexpr float SixteenByNine = 16.0f / 9.0f;

inline std::shared_ptr<NewMotionPath> photoPath(const std::vector<std::shared_ptr<KeyFrame>>& keyFrames)
{
    return motionPathOfPhotoFile("/nowhere/photo.jpg", Orbel::geometry::Size(1600, 900), keyFrames, SixteenByNine);
}

} // namespace Kinemora::Testing
