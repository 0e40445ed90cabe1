#pragma once

namespace Orbel::Transitions {

// Creates one instance of every built-in plug-in and hands it to the manager of its kind. Called once per
// process, on the main thread, after the start-up call and before any document is read. The 3-D
// transitions are registered only where OpenGL pixel buffers can be made: finding that out loads the
// OpenGL driver.
void registerTransitions();

// The same without the 3-D transitions and without looking for pixel buffers, for a process that learns
// from its document whether it draws any (the render tool); registerSceneTransitionsWherePossible adds them.
void registerTransitionsWithoutScenes();
// Registers the 3-D transitions where pixel buffers can be made (asking loads the OpenGL driver, on the
// main thread); whether they were registered. Once per process.
bool registerSceneTransitionsWherePossible();

} // namespace Orbel::Transitions
