/*
 * Connects the observer's group and change signals to a depth counter, so that nested edits end in
 * one announcement. When the depth returns to 0, endChanges finishes the edit in the recovery log,
 * syncs the log and then calls documentDidChange if a change was flagged. undo and redo put a
 * bracket of their own around the observer's work. resetHasDocumentChanged replaces the log and
 * its recorder together, and the constructor uses it to start the first log.
 */
#include "OrbelApplication/Documents/BaseDocumentModel.h"

#include "OrbelApplication/Recovery/RecoveryLogFile.h"
#include "OrbelApplication/Recovery/RecoveryLogFormat.h"
#include "OrbelApplication/Recovery/RecoveryLogProblems.h"
#include "OrbelApplication/Recovery/TextStreamRecorder.h"
#include "OrbelApplication/Storage/DataLocation.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Observer.h"

#include "Platform/Files/FileContentHash.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

namespace Orbel::Application {

BaseDocumentModel::BaseDocumentModel()
    : m_observer(std::make_shared<Foundation::Observer>())
    , m_change_depth(0)
    , m_change_flagged(false)
    , m_has_document_changed(false)
    , m_uuid(QUuid::createUuid())
    , m_recovery_log_problems(std::make_shared<RecoveryLogProblems>())
{
    // The lambdas hold a bare this, which is why the destructor disconnects them before it takes
    // the rest apart.
    m_begin_changes_connection = m_observer->beginUndoGroupSignal().connect([this] { beginChanges(); });
    m_flag_change_connection = m_observer->changeSignal().connect([this] { flagDocumentModelChange(); });
    m_end_changes_connection = m_observer->endUndoGroupSignal().connect([this] { endChanges(); });
    // Comes last because the log's path is built from m_uuid. The empty path stands for a document
    // with no file yet.
    resetHasDocumentChanged(QString());
}

// Recording and signals are stopped first, so that nothing reaches the model or its log while they
// are being taken down. The recorder leaves the observer before the log file is removed.
BaseDocumentModel::~BaseDocumentModel()
{
    disableUndo();
    m_begin_changes_connection.disconnect();
    m_flag_change_connection.disconnect();
    m_end_changes_connection.disconnect();
    if (m_recovery_log_recorder)
        m_observer->removeRecorder(m_recovery_log_recorder);
    // A document closed normally leaves no log behind.
    if (m_recovery_log_file)
        m_recovery_log_file->remove();
}

bool BaseDocumentModel::isEmpty() const
{
    return false;
}

// Called by endChanges once per outermost bracket with a change. An override that does not call
// this version suppresses the changed signal.
void BaseDocumentModel::documentDidChange()
{
    changed();
}

void BaseDocumentModel::beginUndoGroup()
{
    m_observer->beginUndoGroup();
}

void BaseDocumentModel::endUndoGroup()
{
    m_observer->endUndoGroup();
}

void BaseDocumentModel::addUndoGroupItem(const std::shared_ptr<Foundation::UndoGroupItem>& item)
{
    m_observer->addUndoGroupItem(item);
}

void BaseDocumentModel::disableUndo()
{
    m_observer->disableUndoRegistration();
}

void BaseDocumentModel::enableUndo()
{
    m_observer->enableUndoRegistration();
}

void BaseDocumentModel::undoNestedGroup()
{
    m_observer->undoNestedGroup();
}

void BaseDocumentModel::removeAllUndoItems()
{
    m_observer->removeAllUndoItems();
}

// The outer bracket keeps the depth above 0 while the observer works: a group opened inside takes
// it from 1 to 2 and back to 1, and only the last endChanges reaches 0 and announces. The catch
// restores the depth if the observer throws; otherwise no later bracket would ever be outermost.
void BaseDocumentModel::undo()
{
    beginChanges();
    try {
        m_observer->undo();
    } catch (...) {
        endChanges();
        throw;
    }
    endChanges();
}

void BaseDocumentModel::redo()
{
    beginChanges();
    try {
        m_observer->redo();
    } catch (...) {
        endChanges();
        throw;
    }
    endChanges();
}

bool BaseDocumentModel::canUndo() const
{
    return m_observer->canUndo();
}

bool BaseDocumentModel::canRedo() const
{
    return m_observer->canRedo();
}

bool BaseDocumentModel::isUndoing() const
{
    return m_observer->isUndoing();
}

bool BaseDocumentModel::isRedoing() const
{
    return m_observer->isRedoing();
}

// shared_from_this needs an existing shared owner, so this cannot be called from a constructor.
void BaseDocumentModel::beginObserving()
{
    m_observer->beginObserving(shared_from_this());
}

void BaseDocumentModel::endObserving()
{
    m_observer->endObserving(this);
}

void BaseDocumentModel::beginChanges()
{
    // Only the outermost bracket clears the flag; clearing it in a nested one would lose a change
    // flagged earlier in the outer one.
    if (m_change_depth == 0)
        m_change_flagged = false;
    ++m_change_depth;
}

void BaseDocumentModel::flagDocumentModelChange()
{
    m_change_flagged = true;
}

void BaseDocumentModel::endChanges()
{
    // An end without a begin is ignored; the unsigned depth would otherwise wrap to its largest
    // value.
    if (m_change_depth == 0)
        return;
    if (--m_change_depth != 0)
        return;
    // The records of the whole bracket become durable together, closed by the mark of a whole edit.
    if (m_recovery_log_recorder)
        m_recovery_log_recorder->endEdit();
    if (m_recovery_log_file)
        m_recovery_log_file->sync();
    if (m_change_flagged) {
        // Set before the announcement, so listeners that ask hasDocumentChanged() already get
        // true.
        m_has_document_changed = true;
        documentDidChange();
    }
}

bool BaseDocumentModel::hasDocumentChanged() const
{
    return m_has_document_changed;
}

void BaseDocumentModel::resetHasDocumentChanged(const QString& path)
{
    m_has_document_changed = false;
    if (m_recovery_log_recorder) {
        m_observer->removeRecorder(m_recovery_log_recorder);
        m_recovery_log_recorder.reset();
    }
    m_file_identity = path.isEmpty() ? std::nullopt : Kinemora::Platform::fileIdentity(path);
    // The content, for a file whose identity moves while its bytes stay (a touch, a copy and back).
    const QByteArray content_hash =
        path.isEmpty() ? QByteArray() : Kinemora::Platform::fileContentHash(path).value_or(QByteArray());
    // The new log takes the same path as the one still held in m_recovery_log_file, so the old
    // object is kept until the outcome is known. A null result means that no log could be made.
    std::shared_ptr<RecoveryLogFile> log = RecoveryLogFile::create(
        recoveryLogPath(), recoveryLogHeader(QCoreApplication::applicationName(), path, m_file_identity, content_hash),
        m_recovery_log_problems);
    // Without a new log the old one must go: its records belong to a state the document has left.
    if (!log && m_recovery_log_file)
        m_recovery_log_file->remove();
    // Closing the previous file releases the lock on what is no longer the log's name.
    m_recovery_log_file = std::move(log);
    m_recovery_log_recorder = std::make_shared<TextStreamRecorder>(m_recovery_log_file);
    m_observer->addRecorder(m_recovery_log_recorder);
}

const std::optional<Kinemora::Platform::FileIdentity>& BaseDocumentModel::fileIdentity() const
{
    return m_file_identity;
}

// The mark is synced at once instead of waiting for endChanges, since it has to be on disk before
// the rename it describes. Without a log it does nothing.
void BaseDocumentModel::noteSaveTemporary(const QString& temporary, const Kinemora::Platform::FileIdentity& identity)
{
    if (!m_recovery_log_file)
        return;
    m_recovery_log_file->append(recoveryLogSaveMark(temporary, identity));
    m_recovery_log_file->sync();
}

const QUuid& BaseDocumentModel::uuid() const
{
    return m_uuid;
}

// QUuid::toString() includes the braces, so the file name has the form "{...}.rlf".
QString BaseDocumentModel::recoveryLogPath() const
{
    return QDir(dataLocation()).filePath(QStringLiteral("%1.rlf").arg(m_uuid.toString()));
}

void BaseDocumentModel::archiveVersionInfo(const boost::shared_ptr<Foundation::ArchiverNode>& node,
                                           unsigned int current_version, unsigned int read_version,
                                           unsigned int write_version)
{
    DoThrowCheck(node);
    node->attributes[L"current-version"] = Foundation::makeString(QString::number(current_version));
    node->attributes[L"read-version"] = Foundation::makeString(QString::number(read_version));
    node->attributes[L"write-version"] = Foundation::makeString(QString::number(write_version));
}

} // namespace Orbel::Application
