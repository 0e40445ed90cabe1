#pragma once
// Whether a recovery log left on disk is worth offering: it opens, holds at most 104857600 bytes, every
// header names the expected version and application, and it holds at least one whole record.
// Thread contract: thread-safe (no state).
class QString;

namespace Orbel::Application {

// A missing "version" reads as 0, a missing "app" as empty; the name is compared case-sensitively.
bool CheckRecoveryFile(const QString& path, int version, const QString& application_name);

// Whether another open file holds the log's lock, that is a running program still writes it.
bool isRecoveryLogInUse(const QString& path);

} // namespace Orbel::Application
