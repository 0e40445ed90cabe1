// The Edit menu's Cut, Copy and Paste over the system clipboard: copy puts the selection there as timeline
// data, whatever the clipboard held, cut then deletes it, and paste inserts copies of the clipboard's
// timeline data after the selection in one undo step that gives the selection back.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/TimelineMimeData.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void DocumentWindow::copy()
{
    DoThrowCheck(selection() != NULL);
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(makeTimelineMimeData(*m_selection).release(), QClipboard::Clipboard);
}

void DocumentWindow::cut()
{
    copy();
    clear();
}

void DocumentWindow::paste()
{
    DoThrowCheck(selection() != NULL);
    // Read before the edit starts: other programs may hold the clipboard, and paste reads what they put
    // there only through the selection's reader.
    const Orbel::Foundation::Data timelineData =
        timelineDataOf(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    DocumentCommandBracket command(*this);
    m_selection->pasteDataWithPosition(INSERT_AFTER, timelineData);
    command.selectionAfterEdit();
}
