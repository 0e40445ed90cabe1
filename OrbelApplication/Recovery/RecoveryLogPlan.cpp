#include "OrbelApplication/Recovery/RecoveryLogPlan.h"

#include "OrbelApplication/Recovery/RecoveryLogFormat.h"

#include "Platform/Files/FileContentHash.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace Orbel::Application {

namespace {

using Kinemora::Platform::FileIdentity;

struct LoggedSave {
    QString temporary;
    FileIdentity identity;
    // The whole edits before the save.
    int edits_before = 0;
};

bool isSymbolicLinkAt(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The files a save's temporary may be: the name the mark gives, or one of its unique form (six letters
// before the suffix) when that name was taken.
QStringList temporaryCandidates(const QString& temporary)
{
    const QFileInfo info(temporary);
    const QString stem = info.completeBaseName();
    const QString suffix = QStringLiteral(".") + info.suffix();
    QStringList candidates;
    for (const QString& name :
         info.dir().entryList({stem + QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::System)) {
        const int letters = name.size() - stem.size() - suffix.size();
        if (letters == 0 || letters == 6)
            candidates.append(info.dir().filePath(name));
    }
    return candidates;
}

} // namespace

RecoveryLogPlan planRecoveryLogReplay(const RecoveryLogElements& log, int version, const QString& application_name)
{
    using namespace RecoveryLogNames;
    RecoveryLogPlan plan;
    bool whole_edits = false;
    std::optional<FileIdentity> source_identity;
    QByteArray source_hash;
    std::vector<LoggedSave> saves;
    QList<QDomElement> open_edit;
    for (const QDomElement& element : log.elements) {
        const QString tag = element.tagName();
        if (tag == Log) {
            if (element.attribute(Version, QStringLiteral("0")).toInt() != version
                || element.attribute(Application) != application_name) {
                plan.verdict = RecoveryLogPlan::Verdict::Incompatible;
                return plan;
            }
            whole_edits = element.attribute(Edits) == WholeEdits;
        } else if (tag == File) {
            plan.source_path = element.text();
            source_identity = recoveryLogIdentity(element);
            source_hash = recoveryLogContentHash(element);
        } else if (isRecoveryLogRecord(tag)) {
            open_edit.append(element);
            if (!whole_edits) {
                plan.edits.append(open_edit);
                open_edit.clear();
            }
        } else if (tag == Edit) {
            if (!open_edit.isEmpty())
                plan.edits.append(open_edit);
            open_edit.clear();
        } else if (tag == Save) {
            if (const std::optional<FileIdentity> identity = recoveryLogIdentity(element))
                saves.push_back({element.text(), *identity, int(plan.edits.size())});
        }
    }

    for (const LoggedSave& save : saves) {
        for (const QString& candidate : temporaryCandidates(save.temporary)) {
            const std::optional<FileIdentity> left = Kinemora::Platform::fileIdentity(candidate);
            if (left && left->sameFile(save.identity) && !isSymbolicLinkAt(candidate))
                plan.stale_temporaries.append(candidate);
        }
    }
    if (plan.source_path.isEmpty())
        return plan;
    const std::optional<FileIdentity> current = Kinemora::Platform::fileIdentity(plan.source_path);
    if (!current || !QFileInfo(plan.source_path).isFile()) {
        plan.verdict = RecoveryLogPlan::Verdict::SourceMissing;
        return plan;
    }
    // The last save whose file is the one on disk holds every edit before it.
    for (auto save = saves.rbegin(); save != saves.rend(); ++save) {
        if (save->identity.sameFile(*current)) {
            plan.edits = plan.edits.mid(save->edits_before);
            return plan;
        }
    }
    // A file whose identity moved (touched, written again, copied away and back) is still the version the
    // log starts from when its bytes are; only a log without a hash has nothing else to go by.
    if (source_identity && *source_identity != *current
        && (source_hash.isEmpty() || Kinemora::Platform::fileContentHash(plan.source_path) != source_hash))
        plan.verdict = RecoveryLogPlan::Verdict::SourceChanged;
    return plan;
}

} // namespace Orbel::Application
