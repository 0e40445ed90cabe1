#pragma once
// The message that a read document uses 3-D transitions this computer cannot draw (it has no OpenGL
// pixel buffers), shown once per session: they play and export as dissolves.
// Thread contract: main thread only.
class QWidget;

namespace Orbel::MotionFramework {
class NewMotionModel;
}

// Opens the message over the window when the model uses such transitions and it has not been shown in
// this process yet; true when it opened it.
bool showUndrawableTransitionsMessageOnce(const Orbel::MotionFramework::NewMotionModel& model, QWidget* window);
