/*
 * Answers questions about a recovery log without replaying it. Three of the functions read the
 * file, have a plan made from its elements and use one part of that plan; isRecoveryLogInUse looks
 * only at the file's lock.
 */
#include "OrbelApplication/Recovery/CheckRecoveryFile.h"

#include "OrbelApplication/Recovery/RecoveryLogElements.h"
#include "OrbelApplication/Recovery/RecoveryLogPlan.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orbel::Application {

namespace {

// 100 * 1024 * 1024 bytes; a log of exactly this size is still read.
constexpr qint64 largestRecoveryLog = 104857600;

} // namespace

std::optional<QByteArray> readRecoveryLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > largestRecoveryLog)
        return std::nullopt;
    // The file may grow after the size check, so one byte beyond the limit is requested: getting
    // it shows that the log is too large.
    const QByteArray bytes = file.read(largestRecoveryLog + 1);
    if (bytes.size() > largestRecoveryLog)
        return std::nullopt;
    return bytes;
}

bool CheckRecoveryFile(const QString& path, int version, const QString& application_name)
{
    const std::optional<QByteArray> bytes = readRecoveryLog(path);
    if (!bytes)
        return false;
    const RecoveryLogPlan plan = planRecoveryLogReplay(readRecoveryLogElements(*bytes), version, application_name);
    // A log whose source is missing or changed still passes if it has edits;
    // recoveryLogAwaitsItsSource tells those cases apart.
    return plan.verdict != RecoveryLogPlan::Verdict::Incompatible && !plan.edits.isEmpty();
}

bool recoveryLogAwaitsItsSource(const QString& path, int version, const QString& application_name)
{
    const std::optional<QByteArray> bytes = readRecoveryLog(path);
    if (!bytes)
        return false;
    const RecoveryLogPlan::Verdict verdict =
        planRecoveryLogReplay(readRecoveryLogElements(*bytes), version, application_name).verdict;
    return verdict == RecoveryLogPlan::Verdict::SourceMissing || verdict == RecoveryLogPlan::Verdict::SourceChanged;
}

void removeStaleSaveTemporaries(const QString& path, int version, const QString& application_name)
{
    const std::optional<QByteArray> bytes = readRecoveryLog(path);
    if (!bytes)
        return;
    // Only files named by the plan are deleted, and a failed removal is ignored.
    for (const QString& temporary :
         planRecoveryLogReplay(readRecoveryLogElements(*bytes), version, application_name).stale_temporaries)
        QFile::remove(temporary);
}

bool isRecoveryLogInUse(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A shared lock is refused while another open file holds an exclusive one. LOCK_NB makes that
    // an immediate EWOULDBLOCK instead of a wait, and errno is read before close can change it. If
    // the lock is granted, close releases it.
    const bool in_use = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return in_use;
}

} // namespace Orbel::Application
