#pragma once
// The built-in clip-effect plug-ins, registered once for the process, whichever suite asks first.
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "Transitions/Registration/RegisterTransitions.h"

namespace Kinemora::Testing {

inline void registerBuiltInClipEffects()
{
    if (!Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(
            L"com.orbelworks.motion.effect.Monochrome"))
        Orbel::Transitions::registerTransitions();
}

} // namespace Kinemora::Testing
