#pragma once
// The built-in plug-ins, registered once for the whole test process whichever suite asks first (the
// managers refuse a second registration).
#include "Transitions/Registration/RegisterTransitions.h"

#include <mutex>

namespace Kinemora::Testing {

inline void registerBuiltInPlugInsOnce()
{
    static std::once_flag registered;
    std::call_once(registered, Orbel::Transitions::registerTransitions);
}

} // namespace Kinemora::Testing
