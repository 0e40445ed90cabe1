#pragma once
// A file made anew for writing, beside others in a folder: under the preferred name when nobody has it,
// else under a unique name of the same form. It never opens, truncates or follows what is already there
// (a file, a folder, a link), so whoever made the file is the only one who may remove it.
// Thread contract: thread-safe (no state).
#include <QString>

namespace Kinemora::Platform {

struct NewFile {
    // Open for writing and closed on exec; -1 when no file was made.
    int descriptor = -1;
    QString path;
    // The errno of the failure when no file was made.
    int error = 0;
};

// Tries preferredPath, then "<uniqueStem>XXXXXX<uniqueSuffix>" with six random characters. The mode is
// given to the new file before the umask applies.
NewFile createNewFile(const QString& preferredPath, const QString& uniqueStem, const QString& uniqueSuffix,
                      unsigned int mode = 0666);

// A file without a name in folder (O_TMPFILE): whatever happens to the process, it leaves nothing behind
// until it is given a name. The path stays empty; error is EOPNOTSUPP (or the system's like it) where the
// file system cannot make one.
NewFile createUnnamedFile(const QString& folder, unsigned int mode = 0666);
// Whether the error of createUnnamedFile means only that the file system makes no unnamed files.
bool unnamedFilesUnsupported(int error);
// Gives the unnamed file its name as createNewFile chooses one, never over an existing name; sets the
// path and returns 0, else the errno.
int nameUnnamedFile(NewFile& file, const QString& preferredPath, const QString& uniqueStem,
                    const QString& uniqueSuffix);

} // namespace Kinemora::Platform
