#pragma once
// The base of every document's data object: an identity, an undo stack over the model's whole object
// graph, the change bracket that announces each outermost change once, and the document's recovery log.
// The model's observer opens a group around every change; the bracket counts the groups and emits
// changed when the outermost one closes after a change. Each change is written to the recovery log as
// it is recorded, and the log is synced when the outermost group closes, after the mark of a whole edit.
// The log starts with the model, starts again whenever the document becomes clean (naming the version of
// the file it starts from), and is removed with the model.
// Archiving, unarchiving and the object specifier are the subclass's. Must be owned by a shared pointer
// to observe itself (beginObserving); endObserving comes before destruction.
// Thread contract: main thread only.
#include <memory>
#include <optional>

#include <QString>
#include <QUuid>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "Platform/Files/FileIdentity.h"

namespace Orbel::Foundation {
class Observer;
class UndoGroupItem;
} // namespace Orbel::Foundation

namespace Orbel::Application {

class RecoveryLogFile;
class RecoveryLogProblems;
class TextStreamRecorder;

class BaseDocumentModel : public Foundation::Unarchivable,
                          public Foundation::Archivable,
                          public Foundation::Observable {
public:
    BaseDocumentModel();
    ~BaseDocumentModel() override;
    BaseDocumentModel(const BaseDocumentModel&) = delete;
    BaseDocumentModel& operator=(const BaseDocumentModel&) = delete;

    // Whether the document holds nothing; false here.
    virtual bool isEmpty() const;
    // Emits changed.
    virtual void documentDidChange();

    // Forwarded to the observer.
    void beginUndoGroup();
    void endUndoGroup();
    void addUndoGroupItem(const std::shared_ptr<Foundation::UndoGroupItem>& item);
    // Nest as a count; while disabled nothing is recorded, logged or announced outside an open bracket.
    void disableUndo();
    void enableUndo();
    void undoNestedGroup();
    void removeAllUndoItems();

    // Each inside one bracket of the model's own, so each announces at most one change.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // Whether the undo stack is performing an undo or a redo now.
    bool isUndoing() const;
    bool isRedoing() const;

    // The observer follows the model and everything reachable through its to-one and to-many keys.
    void beginObserving();
    void endObserving();

    // The change bracket, connected to the observer's group and change signals.
    void beginChanges();
    void flagDocumentModelChange();
    void endChanges();

    // Whether a bracket with a change closed since the last resetHasDocumentChanged.
    bool hasDocumentChanged() const;
    // Clears the flag and starts the recovery log afresh for the document file at the path (empty for a
    // document without a file). The new log replaces the previous one in one step.
    void resetHasDocumentChanged(const QString& path);
    // The version of the document file at the last resetHasDocumentChanged; nothing without a file.
    const std::optional<Kinemora::Platform::FileIdentity>& fileIdentity() const;
    // Notes in the recovery log, durably, the temporary file a save is about to rename over the document.
    void noteSaveTemporary(const QString& temporary, const Kinemora::Platform::FileIdentity& identity);

    const QUuid& uuid() const;
    // "<data folder>/<identity>.rlf"; the same for the whole life of the model.
    QString recoveryLogPath() const;

    // Sets "current-version", "read-version" and "write-version" on the node, in decimal.
    static void archiveVersionInfo(const boost::shared_ptr<Foundation::ArchiverNode>& node,
                                   unsigned int current_version, unsigned int read_version, unsigned int write_version);

    boost::signals2::signal<void()> changed;

private:
    std::shared_ptr<Foundation::Observer> m_observer;
    boost::signals2::scoped_connection m_begin_changes_connection;
    boost::signals2::scoped_connection m_flag_change_connection;
    boost::signals2::scoped_connection m_end_changes_connection;
    unsigned int m_change_depth;
    bool m_change_flagged;
    bool m_has_document_changed;
    const QUuid m_uuid;
    std::optional<Kinemora::Platform::FileIdentity> m_file_identity;
    // Shared by the document's successive logs, so a failure is reported once per document.
    std::shared_ptr<RecoveryLogProblems> m_recovery_log_problems;
    std::shared_ptr<RecoveryLogFile> m_recovery_log_file;
    std::shared_ptr<TextStreamRecorder> m_recovery_log_recorder;
};

} // namespace Orbel::Application
