#pragma once
// What tells one version of a file from another without reading it: the device and inode it lives in,
// its size and its modification time. A file replaced by a rename has a new inode; one rewritten in
// place keeps its inode but changes its size or time.
// Thread contract: thread-safe (no state).
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Kinemora::Platform {

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    // Nanoseconds since the epoch.
    qint64 modified = 0;

    // The same file: device and inode.
    bool sameFile(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    // The same file in the same version.
    bool operator==(const FileIdentity& other) const
    {
        return sameFile(other) && size == other.size && modified == other.modified;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of what the path names, following links; nothing when it cannot be read.
std::optional<FileIdentity> fileIdentity(const QString& path);
// The identity of an open file.
std::optional<FileIdentity> fileIdentity(int descriptor);

} // namespace Kinemora::Platform
