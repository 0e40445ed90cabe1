// The document dialogs the window opens: each made for one command, opened window-modal and deleted
// on the next pass of the event loop once it has finished.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/DocumentInfoDialog.h"

void DocumentWindow::documentInfoPressed()
{
    auto* dialog = new DocumentInfoDialog(this, documentModel());
    connect(dialog, &QDialog::finished, this, &DocumentWindow::documentInfoDialogDone);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::documentInfoDialogDone(int)
{
    auto* dialog = qobject_cast<DocumentInfoDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::documentInfoDialogDone);
    dialog->deleteLater();
}
