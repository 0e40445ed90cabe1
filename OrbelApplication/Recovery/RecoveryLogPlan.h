#pragma once
// What a recovery log left behind gives back: the document file it starts from and the whole edits still
// to apply to that file as it is now on disk.
// - Only whole edits count: records that no edit mark closes (a crash or a failed write inside an edit)
//   are dropped. A log written without edit marks gives each record as an edit of its own.
// - A log names the version of the file it starts from and the file of every save begun while it was
//   written. When the file on disk is a save's, the edits before that save are in it already and only
//   the later ones remain; when it is the version the log starts from, every edit remains; when it is
//   neither, the file changed after the log was written and the log cannot be applied. A file whose
//   identity differs from the one the log names is still that version when its content hash is the one
//   the log names.
// - The temporary files of its saves that are still there, the same files, were left by a crashed save.
// Thread contract: thread-safe (no state).
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include "OrbelApplication/Recovery/RecoveryLogElements.h"

namespace Orbel::Application {

struct RecoveryLogPlan {
    enum class Verdict {
        Replay,
        // A header names another version or application.
        Incompatible,
        // The source document is not there.
        SourceMissing,
        // The source document is not the version the log starts from, nor a save of it.
        SourceChanged,
    };
    Verdict verdict = Verdict::Replay;
    // Empty for a document without a file.
    QString source_path;
    // Each a run of records, in order.
    QList<QList<QDomElement>> edits;
    // Left by saves that never reached their rename.
    QStringList stale_temporaries;
};

// The elements stay owned by log.
RecoveryLogPlan planRecoveryLogReplay(const RecoveryLogElements& log, int version, const QString& application_name);

} // namespace Orbel::Application
