#include "Transitions/Registration/RegisterTransitions.h"

namespace Orbel::Transitions {

void registerTransitions()
{
    // The built-in plug-ins are added here as they are written.
}

} // namespace Orbel::Transitions
