#pragma once
// Whether a recovery log left on disk is worth offering: it opens, holds at most 104857600 bytes, every
// header names the expected version and application, and it holds at least one whole edit the document
// file does not hold yet (see RecoveryLogPlan).
// Thread contract: thread-safe (no state).
#include <QByteArray>

#include <optional>

class QString;

namespace Orbel::Application {

// A missing "version" reads as 0, a missing "app" as empty; the name is compared case-sensitively.
bool CheckRecoveryFile(const QString& path, int version, const QString& application_name);

// The bytes of a log of at most 104857600 bytes; nothing for a larger or unreadable one.
std::optional<QByteArray> readRecoveryLog(const QString& path);

// Whether the log cannot be applied only for its source document, missing or changed: it may apply again
// once that file is back as it was.
bool recoveryLogAwaitsItsSource(const QString& path, int version, const QString& application_name);

// Removes the temporary files that the log's saves left because they never reached their rename.
void removeStaleSaveTemporaries(const QString& path, int version, const QString& application_name);

// Whether another open file holds the log's lock, that is a running program still writes it.
bool isRecoveryLogInUse(const QString& path);

} // namespace Orbel::Application
