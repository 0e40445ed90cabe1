#pragma once
// The file of the same name as a missing file, looked for in another folder: how one located file
// finds the others that moved with it.
// Thread contract: thread-safe (reads the file system only).
#include <QString>

class QDir;

// The absolute path, inside the folder, of the last component of `path` when a file or folder exists
// there; empty otherwise (also for an empty path).
QString sameNamedFileIn(const QDir& folder, const QString& path);
