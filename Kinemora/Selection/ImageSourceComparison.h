#pragma once
// Whether two image sources show the same picture: the same source (a blank source of an equal colour
// counts), else two photo file sources of the same file. Of two motion paths: CompatibleImageSources.h.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class ImageSource;
}

// False when either is null.
bool AreImageSourcesEqual(const std::shared_ptr<Orbel::MotionFramework::ImageSource>& a,
                          const std::shared_ptr<Orbel::MotionFramework::ImageSource>& b);
