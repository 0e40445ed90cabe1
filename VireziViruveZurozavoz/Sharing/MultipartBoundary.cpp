/*
 * Draws boundaries until one occurs in none of the texts; four 32-bit numbers make 16 bytes and so
 * 32 hex digits, and an empty list accepts the first draw.
 */
#include "VireziViruveZurozavoz/Sharing/MultipartBoundary.h"

#include <QRandomGenerator>

namespace Orbel::Rendering {

QByteArray makeMultipartBoundary(const QList<QByteArray>& texts)
{
    for (;;) {
        quint32 bits[4];
        QRandomGenerator::system()->fillRange(bits);
        const QByteArray boundary =
            QByteArray(reinterpret_cast<const char*>(bits), static_cast<int>(sizeof bits)).toHex();
        bool clear = true;
        for (const QByteArray& text : texts)
            clear = clear && !text.contains(boundary);
        if (clear)
            return boundary;
    }
}

} // namespace Orbel::Rendering
