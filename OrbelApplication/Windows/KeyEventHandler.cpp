/*
 * Sees key presses and shortcut overrides, ignores those outside its window's object tree, and
 * refreshes the window's actions before offering it the key press.
 */
#include "OrbelApplication/Windows/KeyEventHandler.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include <QKeyEvent>

KeyEventHandler::KeyEventHandler(BaseDocumentWindow* window)
    : QObject(window)
    , m_window(window)
{
}

bool KeyEventHandler::isInWindow(QObject* object) const
{
    // The walk starts at the object itself, so the window matches too.
    for (; object; object = object->parent())
        if (object == m_window)
            return true;
    return false;
}

bool KeyEventHandler::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !isInWindow(watched))
        return false;
    BaseActionManager* manager = m_window->actionManager();
    if (manager) {
        // Everything is disabled first, so adjustActions() only has to enable what applies now.
        manager->disableAllActions();
        m_window->adjustActions(manager);
    }
    if (type == QEvent::ShortcutOverride)
        return false;
    return m_window->filterKeyEvent(static_cast<QKeyEvent*>(event));
}
