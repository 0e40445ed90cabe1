/*
 * Holds the drag and drop steps as free functions that keep no state: the view owns the highlight
 * flag and lends it by reference. A false answer from dragEnter or dragMove means that nothing was
 * accepted or changed.
 */
#include "Kinemora/Editors/EditorDrops.h"

#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/ExceptionManager.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

bool carriesUrls(const QDropEvent& event)
{
    return event.mimeData() && event.mimeData()->hasUrls();
}

} // namespace

namespace EditorDrops {

bool dragEnter(QWidget& view, bool& highlight, QDragEnterEvent& event)
{
    if (!carriesUrls(event))
        return false;
    event.acceptProposedAction();
    // Set only for drags with URLs, so a drop without them has no highlight to clear.
    highlight = true;
    view.update();
    return true;
}

bool dragMove(QDragMoveEvent& event)
{
    if (!carriesUrls(event))
        return false;
    event.acceptProposedAction();
    return true;
}

void dragLeave(QWidget& view, bool& highlight)
{
    // The repaint is queued, not immediate, so it sees the flag cleared below.
    view.update();
    highlight = false;
}

void drop(QWidget& view, DocumentWindow& window, bool& highlight, QDropEvent& event, const char* context)
{
    if (!carriesUrls(event))
        return;
    highlight = false;
    view.update();
    try {
        window.processMimeData(&event, nullptr, END_TIME);
        // Reached only when the import did not throw.
        event.acceptProposedAction();
    } catch (...) {
        Orbel::Foundation::ExceptionManager::instance().logStandardException(context);
    }
}

} // namespace EditorDrops
