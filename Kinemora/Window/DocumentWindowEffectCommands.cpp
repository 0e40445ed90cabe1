// The effect commands the motion-path pane's group panel calls: the effects dialog and the removal of a
// group are not built yet, so each does nothing.
#include "Kinemora/Window/DocumentWindow.h"

void DocumentWindow::applyEffect() {}

void DocumentWindow::editEffect() {}

void DocumentWindow::removeEffect() {}
