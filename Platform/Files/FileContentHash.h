#pragma once
// What tells one content of a file from another when its identity (FileIdentity) has moved: a copy, a
// restore from a backup, or bytes written again unchanged keep the content and its hash.
// Thread contract: thread-safe (no state).
#include <QByteArray>
#include <QString>

#include <optional>

namespace Kinemora::Platform {

// The SHA-256 of the bytes of the regular file the path names, following links, in lower-case hexadecimal;
// nothing when it cannot be read to its end.
std::optional<QByteArray> fileContentHash(const QString& path);

} // namespace Kinemora::Platform
