#pragma once
// Whether two image sources, or the image sources of two motion paths, show the same picture: the same
// source (a blank source of an equal colour counts), else two photo file sources of the same file.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class ImageSource;
class NewMotionPath;
} // namespace Orbel::MotionFramework

// False when either is null.
bool AreImageSourcesEqual(const std::shared_ptr<Orbel::MotionFramework::ImageSource>& a,
                          const std::shared_ptr<Orbel::MotionFramework::ImageSource>& b);
// The condition for joining two paths; false when either path or its image source is null.
bool HasCompatibleImageSources(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& a,
                               const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& b);
