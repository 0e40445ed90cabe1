#pragma once
// Unpacking a downloaded gzip-compressed tar archive into a folder, refusing what could reach outside it.
// Thread contract: thread-safe (one archive per call).
#include <QString>

namespace Kinemora::Platform {

// Unpacks the archive at archivePath into folder, which exists. Refuses the whole archive at its first
// entry with an absolute name or a ".." part, a symbolic link whose target is absolute or that, followed
// through the archive's other links, leads outside the folder or round a loop (also once a later link
// changes where it leads), a hard link to a name outside or to a symbolic link, or an entry that is no
// file, folder or link; nothing is written through a link. Permissions keep their read, write and
// execute bits only. False with the reason in failure; what was unpacked before a refused entry stays in
// folder.
bool unpackArchive(const QString& archivePath, const QString& folder, QString* failure);

} // namespace Kinemora::Platform
