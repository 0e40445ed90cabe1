/*
 * Watches the events of the whole application and walks up the parents of the widget under each
 * mouse move; if the target's widget is among them, the target is told.
 */
#include "Kinemora/FullScreen/MouseMoveEventHandler.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

MouseMoveEventHandler::MouseMoveEventHandler(QObject* parent, StupidInterface* target)
    : QObject(parent)
    , m_target(target)
{
}

bool MouseMoveEventHandler::eventFilter(QObject* watched, QEvent* event)
{
    // Window objects that are not widgets get mouse moves too; the type check is what makes the
    // cast below valid.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        const QWidget* widget = m_target->toFuckingWidget();
        // Through windows too: a floating panel of the widget counts as inside it.
        for (auto* over = static_cast<QWidget*>(watched); over; over = over->parentWidget()) {
            if (over == widget) {
                m_target->doMouseMoveEvent(static_cast<QMouseEvent*>(event));
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
