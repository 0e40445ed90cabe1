// The removal of a clip-effect group the motion-path pane's group panel calls: not built yet, so it does
// nothing (the effects dialog's commands are in DocumentWindowEffectsDialog.cpp).
#include "Kinemora/Window/DocumentWindow.h"

void DocumentWindow::removeEffect() {}
