#pragma once
// The names of the recovery log's elements and attributes, and the lines that are not records: the
// header, which names the document file the log starts from, and the mark of a save's temporary file.
//   <log version="1" app="Kinemora" edits="whole"/><file device="…" inode="…" size="…" modified="…"
//       sha256="…">/d/Trip.knm53</file>
//   <set>…</set>            (records; see TextStreamRecorder)
//   <edit/>                 (closes the records of one whole edit)
//   <save device="…" inode="…">/d/Trip~.knm53</save>   (a save's temporary file, before it has a byte:
//                           the name it takes, or one of its unique form, is the file of that inode)
// Logs written without "edits" have no edit marks: each record stands alone. A file element without
// the identity attributes names a file whose version is not known; one without "sha256" (logs written
// before it) a file whose content is not known.
// Thread contract: thread-safe (no state).
#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <optional>

#include "Platform/Files/FileIdentity.h"

class QDomElement;

namespace Orbel::Application::RecoveryLogNames {

inline const QLatin1String Log("log");
inline const QLatin1String Version("version");
inline const QLatin1String Application("app");
inline const QLatin1String Edits("edits");
inline const QLatin1String WholeEdits("whole");
inline const QLatin1String File("file");
inline const QLatin1String Edit("edit");
inline const QLatin1String Save("save");
inline const QLatin1String Device("device");
inline const QLatin1String Inode("inode");
inline const QLatin1String Size("size");
inline const QLatin1String Modified("modified");
inline const QLatin1String ContentHash("sha256");

} // namespace Orbel::Application::RecoveryLogNames

namespace Orbel::Application {

// The header without a line break; then, for a document with a file, the file element and a line break.
// content_hash is the file's SHA-256 in hexadecimal (Platform/Files/FileContentHash.h), or empty.
QByteArray recoveryLogHeader(const QString& application_name, const QString& path,
                             const std::optional<Kinemora::Platform::FileIdentity>& identity,
                             const QByteArray& content_hash);
// The save mark and a line break.
QByteArray recoveryLogSaveMark(const QString& temporary, const Kinemora::Platform::FileIdentity& identity);

// The identity a file or save element names; the save mark names only device and inode.
std::optional<Kinemora::Platform::FileIdentity> recoveryLogIdentity(const QDomElement& element);
// The content hash a file element names; empty when it names none.
QByteArray recoveryLogContentHash(const QDomElement& element);

} // namespace Orbel::Application
