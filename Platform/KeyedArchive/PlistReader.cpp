/*
 * Hands the bytes to the binary reader or, without its signature, the XML reader.
 */
#include "Platform/KeyedArchive/PlistReader.h"

namespace Kinemora::Platform {

PlistReadResult readPlist(const QByteArray& bytes)
{
    if (bytes.startsWith("bplist00"))
        return readBinaryPlist(bytes);
    return readXmlPlist(bytes);
}

} // namespace Kinemora::Platform
