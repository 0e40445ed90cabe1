#pragma once
// What is known about a photo file without decoding it: whether it can be read, its stored pixel size,
// its EXIF orientation and when it was taken.
// Thread contract: one thread at a time per object (the orientation is cached without a lock).
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

namespace Orbel::Foundation {
class DateTime;
}
namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Imaging {

class ImageSourceProperties {
public:
    // The file is not read yet.
    explicit ImageSourceProperties(const Foundation::String& path);

    // The file is a regular file, a reader for its format is present, and its declared size is known and
    // within the decode budget.
    bool valid() const;
    // The stored (unrotated) pixel size; 0 by 0 when it cannot be told.
    geometry::Size naturalSize() const;
    // The EXIF orientation 1 to 8 (1 is upright; also for a file without one); read once, then cached.
    int orientation() const;
    // The date taken in local time, whole seconds; the file's modification date when the photo records none.
    Foundation::DateTime dateTimeOriginal() const;

private:
    struct PrivateData;

    Foundation::String m_path;
    boost::shared_ptr<PrivateData> m_data;
    // 0 until read.
    mutable int m_orientation;
};

} // namespace Orbel::Imaging
