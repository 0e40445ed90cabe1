#pragma once
// A free file name in a folder: the name itself, else "base_1.suffix", "base_2.suffix" and so on, with
// the base everything before the last dot (README becomes "README_1.").
// Thread contract: thread-safe (no state).
#include <QString>

#include "Platform/Files/NewFile.h"

class QDir;

// The absolute path in the folder of the first of those names at which nothing exists yet.
QString UniqueFileInDirectory(const QString& name, const QDir& folder);

// Makes a new file under the first of those names that is free when it is made, never opening what
// another made meanwhile (a file, a folder, a link): the file is this caller's alone to fill or remove.
// Open for writing; no descriptor, with the errno, when none could be made.
Kinemora::Platform::NewFile CreateUniqueFileInDirectory(const QString& name, const QDir& folder);
