#pragma once
// Facts about a file path, answered by the file system, and the path of a media file relative to a
// document's folder.
// Thread contract: a value; one thread at a time per object.
#include "OrbelFoundation/String.h"

#include <memory>

class QFileInfo;

namespace Orbel::Foundation {

class DateTime;

class FileInfo {
public:
    explicit FileInfo(const String& path);
    // The file name taken relative to the directory; an absolute file name is taken unchanged.
    FileInfo(const String& directory, const String& fileName);
    FileInfo(const FileInfo& other);
    FileInfo& operator=(const FileInfo& other);
    ~FileInfo();

    bool isFile() const;
    // The empty text when the path ends with a separator.
    String fileName() const;
    // Without a trailing separator; the root is "/".
    String absoluteDirectory() const;
    // "." and ".." removed lexically; symbolic links are not followed.
    String absoluteFileName() const;
    // Invalid when the file does not exist.
    DateTime modificationDate() const;
    // "../" once per base component not shared, then the rest of this path; the absolute path when
    // nothing is shared.
    String pathRelativeTo(const String& baseDirectory) const;

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;
};

// The components of the absolute form of the path, from the top down; empty for a path that ends
// with a separator.
StringList pathComponents(const String& path);

} // namespace Orbel::Foundation
