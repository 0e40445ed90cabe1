// How BaseApplication brings documents back after a crash: the recovery check at start-up and the replay
// of a recovery log into a new window.
#include "OrbelApplication/Application/BaseApplication.h"

#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelApplication/Recovery/CheckRecoveryFile.h"
#include "OrbelApplication/Recovery/EvaluateObjectSpecifier.h"
#include "OrbelApplication/Recovery/RecoverFilesDialog.h"
#include "OrbelApplication/Recovery/RecoveryLogElements.h"
#include "OrbelApplication/Recovery/RecoveryLogPlan.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/PropertiesManager.h"
#include "OrbelFoundation/Unarchiver.h"
#include "OrbelFoundation/UnarchiverManager.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// Checks that mention NULL call DoThrowAt directly: passed through DoThrowCheck, NULL would be
// expanded in the check text.

using namespace Orbel::Application;
using Orbel::Foundation::Observable;

namespace {

// A log whose replay failed keeps this name beside the logs, out of their pattern: kept, not offered again.
const QString failedLogSuffix = QStringLiteral(".failed");

QString childText(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name).text();
}

// The object a record's value element holds, made by the type registry: null for a value element
// without a type (a change to nothing) and for a type nobody registered.
std::shared_ptr<Observable> recreatedObject(const QDomElement& value_element)
{
    if (!value_element.hasAttribute(QStringLiteral("type")))
        return nullptr;
    return Orbel::Foundation::stdOwner<Observable>(Orbel::Foundation::UnarchiverManager::instance().unarchiveObject(
        Orbel::Foundation::makeUnarchiverNode(value_element)));
}

// Only a value element without a type means no object; any other must give one.
std::shared_ptr<Observable> requiredObject(const QDomElement& value_element, bool null_allowed)
{
    const std::shared_ptr<Observable> value = recreatedObject(value_element);
    if (null_allowed && !value_element.hasAttribute(QStringLiteral("type")))
        return value;
    // clang-format off
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, value != NULL);
    // clang-format on
    return value;
}

// An index that is not a number counts as 0.
int recordIndex(const QDomElement& record)
{
    return childText(record, QStringLiteral("index")).toInt();
}

// While the source document loads, undo registration is off and the model's graph is not observed;
// afterwards the observer follows the loaded graph. Also when the load throws.
class SourceLoading {
public:
    explicit SourceLoading(BaseDocumentModel& model)
        : m_model(model)
    {
        m_model.disableUndo();
        m_model.endObserving();
    }
    ~SourceLoading()
    {
        m_model.beginObserving();
        m_model.enableUndo();
    }
    SourceLoading(const SourceLoading&) = delete;
    SourceLoading& operator=(const SourceLoading&) = delete;

private:
    BaseDocumentModel& m_model;
};

// An undo group around the records of one edit; closed also when a record throws.
class EditGroup {
public:
    explicit EditGroup(BaseDocumentModel& model)
        : m_model(model)
    {
        m_model.beginUndoGroup();
    }
    ~EditGroup() { m_model.endUndoGroup(); }
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

private:
    BaseDocumentModel& m_model;
};

void applyRecord(const std::shared_ptr<BaseDocumentModel>& model, const QDomElement& record)
{
    const QString tag = record.tagName();
    const Orbel::Foundation::String key = Orbel::Foundation::makeString(childText(record, QStringLiteral("key")));
    const std::shared_ptr<Observable> target =
        evaluateObjectSpecifier(model, childText(record, QStringLiteral("object")));
    const QDomElement value_element = record.firstChildElement(QStringLiteral("value"));
    if (tag == QLatin1String("set")) {
        // A value the log could not write is not set as nothing.
        DoThrowCheck(!value_element.isNull());
        target->setValueForKey(
            Orbel::Foundation::unarchiverNodeToAny(Orbel::Foundation::makeUnarchiverNode(value_element)), key);
    } else if (tag == QLatin1String("change")) {
        target->setObjectForKey(requiredObject(value_element, true), key);
    } else if (tag == QLatin1String("insert")) {
        const int index = recordIndex(record);
        DoThrowCheck(index >= 0 && static_cast<unsigned int>(index) <= target->countOfObjects(key));
        target->insertObjectAtIndex(requiredObject(value_element, false), static_cast<unsigned int>(index), key);
    } else {
        const int index = recordIndex(record);
        DoThrowCheck(index >= 0 && static_cast<unsigned int>(index) < target->countOfObjects(key));
        target->removeObjectAtIndex(static_cast<unsigned int>(index), key);
    }
}

} // namespace

void BaseApplication::checkForRecoveryFiles(int version, const QString& application_name)
{
    QSet<QString> open_logs;
    for (BaseDocumentWindow* window : baseDocumentWindows()) {
        if (const auto model = window->baseDocumentModel())
            open_logs.insert(model->uuid().toString());
    }
    // A log that a crash stopped before it got its name holds nothing the named log does not.
    for (const QFileInfo& unnamed :
         QDir(dataLocation()).entryInfoList({QStringLiteral("*.rlf.new")}, QDir::Files | QDir::Hidden)) {
        if (!isRecoveryLogInUse(unnamed.absoluteFilePath()))
            QFile::remove(unnamed.absoluteFilePath());
    }
    QStringList candidates;
    const QFileInfoList entries =
        QDir(dataLocation())
            .entryInfoList({QStringLiteral("*.rlf")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (open_logs.contains(entry.completeBaseName()) || isRecoveryLogInUse(path))
            continue;
        removeStaleSaveTemporaries(path, version, application_name);
        if (CheckRecoveryFile(path, version, application_name))
            candidates.append(path);
        else
            QFile::remove(path);
    }
    if (candidates.isEmpty())
        return;
    RecoverFilesDialog dialog(candidates, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList selected = dialog.selectedFiles();
    for (const QString& path : candidates) {
        if (!selected.contains(path)) {
            QFile::remove(path);
            continue;
        }
        // A log refused for its source document keeps its name, so that it is offered again: the file may
        // be back as it was (a disk mounted again, a backup restored) at the next start.
        const bool awaits_source = recoveryLogAwaitsItsSource(path, version, application_name);
        m_open_failure_note = awaits_source
            ? tr("The recovery log is kept and offered again the next time the application starts.")
            : QString();
        const bool opened = openFile(path);
        m_open_failure_note.clear();
        if (opened) {
            QFile::remove(path);
        } else if (!awaits_source) {
            QFile::remove(path + failedLogSuffix);
            QFile::rename(path, path + failedLogSuffix);
        }
    }
}

bool BaseApplication::replayFile(const QByteArray& data, BaseDocumentWindow* window, QString& error)
{
    const RecoveryLogElements log = readRecoveryLogElements(data);
    const RecoveryLogPlan plan = planRecoveryLogReplay(log, 1, applicationName());
    switch (plan.verdict) {
    case RecoveryLogPlan::Verdict::Incompatible:
        error = tr("Unable to read document recovery log because it is not compatible with this version of "
                   "the application.");
        delete window;
        return false;
    case RecoveryLogPlan::Verdict::SourceMissing:
        error = tr("Unable to read document recovery log because the source document could not be found.");
        delete window;
        return false;
    case RecoveryLogPlan::Verdict::SourceChanged:
        error = tr("Unable to read document recovery log because the source document was changed after the log "
                   "was written.");
        delete window;
        return false;
    case RecoveryLogPlan::Verdict::Replay:
        break;
    }
    const std::shared_ptr<BaseDocumentModel> model = window->baseDocumentModel();
    if (!plan.source_path.isEmpty()) {
        QFile file(plan.source_path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(bytes));
        {
            const SourceLoading loading(*model);
            model->unarchive(unarchiver.root());
        }
        didLoadFromPath(plan.source_path, plan.source_path, window);
    }
    for (const QList<QDomElement>& edit : plan.edits) {
        // One edit, one undo step and one whole edit in the window's own log.
        const EditGroup group(*model);
        for (const QDomElement& record : edit)
            applyRecord(model, record);
    }
    return true;
}
