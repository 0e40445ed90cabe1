// How a document window meets a file changed behind it: the question before a save would overwrite
// another version, and Revert to Saved, which reads the saved file again in the window's place.
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Documents/BaseDocumentModel.h"

#include "Platform/Files/FileIdentity.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The role of the button the user clicked in the message box that sent the answer.
QMessageBox::ButtonRole answeredRole(QObject* sender)
{
    // An answer that did not come from a message box, or one with no clicked button, counts as a
    // refusal, so nothing is overwritten or reverted by default.
    auto* box = qobject_cast<QMessageBox*>(sender);
    if (!box)
        return QMessageBox::RejectRole;
    // The box is still emitting the signal being handled, so its deletion waits for the event loop
    // and its buttons can still be read below.
    box->deleteLater();
    return box->clickedButton() ? box->buttonRole(box->clickedButton()) : QMessageBox::RejectRole;
}

} // namespace

bool BaseDocumentWindow::fileChangedOnDisk(const QString& path) const
{
    // Absolute paths are compared, so a relative spelling of the window's own path still matches,
    // while a Save As to a different path gives false here.
    if (!m_document_model || path.isEmpty()
        || QFileInfo(path).absoluteFilePath() != QFileInfo(filePath()).absoluteFilePath())
        return false;
    const auto& known = m_document_model->fileIdentity();
    const auto current = Kinemora::Platform::fileIdentity(path);
    // A file that is gone, or one never known, has no other version to lose.
    return known && current && *known != *current;
}

void BaseDocumentWindow::askAboutChangedFile(const QString& path)
{
    // The question does not block: open() returns at once, and the path waits here until
    // finishChangedFileQuestion() picks it up.
    m_changed_file_path = path;
    auto* question = new QMessageBox(
        QMessageBox::Warning, tr("Document Changed"),
        tr("The document \"%1\" has been changed by another application.").arg(QFileInfo(path).fileName()),
        QMessageBox::Cancel, this);
    question->setInformativeText(tr("Do you want to save anyway?"));
    question->addButton(tr("Save Anyway"), QMessageBox::AcceptRole);
    question->addButton(tr("Revert"), QMessageBox::DestructiveRole);
    question->setDefaultButton(QMessageBox::Cancel);
    question->setEscapeButton(QMessageBox::Cancel);
    question->setWindowModality(Qt::WindowModal);
    question->open(this, SLOT(finishChangedFileQuestion(int)));
}

void BaseDocumentWindow::finishChangedFileQuestion(int)
{
    // The slot's int is ignored because the custom buttons have no standard button value; their
    // roles tell Save Anyway from Revert.
    const QMessageBox::ButtonRole role = answeredRole(sender());
    const QString path = m_changed_file_path;
    m_changed_file_path.clear();
    if (role == QMessageBox::AcceptRole) {
        // The flag is up only during this one call, so a later save asks again if the file has
        // changed once more.
        m_saving_over_change = true;
        const bool saved = saveFile(path);
        m_saving_over_change = false;
        // A failed save leaves the window open even when a close was waiting for it; the wish to
        // close is dropped either way.
        if (saved && m_close_after_save)
            close();
        m_close_after_save = false;
        return;
    }
    // Cancel and Revert both end a close that was waiting for this save, and the application is
    // told so before any revert begins.
    m_close_after_save = false;
    if (BaseApplication* application = baseApplication())
        application->documentCloseCanceled();
    if (role == QMessageBox::DestructiveRole)
        revertFromFile();
}

void BaseDocumentWindow::revertToSaved()
{
    // Without unsaved changes, or without a file to read back, there is nothing to revert and no
    // question appears.
    if (!m_document_model || !m_document_model->hasDocumentChanged() || !QFileInfo(filePath()).isFile())
        return;
    auto* question =
        new QMessageBox(QMessageBox::Warning, tr("Revert to Saved"),
                        tr("Do you want to revert to the most recently saved version of the document \"%1\"?")
                            .arg(QFileInfo(filePath()).fileName()),
                        QMessageBox::Cancel, this);
    question->setInformativeText(tr("Your current changes will be lost."));
    question->addButton(tr("Revert"), QMessageBox::DestructiveRole);
    question->setDefaultButton(QMessageBox::Cancel);
    question->setEscapeButton(QMessageBox::Cancel);
    question->setWindowModality(Qt::WindowModal);
    question->open(this, SLOT(finishRevertQuestion(int)));
}

void BaseDocumentWindow::finishRevertQuestion(int)
{
    if (answeredRole(sender()) == QMessageBox::DestructiveRole)
        revertFromFile();
}

void BaseDocumentWindow::revertFromFile()
{
    BaseApplication* application = baseApplication();
    const QString path = filePath();
    if (!application || !QFileInfo(path).isFile())
        return;
    // The windows are listed before opening, so that the one openFile() adds can be recognised as
    // missing from this list.
    const QList<BaseDocumentWindow*> before = application->baseDocumentWindows();
    // The file opens before this window gives anything up: on failure the window stays with its
    // unsaved changes.
    if (!application->openFile(path))
        return;
    for (BaseDocumentWindow* window : application->baseDocumentWindows()) {
        if (!before.contains(window))
            window->setGeometry(geometry());
    }
    // Marking the document clean must come before close(), which would otherwise ask about the
    // very changes the user chose to discard.
    cleanDocument();
    close();
}
