// The Edit menu's Select All on the window's selection.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/Selection.h"

void DocumentWindow::selectAll()
{
    if (const auto shown = selection())
        shown->selectAll();
}
