// The document window's Gather Media...: a folder chosen, every media file copied into the subfolder of
// its kind there on the gather thread behind a window-modal progress dialog, the document pointed at the
// copies in one undo step and offered to be saved in that folder.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"

#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

namespace {

// The thread's progress values go straight to the dialog's setValue(), so they have to be on this
// scale: 250 shows as 25 percent.
constexpr int GatherProgressMaximum = 1000;
constexpr int GatherProgressMinimumWidth = 360;

Orbel::Foundation::URL gatherFileURL(const QString& path)
{
    return Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path));
}

} // namespace

void DocumentWindow::gatherMedia()
{
    // A dialog cancelled before is not needed again.
    if (m_gather_dialog)
        m_gather_dialog->deleteLater();
    m_gather_dialog = new QFileDialog(this, QString(), QString(), QString());
    m_gather_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_gather_dialog->setFileMode(QFileDialog::Directory);
    m_gather_dialog->setOption(QFileDialog::ShowDirsOnly);
    m_gather_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_gather_dialog->setDirectory(Preferences::instance()->documentDirectory());
    // The slot is named as text and matched at run time, so its signature here must follow any
    // change of the method. Cancelling does not call it; the dialog then stays in m_gather_dialog
    // until the next call.
    m_gather_dialog->open(this, SLOT(gatherMediaDirectorySelected(QString)));
    m_gather_dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::gatherMediaDirectorySelected(const QString& folder)
{
    if (m_gather_dialog) {
        m_gather_dialog->close();
        m_gather_dialog->deleteLater();
        // Cleared because the dialog is deleted on a later pass of the event loop, after which
        // gatherMedia() would otherwise find a dangling pointer.
        m_gather_dialog = nullptr;
    }
    if (folder.isEmpty())
        return;
    QDir parent(folder);
    // The parent is remembered, not the folder itself, so the next dialog opens where the chosen
    // folder is listed: choosing Films/Trip stores Films. With no parent to go to, the preference
    // stays as it is.
    if (parent.cdUp())
        Preferences::instance()->setDocumentDirectory(parent.absolutePath());
    m_gather_folder = folder;
    // Both collections belong to one run; left-over entries would be applied to the document again
    // or raise the warning for an earlier failure.
    m_gather_changed_paths.clear();
    m_gather_failed_paths.clear();
    // Waits for the event loop, so that this slot, called from the file dialog's own signal, has
    // returned before the progress dialog opens.
    QTimer::singleShot(0, this, &DocumentWindow::continueGatherPerform);
}

void DocumentWindow::continueGatherPerform()
{
    // The thread reads the document's media here, on the main thread: the periodic step may insert a
    // video while it copies.
    auto* thread = new GatherMediaThread(documentModel(), QDir(m_gather_folder));
    m_gather_progress_dialog = new QProgressDialog(this);
    // The connections are made before start(), so no early signal is lost. Slots of the dialog and
    // the window run on the main thread whichever thread emits, so the collected paths need no
    // lock.
    connect(thread, &GatherMediaThread::progress, m_gather_progress_dialog, &QProgressDialog::setValue);
    connect(thread, &QThread::finished, m_gather_progress_dialog, &QWidget::close);
    connect(thread, &GatherMediaThread::notifyChangedPath, this, &DocumentWindow::gatherMediaNotifyChangedPath);
    connect(thread, &GatherMediaThread::notifyFailedPath, this, &DocumentWindow::gatherMediaNotifyFailedPath);
    connect(thread, &GatherMediaThread::notifyFinished, this, &DocumentWindow::gatherMediaNotifyFinished);
    // QProgressDialog also sends canceled() when it is closed, so userCancel() has to bear a call
    // after the copying has ended.
    connect(m_gather_progress_dialog, &QProgressDialog::canceled, thread, &GatherMediaThread::userCancel);
    m_gather_progress_dialog->setRange(0, GatherProgressMaximum);
    m_gather_progress_dialog->setLabelText(tr("Gathering media..."));
    m_gather_progress_dialog->setMinimumWidth(GatherProgressMinimumWidth);
    m_gather_progress_dialog->setWindowModality(Qt::WindowModal);
    m_gather_progress_dialog->open();
    m_gather_progress_dialog->setFocus(Qt::OtherFocusReason);
    thread->start(QThread::InheritPriority);
}

void DocumentWindow::gatherMediaNotifyChangedPath(const QString& old_path, const QString& new_path)
{
    // Keyed by the old path: a file reported twice keeps the last new path.
    m_gather_changed_paths.insert(old_path, new_path);
}

void DocumentWindow::gatherMediaNotifyFailedPath(const QString& failed_path)
{
    m_gather_failed_paths.insert(failed_path);
}

void DocumentWindow::gatherMediaNotifyFinished(bool canceled)
{
    QProgressDialog* progress = m_gather_progress_dialog;
    // The member is cleared at once and the local pointer does the rest, so nothing reaches the
    // dialog through the window after its deletion is scheduled.
    m_gather_progress_dialog = nullptr;
    if (canceled) {
        // The thread's end closes it; the document keeps its paths.
        if (progress)
            progress->deleteLater();
        // The changed paths collected so far are not applied, and no save is offered.
        return;
    }
    if (progress) {
        progress->close();
        progress->deleteLater();
    }
    const std::shared_ptr<DocumentModel> model = documentModel();
    // Runs even when some files failed: the copied ones are pointed at their copies and the failed
    // ones, absent from this map, keep their old paths.
    model->inUndoGroup([&] {
        for (auto change = m_gather_changed_paths.cbegin(); change != m_gather_changed_paths.cend(); ++change)
            model->changeMediaFromURL(gatherFileURL(change.key()), gatherFileURL(change.value()));
    });
    if (m_gather_failed_paths.isEmpty()) {
        continueGatherMediaSaveDocument();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Gather Media Problems"),
                                tr("Some media items could not be copied."), QMessageBox::Ok, this);
    box->setWindowModality(Qt::WindowModal);
    // The slot takes no button, so it is tied to the box's finished signal: saving goes on however
    // the box is dismissed.
    box->open(this, SLOT(continueGatherMediaSaveDocument()));
    box->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::continueGatherMediaSaveDocument()
{
    // With nothing copied the document has not changed here, so no save is offered.
    if (!m_gather_changed_paths.isEmpty())
        saveAsWithDefaultPath(m_gather_folder);
    // The sender is the message box only after a warning; when gatherMediaNotifyFinished() calls
    // this directly, the cast gives null and there is nothing to delete.
    if (auto* box = qobject_cast<QMessageBox*>(sender()))
        box->deleteLater();
}
