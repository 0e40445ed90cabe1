#pragma once
// Small JPEG photos made by the tests, with metadata written into them through Exiv2.
#include <QSize>
#include <QString>

#include <optional>
#include <string>

namespace Kinemora::Testing {

class TemporaryFolder;

struct PhotoTags {
    std::optional<int> exifOrientation; // Exif.Image.Orientation, written as a short
    std::optional<std::string> xmpOrientation; // Xmp.tiff.Orientation, written as text
    std::optional<std::string> dateTimeOriginal; // Exif.Photo.DateTimeOriginal, written as is
};

// Writes a JPEG of `size` whose left half is red and right half blue, then the given tags, into the
// folder; returns its path. Fails the current test when a step fails.
QString writeTaggedJpeg(const TemporaryFolder& folder, const QString& name, const PhotoTags& tags,
                        const QSize& size = QSize(40, 20));

} // namespace Kinemora::Testing
