// The document dialogs the window opens: each made for one command, opened window-modal and deleted
// on the next pass of the event loop once it has finished.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/DocumentInfoDialog.h"
#include "Kinemora/Dialogs/MotionTemplatesDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <set>

void DocumentWindow::documentInfoPressed()
{
    // The window is the dialog's parent, so a dialog still open when the window is destroyed goes
    // with it.
    auto* dialog = new DocumentInfoDialog(this, documentModel());
    connect(dialog, &QDialog::finished, this, &DocumentWindow::documentInfoDialogDone);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::documentInfoDialogDone(int)
{
    // sender() is set only while a signal is being delivered; called directly, or by some other
    // object, the slot finds no dialog and returns.
    auto* dialog = qobject_cast<DocumentInfoDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::documentInfoDialogDone);
    dialog->deleteLater();
}

void DocumentWindow::motionTemplatesPressed()
{
    // The dialog is given presetForUser(), which motionTemplatesDialogDone() asks for again when
    // it applies the templates.
    auto* dialog = new MotionTemplatesDialog(this, MotionPreset::presetForUser());
    connect(dialog, &QDialog::finished, this, &DocumentWindow::motionTemplatesDialogDone);
    dialog->open();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::motionTemplatesDialogDone(int result)
{
    auto* dialog = qobject_cast<MotionTemplatesDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::motionTemplatesDialogDone);
    // Scheduled before the result is looked at, so each early return below still gets rid of the
    // dialog.
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        return;
    // Each photo once, however many of its paths are selected.
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewMotionPath>> motionPaths;
    // The raw pointers serve only to spot repeats; motionPaths holds the photos themselves. Three
    // selected paths, two of them on one photo, give two entries.
    std::set<Orbel::MotionFramework::NewMotionPath*> seen;
    for (const auto& path : SegmentSetToPathSet(m_selection->selectedSegments()))
        if (path->motionPath && seen.insert(path->motionPath.get()).second)
            motionPaths.push_back(path->motionPath);
    // Leaves before the undo group is opened, so accepting the dialog with no photo selected adds
    // no undo step.
    if (motionPaths.empty())
        return;
    documentModel()->inUndoGroup([&] {
        for (const auto& motionPath : motionPaths)
            MotionPreset::presetForUser()->updateMotionPath(motionPath);
    });
}
