#pragma once
// The 3-D transitions a movie uses that this process cannot draw: where no OpenGL pixel buffers can be
// made they are not registered, and the movie shows a dissolve in their place.
// Thread contract: main thread only (it walks the model).
#include <vector>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {
class NewMotionModel;
}

namespace Orbel::Transitions {

// Whether the model's tracks and groups use any of the catalogue's 3-D transitions, registered or not.
bool usesSceneTransitions(const MotionFramework::NewMotionModel& model);

// The display names of the catalogue's 3-D transitions that the model's tracks and groups use and that
// are not registered, each once, in catalogue order.
std::vector<Foundation::String> undrawableTransitions(const MotionFramework::NewMotionModel& model);

// The names joined for a sentence: "Cube, Flip".
Foundation::String joinedTransitionNames(const std::vector<Foundation::String>& names);

} // namespace Orbel::Transitions
