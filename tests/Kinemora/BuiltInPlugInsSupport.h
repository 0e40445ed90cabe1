#pragma once
// The built-in plug-ins for the suites that need them: registered by the first suite of the process that
// asks, whichever it is, and kept for the process. Registering twice is a failed check, so every suite
// asks whether they are there rather than keeping a flag of its own.
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "Transitions/Layouts/CollageLayout.h"
#include "Transitions/Registration/RegisterTransitions.h"

namespace Kinemora::Testing {

inline void registerBuiltInPlugInsOnce()
{
    if (!Orbel::MotionFramework::LayoutPlugInManager::instance()->layoutPlugInForIdentifier(
            Orbel::Layouts::CollageLayoutIdentifier))
        Orbel::Transitions::registerTransitions();
}

} // namespace Kinemora::Testing
