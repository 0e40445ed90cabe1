#pragma once
// A free file name in a folder: the name itself, else "base_1.suffix", "base_2.suffix" and so on, with
// the base everything before the last dot (README becomes "README_1.").
// Thread contract: thread-safe (reads the file system only).
#include <QString>

class QDir;

// The absolute path in the folder of the first of those names at which nothing exists yet.
QString UniqueFileInDirectory(const QString& name, const QDir& folder);
