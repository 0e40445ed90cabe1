// What the motion path knows of its picture. Until the path holds image sources it has no photo, so
// the zoom operations fail their check and drawing shows nothing.
#include "MotionFramework/MotionPath.h"

#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

bool NewMotionPath::hasPhoto() const
{
    return false;
}

geometry::Size NewMotionPath::photoSize() const
{
    const void* image_set_entry = nullptr;
    DoThrowIn("MotionFramework/MotionPath", image_set_entry != NULL);
    return {};
}

} // namespace Orbel::MotionFramework
