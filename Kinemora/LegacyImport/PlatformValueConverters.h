#pragma once
// The neutral values an old document's keyed archive decodes to (Platform/KeyedArchive/KeyedObject.h),
// made into the library's value types. A missing value gives the empty one.
// Thread contract: reentrant.
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QColor>

#include <boost/any.hpp>

Orbel::Foundation::String NSStringToString(const Kinemora::Platform::KeyedString* text);
// Each component clamped to [0, 1] (not a number reads as 0), times 255 truncated. No colour, or one that
// has no RGB form, gives the fallback.
QColor NSColorToQColor(const Kinemora::Platform::KeyedColor* color, const QColor& fallback = QColor(0, 0, 0, 255));
// The local file of the URL's path; scheme, host and query are not kept.
Orbel::Foundation::URL NSURLToUrl(const Kinemora::Platform::KeyedUrl* url);
Orbel::Foundation::Data NSDataToData(const Kinemora::Platform::KeyedData* data);
// Numbers by their type code ('B' and 'c' bool, 'i' int, 'I' unsigned int, 'q' long, 'Q' unsigned long,
// 'f' float, 'd' double), boxed sizes, points and rectangles, colours and strings; anything else empty.
boost::any Properties_objectToAny(const Kinemora::Platform::KeyedObjectPointer& object);
// Every entry under its key; a value of an unsupported kind is left out with a warning, so the effect
// that reads the properties takes its default for it.
Orbel::Foundation::Properties NSDictionaryToProperties(const Kinemora::Platform::KeyedDictionary* dictionary);
