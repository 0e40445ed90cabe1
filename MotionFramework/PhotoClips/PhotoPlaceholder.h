#pragma once
// What a photo shows while its picture is missing or still loading: its thumbnail stretched over the
// photo's bounds (gray without one) with a word written over it in white in the middle: 24 points on a
// picture 240 high, and at most 80% of the width across.
#include "MotionFramework/Core/RenderingTypes.h"

namespace Orbel::Foundation {
class String;
}
namespace Orbel::geometry {
struct Size;
}

namespace Orbel::MotionFramework {

// The word is translated here.
ImageModelPtr photoPlaceholderImageModel(const ImageModelPtr& thumbnail, const geometry::Size& naturalSize,
                                         const Foundation::String& word);

} // namespace Orbel::MotionFramework
