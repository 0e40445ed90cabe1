/*
 * Formats a pixel as text: 0x80FF0010 gives "A:128 R:255 G:0 B:16", ignoring bits above the low
 * 32.
 */
#include "Imaging/Images/RGBA.h"

#include <QString>

namespace Orbel::Imaging {

QString fuuuuu(unsigned long pixel)
{
    const RGBA value = static_cast<RGBA>(pixel);
    return QStringLiteral("A:%1 R:%2 G:%3 B:%4")
        .arg(alphaOf(value))
        .arg(redOf(value))
        .arg(greenOf(value))
        .arg(blueOf(value));
}

} // namespace Orbel::Imaging
