#pragma once
// The platform's text classes of a keyed archive (attributed strings, fonts, shadows), made into the
// neutral values of KeyedText.h.
// Thread contract: as the coder's.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QString>

namespace Kinemora::Platform {

class KeyedUnarchiver;

// The object of a text class, read from the coder's current object; known false for another class name.
KeyedObjectPointer decodeKeyedTextClass(const QString& className, KeyedUnarchiver& coder, bool& known);

} // namespace Kinemora::Platform
