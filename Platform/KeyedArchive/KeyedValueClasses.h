#pragma once
// The platform's value classes of a keyed archive, made into the neutral values of KeyedObject.h.
// Thread contract: as the coder's.
#include "Platform/KeyedArchive/KeyedObject.h"
#include "Platform/KeyedArchive/PlistValue.h"

#include <QString>

namespace Kinemora::Platform {

class KeyedUnarchiver;

// The object of a value class, read from the coder's current object; known false for a class name that is
// no value class.
KeyedObjectPointer decodeKeyedValueClass(const QString& className, KeyedUnarchiver& coder, bool& known);
// A number stored inline: a boolean 'c', an integer 'i' when it fits 32 bits, else 'q' ('Q' above the signed
// range), a real 'f' or 'd' by its width.
std::shared_ptr<KeyedNumber> keyedNumberFromPlist(const PlistValue& value);

} // namespace Kinemora::Platform
