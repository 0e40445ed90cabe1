// The Window menu's photo organizer and media browser.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/PhotoOrganizerDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/GalleristTabWidget.h"

#include <QDockWidget>

// Opens the photo organizer for the selection's target photo track without blocking the caller,
// and brings forward the dock around the media browser. The organizer reports its end through its
// finished signal, where it is disconnected and deleted later; with no document, photo track or
// target track, nothing opens.
void DocumentWindow::openPhotoOrganizer()
{
    const auto model = documentModel();
    if (!model || model->allPhotoTracks().empty())
        return;
    const auto track = m_selection->targetPhotoTrack();
    if (!track)
        return;
    auto* dialog = new PhotoOrganizerDialog(this, model, track);
    connect(dialog, &QDialog::finished, this, &DocumentWindow::photoOrganizerDialogDone);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::photoOrganizerDialogDone(int)
{
    auto* dialog = qobject_cast<PhotoOrganizerDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::photoOrganizerDialogDone);
    dialog->deleteLater();
}

void DocumentWindow::openGallerist()
{
    QWidget* widget = m_media_browser;
    // The dock may be a parent at any height. A null browser, or one outside a dock, ends the
    // climb at null.
    while (widget && !qobject_cast<QDockWidget*>(widget))
        widget = widget->parentWidget();
    auto* dock = qobject_cast<QDockWidget*>(widget);
    if (!dock)
        return;
    dock->show();
    dock->raise();
    if (dock->isFloating())
        dock->activateWindow();
}
