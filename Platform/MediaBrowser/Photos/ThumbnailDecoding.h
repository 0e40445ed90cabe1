#pragma once
// Decoding one picture file at thumbnail size.
// Thread contract: thread-safe.
#include <QImage>
#include <QString>

namespace Kinemora::Platform {

// The picture scaled to fit `edge` × `edge` while it decodes (so a large JPEG is never decoded whole) and
// turned upright by its EXIF orientation; null when the file cannot be read as a picture.
QImage decodeThumbnail(const QString& path, int edge);

} // namespace Kinemora::Platform
