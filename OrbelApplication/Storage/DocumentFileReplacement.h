#pragma once
// Writing a document file so that its name always holds either the previous version or the new one,
// whole: the bytes go to a temporary file beside it ("<complete base name>~.<suffix>", or a unique name
// of that form when a file of the first name exists), are synced, and the temporary file is renamed over
// the document in one step; then the folder is synced. On any failure the document is left as it was
// and the temporary file is removed. A document reached through a symbolic link is the file the link
// leads to: that file is replaced, beside itself, and the link stays.
// Thread contract: thread-safe (no state beyond the write function, which tests set before they save).
#include <QString>

#include <functional>

#include "Platform/Files/FileIdentity.h"

#include "OrbelApplication/Storage/FileWrites.h"

class QByteArray;

namespace Orbel::Application {

// Told the temporary file's path and identity once it exists, before a byte is written to it.
using TemporaryMade = std::function<void(const QString& temporary, const Kinemora::Platform::FileIdentity& identity)>;

// Empty on success; otherwise what failed and the system's reason, for a message to the user.
QString replaceDocumentFile(const QString& path, const QByteArray& bytes, const TemporaryMade& temporary_made = {});

// The file a save at path replaces: the end of the chain of links that starts at path, else path.
QString documentFileTarget(const QString& path);

// The temporary name the document at path is written under first.
QString documentTemporaryPath(const QString& path);

// Replaces the function that writes the document's bytes (::write when null) and returns the previous one:
// the tests' way to make a write fall short.
WriteFunction setDocumentWriteFunction(WriteFunction write);

// Called right after the rename when set: the tests' way to stop a save there.
using RenamedFunction = void (*)();
RenamedFunction setDocumentRenamedFunction(RenamedFunction renamed);

} // namespace Orbel::Application
