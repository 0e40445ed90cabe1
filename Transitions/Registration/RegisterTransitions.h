#pragma once

namespace Orbel::Transitions {

// Creates one instance of every built-in plug-in and hands it to the manager of its kind. Called once per
// process, on the main thread, after the start-up call and before any document is read.
void registerTransitions();

} // namespace Orbel::Transitions
