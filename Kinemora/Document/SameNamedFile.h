#pragma once
// Where a missing media file may have gone: the file of the same name in a folder the user chose.
// Thread contract: thread-safe (no state).
#include <QString>

namespace Orbel::Foundation {
class URL;
}

// The path of the file named as the missing file's last path component inside folder; empty when the URL
// is no local file URL or names no file. Nothing is read: the caller probes the path.
QString sameNamedFileInFolder(const QString& folder, const Orbel::Foundation::URL& missing);
