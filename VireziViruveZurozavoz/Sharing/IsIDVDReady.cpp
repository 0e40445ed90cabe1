/*
 * Passes the readiness question to the scripting object and returns its answer unchanged; asking
 * again is up to the caller.
 */
#include "VireziViruveZurozavoz/Sharing/IsIDVDReady.h"

#include "Platform/DvdAuthoring/DvdAuthoringScripting.h"

namespace Orbel::Rendering {

bool IsIDVDReady(Kinemora::Platform::DvdAuthoringScripting& application)
{
    return application.ready();
}

} // namespace Orbel::Rendering
