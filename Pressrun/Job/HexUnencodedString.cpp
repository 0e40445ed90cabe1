/*
 * Turns hexadecimal digits into text: "2f610062" gives "/a", because the zero byte ends the string
 * before decoding.
 */
#include "Pressrun/Job/HexUnencodedString.h"

#include <QByteArray>
#include <QString>

namespace Pressrun {

QString hexUnencodedStringUtf8(const QString& encoded)
{
    const QByteArray bytes = QByteArray::fromHex(encoded.toLocal8Bit());
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace Pressrun
