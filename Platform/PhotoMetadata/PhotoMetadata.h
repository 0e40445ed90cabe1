#pragma once
// The orientation and the date taken of a photo file, read from its metadata without decoding pixels.
// Thread-safe.
#include <QDateTime>
#include <QString>

namespace Kinemora::Platform {

enum class PhotoMetadataStatus {
    Read, // the file is an image whose metadata was read (it may hold no tags at all)
    NotAnImage, // the file's content is no image format the metadata reader knows
    Unreadable, // the file could not be opened, is no regular file (a FIFO, a device), or its metadata is damaged
};

struct PhotoMetadata {
    PhotoMetadataStatus status = PhotoMetadataStatus::Unreadable;
    // The EXIF orientation, 1 to 8 (1 is upright); 1 when the file records none or a value outside 1 to 8.
    int orientation = 1;
    // When the photo was taken, in local time with whole seconds; invalid when the file records no usable
    // date (callers then use the file's modification date).
    QDateTime dateTaken;
    // What went wrong when the status is not Read, in the metadata reader's words.
    QString error;
};

// Reads the EXIF orientation (the XMP orientation when there is no EXIF one) and the EXIF original date
// of the file at `path`. Never throws: a failure gives the status, the message and the defaults above.
PhotoMetadata readPhotoMetadata(const QString& path);

} // namespace Kinemora::Platform
