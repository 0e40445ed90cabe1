#pragma once
// Putting a new program folder in the place of the running one, by renames within one file system: the
// old folder moves to a side name, the new one is renamed in, the old one is removed. Any failed step
// puts the old folder back. Thread contract: thread-safe (distinct folders).
#include <QString>

#include <functional>

namespace Kinemora::Platform {

// Renames a folder; true on success. The default is the file system's rename.
using RenameFolder = std::function<bool(const QString& from, const QString& to)>;

// Replaces target by replacement, parking target at sideName (which must not exist) meanwhile. On
// failure target is back as it was and replacement is where it was. A side folder that cannot be removed
// afterwards stays; the result is still true.
bool replaceFolder(const QString& target, const QString& replacement, const QString& sideName,
                   const RenameFolder& rename = {});

// Copies into replacement what target holds and replacement does not: files, links (as links) and
// folders, also inside folders both hold, so a replacement loses only what it ships anew. Target is only
// read. False at the first entry that cannot be copied.
bool carryOverEntries(const QString& target, const QString& replacement);

} // namespace Kinemora::Platform
