#pragma once
// Conversion of EXIF date texts.
#include <QDateTime>
#include <QString>

namespace Kinemora::Platform {

// The date-time of an EXIF date text "YYYY:MM:DD HH:MM:SS" as local wall time (surrounding blanks and NULs
// ignored; a wall time that a daylight-saving change skips is read with the offset before the change);
// invalid for a blank text, the "unknown" form "0000:00:00 00:00:00", a year before 1826, a date or time
// that does not exist, or any other text.
QDateTime parseExifDateTime(const QString& text);

} // namespace Kinemora::Platform
