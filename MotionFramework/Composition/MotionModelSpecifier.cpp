#include "MotionFramework/Composition/MotionModelSpecifier.h"

namespace Orbel::MotionFramework {

Foundation::String MotionModelSpecifier::description() const
{
    return L"document.motionModel";
}

} // namespace Orbel::MotionFramework
