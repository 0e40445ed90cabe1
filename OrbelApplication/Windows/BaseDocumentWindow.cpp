/*
 * Ties one document model to a main window and carries it through editing, saving and closing. A
 * change signal from the model marks the window modified; a successful save takes the new path,
 * then clears both the model's and the window's mark. Questions and the save dialog are opened
 * without blocking, so a close that needs a save is spread over several slots, with
 * m_close_after_save remembering that the window should close once the save succeeds. The
 * application is told when a close went through or was called off, so a quit that waits for this
 * window can go on or end.
 */
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelApplication/Storage/DocumentFileReplacement.h"
#include "OrbelApplication/Storage/SettingsKeys.h"
#include "OrbelApplication/Windows/KeyEventHandler.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

using Orbel::Application::BaseDocumentModel;
namespace SettingsKeys = Orbel::Application::SettingsKeys;

namespace {

// Qt's title placeholder: it shows as an asterisk while the window is modified and vanishes
// otherwise, so every title set here has to contain it.
const char* const ModifiedMarker = "[*]";

// Only ever counts up, so an opening order is not reused after a window closes; the first window
// gets 1.
quint64 s_windows_made = 0;

} // namespace

BaseDocumentWindow::BaseDocumentWindow(const QString& document_type_name, const QString& document_extension,
                                       const QString& document_content_root, QWidget* parent)
    : QMainWindow(parent)
    , m_document_type_name(document_type_name)
    , m_document_extension(document_extension)
    , m_document_content_root(document_content_root)
    , m_opening_order(++s_windows_made)
{
    // The window deletes itself once a close is accepted, so it must be made with new, and plain
    // pointers to it end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Untitled") + ModifiedMarker);
    m_key_handler = new KeyEventHandler(this);
    // Installed on the application object, so the handler is offered the events of every object in
    // the main thread, not just this window's.
    QCoreApplication::instance()->installEventFilter(m_key_handler);
    m_save_dialog = new QFileDialog(this, tr("Save Document"), QString(), QString());
    m_save_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_save_dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog reports the chosen file before its result on every desktop.
    m_save_dialog->setOption(QFileDialog::DontUseNativeDialog);
}

BaseDocumentWindow::~BaseDocumentWindow()
{
    setBaseDocumentModel(nullptr);
    // The save dialog is a child and outlives this destructor body; a finished signal from it must
    // not reach a window already partly destroyed.
    disconnect(m_save_dialog, &QDialog::finished, this, &BaseDocumentWindow::finishSaveFile);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(m_key_handler);
}

// Lets go of the old model completely before taking the new one; null only lets go. Setting the
// same model again also empties its undo list.
void BaseDocumentWindow::setBaseDocumentModel(const std::shared_ptr<BaseDocumentModel>& model)
{
    if (m_document_model) {
        m_document_model->endObserving();
        m_model_connection.disconnect();
        // Cleared after the connection is gone, so a change signal raised by the clearing cannot
        // mark this window modified.
        m_document_model->removeAllUndoItems();
    }
    m_document_model = model;
    if (m_document_model) {
        // The lambda holds a plain pointer to this window, so the connection has to be cut before
        // the window dies; the destructor does so by setting a null model.
        m_model_connection = m_document_model->changed.connect([this] { documentModelChanged(); });
        m_document_model->beginObserving();
    }
}

const std::shared_ptr<BaseDocumentModel>& BaseDocumentWindow::baseDocumentModel() const
{
    return m_document_model;
}

// With null, the application's manager, if there is one, is installed in this window instead.
void BaseDocumentWindow::attachActionManager(BaseActionManager* manager)
{
    m_action_manager = manager;
    if (BaseActionManager* shown = actionManager())
        shown->installInWindow(this);
}

// The window's own manager goes before the application's. Callers must expect null, which is the
// result without either.
BaseActionManager* BaseDocumentWindow::actionManager() const
{
    if (m_action_manager)
        return m_action_manager;
    BaseApplication* application = baseApplication();
    return application ? application->actionManager() : nullptr;
}

BaseApplication* BaseDocumentWindow::baseApplication() const
{
    return qobject_cast<BaseApplication*>(QCoreApplication::instance());
}

QString BaseDocumentWindow::filePath() const
{
    return m_file_path;
}

QString BaseDocumentWindow::documentTypeName() const
{
    return m_document_type_name;
}

QString BaseDocumentWindow::documentExtension() const
{
    return m_document_extension;
}

QString BaseDocumentWindow::documentContentRoot() const
{
    return m_document_content_root;
}

QString BaseDocumentWindow::defaultSavePath() const
{
    return m_default_save_path;
}

quint64 BaseDocumentWindow::openingOrder() const
{
    return m_opening_order;
}

QFileDialog* BaseDocumentWindow::saveDialog() const
{
    return m_save_dialog;
}

void BaseDocumentWindow::setFilePath(const QString& path)
{
    m_file_path = path;
    // The title ends at the first dot: report.v2.doc is shown as "report", while Save As still
    // proposes the full file name.
    setWindowTitle(QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0) + ModifiedMarker);
}

QString BaseDocumentWindow::windowName() const
{
    return windowTitle().remove(QLatin1String(ModifiedMarker));
}

void BaseDocumentWindow::documentModelChanged()
{
    setWindowModified(true);
}

// Hands the current path to the model, so after a save setFilePath has to run first.
void BaseDocumentWindow::cleanDocument()
{
    if (m_document_model)
        m_document_model->resetHasDocumentChanged(filePath());
    setWindowModified(false);
}

// Without a model the result is an archive made from the content root's name alone.
QString BaseDocumentWindow::documentContent() const
{
    using namespace Orbel::Foundation;
    const auto root = boost::shared_ptr<Archiver>(new Archiver(makeString(m_document_content_root)));
    if (m_document_model) {
        String typeName;
        m_document_model->archive(root, typeName);
    }
    return getQString(root->string());
}

void BaseDocumentWindow::setDocumentContent(const QString& content)
{
    using namespace Orbel::Foundation;
    if (!m_document_model)
        return;
    const Unarchiver unarchiver(makeData(content.toUtf8()));
    m_document_model->unarchive(unarchiver.root());
}

void BaseDocumentWindow::undo()
{
    if (m_document_model)
        m_document_model->undo();
}

void BaseDocumentWindow::redo()
{
    if (m_document_model)
        m_document_model->redo();
}

// These do nothing here, and adjustActions below does not enable their actions itself.
void BaseDocumentWindow::print() {}
void BaseDocumentWindow::pageSetup() {}
void BaseDocumentWindow::cut() {}
void BaseDocumentWindow::copy() {}
void BaseDocumentWindow::paste() {}
void BaseDocumentWindow::clear() {}
void BaseDocumentWindow::selectAll() {}

void BaseDocumentWindow::zoomWindow()
{
    // Zoom goes back and forth between the whole screen and the size the window had before.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BaseDocumentWindow::minimizeWindow()
{
    showMinimized();
}

void BaseDocumentWindow::adjustActions()
{
    if (BaseActionManager* manager = actionManager())
        adjustActions(manager);
}

void BaseDocumentWindow::adjustActions(BaseActionManager* manager)
{
    // The application goes first, so what the window enables below stands over its choices. The
    // window only switches actions on, never off.
    if (BaseApplication* application = baseApplication())
        application->adjustActions(manager);
    manager->setActionEnabled("close", true);
    const bool changed = m_document_model && m_document_model->hasDocumentChanged();
    if (changed)
        manager->setActionEnabled("save", true);
    manager->setActionEnabled("saveAs", true);
    // Only a saved version there is can be gone back to.
    if (changed && !filePath().isEmpty() && QFileInfo(filePath()).isFile())
        manager->setActionEnabled("revertToSaved", true);
    if (m_document_model && m_document_model->canUndo())
        manager->setActionEnabled("undo", true);
    if (m_document_model && m_document_model->canRedo())
        manager->setActionEnabled("redo", true);
    manager->setActionEnabled("zoomWindow", true);
    manager->setActionEnabled("minimizeWindow", true);
}

// Works only as a slot of the action manager: sender() is null in a direct call, and the cast
// rejects any other sender, so nothing is adjusted then.
void BaseDocumentWindow::aboutToShowMenu(QMenu*)
{
    if (auto* manager = qobject_cast<BaseActionManager*>(sender()))
        adjustActions(manager);
}

// True means the key was used up here. An undo or redo key whose action is disabled or missing
// gives false, so the event can go on to its usual target.
bool BaseDocumentWindow::filterKeyEvent(QKeyEvent* event)
{
    BaseActionManager* manager = actionManager();
    // Reads the enabled state as it was last set; it is not worked out anew for the key press.
    const auto enabled = [manager](const char* name) {
        QAction* action = manager ? manager->action(QLatin1String(name)) : nullptr;
        return action && action->isEnabled();
    };
    const char* context = nullptr;
    try {
        if (event->matches(QKeySequence::Undo) && enabled("undo")) {
            context = "BaseDocumentWindow::filterKeyEvent/undo";
            undo();
            return true;
        }
        if (event->matches(QKeySequence::Redo) && enabled("redo")) {
            context = "BaseDocumentWindow::filterKeyEvent/redo";
            redo();
            return true;
        }
    } catch (...) {
        // An exception thrown by undo or redo ends here instead of travelling through Qt's event
        // handling, and the key counts as not handled.
        Orbel::Foundation::ExceptionManager::instance().logStandardException(context);
    }
    return false;
}

// Without a path this becomes a Save As, whose dialog finishes the save, and a pending close,
// later in finishSaveFile.
void BaseDocumentWindow::save()
{
    if (filePath().isEmpty()) {
        saveAs();
        return;
    }
    // A window marked modified is saved even when the model's flag missed the change: views that edit
    // with undo paused, or inside a bracket still open, mark the window themselves.
    if (!m_document_model || (!m_document_model->hasDocumentChanged() && !isWindowModified()))
        return;
    const bool saved = saveFile(filePath());
    // A question about a change on disk finishes the save, and the close, with its answer.
    if (m_close_after_save && m_changed_file_path.isEmpty()) {
        // Dropped after a failed save too, so that a later ordinary save does not close the window
        // by surprise.
        m_close_after_save = false;
        if (saved)
            close();
    }
}

void BaseDocumentWindow::saveAs()
{
    const QString start = m_default_save_path.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : m_default_save_path;
    QSettings settings;
    settings.beginGroup(SettingsKeys::Paths);
    // The default save path, or else the Documents folder, counts only until a Save As has stored
    // a folder of its own.
    const QString folder = settings.value(SettingsKeys::LastSave, start).toString();
    settings.endGroup();
    saveAsWithDefaultPath(folder);
}

void BaseDocumentWindow::saveAsWithDefaultPath(const QString& folder)
{
    QString proposed = QFileInfo(filePath()).fileName();
    // A new document is proposed as "Untitled" plus the extension. arg fills the lowest-numbered
    // marker first, so %2 takes the name and %3 the extension.
    if (proposed.isEmpty())
        proposed = QStringLiteral("%2.%3").arg(windowName(), documentExtension());
    m_save_dialog->setDefaultSuffix(documentExtension());
    m_save_dialog->setNameFilter(QStringLiteral("%1 (*.%2)").arg(documentTypeName(), documentExtension()));
    m_save_dialog->setDirectory(folder);
    m_save_dialog->selectFile(proposed);
    m_save_dialog->setOption(QFileDialog::HideNameFilterDetails);
    // The same dialog serves every Save As; without the unique connection a second one would run
    // finishSaveFile twice.
    connect(m_save_dialog, &QDialog::finished, this, &BaseDocumentWindow::finishSaveFile, Qt::UniqueConnection);
    m_save_dialog->setWindowModality(Qt::WindowModal);
    // Returns at once. An accepted dialog first calls saveFileSelected with the file and then
    // finishSaveFile with the result; a cancelled one calls finishSaveFile alone.
    m_save_dialog->open(this, SLOT(saveFileSelected(QString)));
    m_save_dialog->setFocus();
}

void BaseDocumentWindow::saveFileSelected(const QString& file)
{
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    // The document's extension replaces whatever suffix was chosen: with the extension "doc",
    // notes.txt becomes notes.doc.
    const QString target =
        chosen.dir().filePath(QStringLiteral("%1.%2").arg(chosen.completeBaseName(), documentExtension()));
    QSettings settings;
    settings.beginGroup(SettingsKeys::Paths);
    // Stored before the save is tried, so the folder is remembered even when writing fails.
    settings.setValue(SettingsKeys::LastSave, chosen.absolutePath());
    settings.endGroup();
    // The dialog asked about the name chosen, not about the one the suffix made of it.
    if (QFileInfo(target).absoluteFilePath() != chosen.absoluteFilePath() && QFileInfo::exists(target)) {
        // Also serves as the sign for finishSaveFile, which runs right after this slot, that the
        // save is still waiting for an answer.
        m_pending_save_path = target;
        auto* question =
            new QMessageBox(QMessageBox::Warning, tr("Replace Document"),
                            tr("\"%1\" already exists.").arg(QFileInfo(target).fileName()), QMessageBox::Cancel, this);
        question->setInformativeText(tr("Do you want to replace it?"));
        question->addButton(tr("Replace"), QMessageBox::AcceptRole);
        question->setDefaultButton(QMessageBox::Cancel);
        question->setEscapeButton(QMessageBox::Cancel);
        question->setWindowModality(Qt::WindowModal);
        question->open(this, SLOT(finishOverwriteQuestion(int)));
        return;
    }
    saveFile(target);
}

void BaseDocumentWindow::finishOverwriteQuestion(int button)
{
    // The sender is the question box, so this slot must not be called directly. It is still
    // sending its signal, hence the delayed deletion.
    sender()->deleteLater();
    const QString target = m_pending_save_path;
    // Emptied before saving, so that a later Save As is not taken for one still waiting for this
    // answer.
    m_pending_save_path.clear();
    // The added Replace button reports its role's index, never Cancel's value.
    const bool replace = button != QMessageBox::Cancel;
    const bool saved = replace && saveFile(target);
    if (!replace && baseApplication())
        baseApplication()->documentCloseCanceled();
    if (saved && m_close_after_save)
        close();
    m_close_after_save = false;
}

// Result 0 means the dialog was cancelled. Otherwise saveFileSelected has already tried to save,
// and an unchanged model is the sign that it succeeded, since only then may a waiting close go
// ahead.
void BaseDocumentWindow::finishSaveFile(int result)
{
    // A Save As waiting for the overwrite question finishes with the answer.
    if (result != 0 && !m_pending_save_path.isEmpty())
        return;
    if (result == 0) {
        if (BaseApplication* application = baseApplication())
            application->documentCloseCanceled();
    } else if (m_close_after_save && m_document_model && !m_document_model->hasDocumentChanged()) {
        close();
    }
    m_close_after_save = false;
}

// True only when the file was written. False covers both a failure, already reported to the user,
// and a file changed on disk, where a question has been opened and the answer decides.
bool BaseDocumentWindow::saveFile(const QString& path)
{
    if (!m_saving_over_change && fileChangedOnDisk(path)) {
        askAboutChangedFile(path);
        return false;
    }
    // The log notes the temporary file before its rename: a crash after the rename then never replays
    // the saved edits onto the saved file, and one before it leaves a temporary the next start removes.
    const auto model = m_document_model;
    // An empty reason means success. The callback keeps its own shared pointer to the model, so
    // the model stays alive throughout the replacement.
    const QString reason = Orbel::Application::replaceDocumentFile(
        path, documentContent().toUtf8(),
        [model](const QString& temporary, const Kinemora::Platform::FileIdentity& identity) {
            if (model)
                model->noteSaveTemporary(temporary, identity);
        });
    if (!reason.isEmpty()) {
        saveFailed(path, reason);
        return false;
    }
    // Reached only after the file is in place, so a failed save keeps the old path and the
    // modified mark. The path comes before cleanDocument, which passes it to the model.
    setFilePath(path);
    cleanDocument();
    if (BaseApplication* application = baseApplication())
        application->noteNewRecentDocument(path);
    return true;
}

void BaseDocumentWindow::saveFailed(const QString& path, const QString& reason)
{
    // The window stays open and modified; a quit waiting for this window ends.
    m_close_after_save = false;
    if (BaseApplication* application = baseApplication())
        application->documentCloseCanceled();
    auto* warning = new QMessageBox(
        QMessageBox::Warning, tr("Unable to Save Document"),
        tr("The document could not be saved as \"%1\".").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok, this);
    warning->setInformativeText(reason);
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->setWindowModality(Qt::WindowModal);
    // Does not wait for the user: the caller goes on while the warning is still open, and the box
    // deletes itself when closed.
    warning->open();
}

// A changed document takes two passes: the first refuses the close and asks, then
// finishConfirmClose or the finished save calls close() again, and the second pass finds the model
// unchanged and accepts.
void BaseDocumentWindow::closeEvent(QCloseEvent* event)
{
    if (!m_document_model || !m_document_model->hasDocumentChanged()) {
        event->accept();
        // Qt would hide the window only after this handler returns; hiding it here takes it off
        // the screen before the application is told.
        hide();
        if (BaseApplication* application = baseApplication())
            application->documentCloseAccepted();
        return;
    }
    // Refused for now, because the question below is answered only after this handler has
    // returned.
    event->ignore();
    auto* question = new QMessageBox(QMessageBox::Warning, tr("Document Modified"),
                                     tr("The document has been modified.") + QLatin1Char('\n')
                                         + tr("Do you want to save your changes?"),
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question->setDefaultButton(QMessageBox::Save);
    question->button(QMessageBox::Discard)->setShortcut(QKeySequence(tr("Ctrl+D")));
    question->setEscapeButton(QMessageBox::Cancel);
    question->setWindowModality(Qt::WindowModal);
    question->open(this, SLOT(finishConfirmClose(int)));
    question->setFocus();
}

void BaseDocumentWindow::finishConfirmClose(int button)
{
    sender()->deleteLater();
    if (button == QMessageBox::Discard) {
        // Clears the model's changed flag without saving; otherwise close() would come back to
        // closeEvent and ask the same question again.
        cleanDocument();
        close();
    } else if (button == QMessageBox::Save) {
        // Set before save(), which may finish at once and reads it, or may open the Save As
        // dialog, whose slots read it later.
        m_close_after_save = true;
        save();
    } else if (BaseApplication* application = baseApplication()) {
        application->documentCloseCanceled();
    }
}
