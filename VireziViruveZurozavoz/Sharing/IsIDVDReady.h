#pragma once
// Whether the DVD authoring program answers that it is ready for commands.
// Thread contract: on the thread that uses the scripting object.
namespace Kinemora::Platform {
class DvdAuthoringScripting;
}

namespace Orbel::Rendering {

bool IsIDVDReady(Kinemora::Platform::DvdAuthoringScripting& application);

} // namespace Orbel::Rendering
