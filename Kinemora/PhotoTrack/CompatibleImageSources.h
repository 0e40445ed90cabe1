#pragma once
// Whether two motion paths show the same picture: equal image sources, or photo files with equal media
// references. A path without image source shows no picture and is compatible with none.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {

class NewMotionPath;

bool HasCompatibleImageSources(const std::shared_ptr<NewMotionPath>& first,
                               const std::shared_ptr<NewMotionPath>& second);

} // namespace Orbel::MotionFramework
