#pragma once
// Writing a document file so that its name always holds either the previous version or the new one,
// whole: the bytes go to a temporary file beside it ("<complete base name>~.<suffix>", or a unique name
// of that form when a file of the first name exists), are synced, and the temporary file is renamed over
// the document in one step; then the folder is synced. On any failure the document is left as it was
// and the temporary file is removed.
// Thread contract: thread-safe (no state beyond the write function, which tests set before they save).
#include <QString>

#include "OrbelApplication/Storage/FileWrites.h"

class QByteArray;

namespace Orbel::Application {

// Empty on success; otherwise what failed and the system's reason, for a message to the user.
QString replaceDocumentFile(const QString& path, const QByteArray& bytes);

// The temporary name the document at path is written under first.
QString documentTemporaryPath(const QString& path);

// Replaces the function that writes the document's bytes (::write when null) and returns the previous one:
// the tests' way to make a write fall short.
WriteFunction setDocumentWriteFunction(WriteFunction write);

} // namespace Orbel::Application
