/*
 * Divides timescale by value, so value 1001 at timescale 30000 gives about 29.97 frames per
 * second.
 */
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsFrameDurationValue.h"

#include <QLocale>

namespace Orbel::Rendering {

float CodecOptionsFrameDurationValue::rate() const
{
    return float(double(timescale) / double(value));
}

QString CodecOptionsFrameDurationValue::text() const
{
    return QLocale::system().toString(rate(), 'g', 4);
}

} // namespace Orbel::Rendering
