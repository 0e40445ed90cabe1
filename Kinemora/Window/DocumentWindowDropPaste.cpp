// The document window's paste of timeline data dropped on it.
#include "Kinemora/Window/DocumentWindow.h"

void DocumentWindow::pasteTimelineData(QDropEvent*, const std::shared_ptr<Orbel::MotionFramework::NewClip>&, float) {}
