#pragma once
// Reads a property list of either form, chosen by its first bytes ("bplist00" or XML). Nothing in the
// bytes is trusted: a file that breaks a bound is refused with a reason, and work and memory stay
// proportional to its size.
// Thread contract: reentrant.
#include "Platform/KeyedArchive/PlistValue.h"

#include <QByteArray>
#include <QString>

namespace Kinemora::Platform {

// The deepest nesting of arrays and dictionaries either reader accepts.
constexpr int maximumPlistDepth = 512;

struct PlistReadResult {
    // Null when the file was refused.
    PlistPointer root;
    QString error;
};

PlistReadResult readPlist(const QByteArray& bytes);
PlistReadResult readBinaryPlist(const QByteArray& bytes);
// An XML property list; {CF$UID: n} becomes a uid. A file that declares entities is refused.
PlistReadResult readXmlPlist(const QByteArray& bytes);

} // namespace Kinemora::Platform
