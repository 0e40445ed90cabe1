/*
 * Turns a message into a repaint and a signal.
 */
#include "Kinemora/Window/ViewPlace.h"

ViewPlace::ViewPlace(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void ViewPlace::hear(const char* message)
{
    update();
    emit heard(QLatin1String(message));
}

void tellView(QWidget* view, const char* message)
{
    // The cast gives null for a null view, which is then ignored.
    if (auto* place = qobject_cast<ViewPlace*>(view))
        place->hear(message);
    else if (view)
        view->update();
}
