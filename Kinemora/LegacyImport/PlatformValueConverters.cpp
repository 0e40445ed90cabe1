/*
 * Turns decoded archive values into Orbel and Qt value types. NSDictionaryToProperties walks a
 * dictionary and hands each value to Properties_objectToAny, which picks a conversion by the
 * value's dynamic type. An empty any means an unsupported kind at each level, and the dictionary
 * walk notes the key and skips it.
 */
#include "Kinemora/LegacyImport/PlatformValueConverters.h"

#include "Kinemora/LegacyImport/LeftOutOfImport.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

using namespace Kinemora::Platform;

int legacyColorComponent(double value)
{
    // Positive infinity counts as full intensity, negative infinity and NaN as none. NaN has to be
    // replaced before the cast below, since converting it to int is undefined. Truncation then
    // makes 0.5 into 127, and only 1.0 reaches 255.
    if (!std::isfinite(value))
        value = std::isinf(value) && value > 0 ? 1 : 0;
    return int(std::clamp(value, 0.0, 1.0) * 255.0);
}

// boost::any_cast matches the stored type exactly, so a value stored as double cannot be fetched
// as float. The type chosen in each case is therefore part of what readers of the properties
// depend on.
boost::any legacyNumberToAny(const KeyedNumber& number)
{
    switch (number.typeCode) {
    case 'B':
    case 'c':
        return bool(number.integer != 0);
    case 'i':
        return int(number.integer);
    case 'I':
        return static_cast<unsigned int>(number.integer);
    case 'q':
        return long(number.integer);
    case 'Q':
        return static_cast<unsigned long>(number.integer);
    case 'f':
        return float(number.real);
    case 'd':
        return number.real;
    default:
        return {};
    }
}

// The type string must match in full. One QRectF serves all three shapes: a size uses only its
// width and height, a point only its x and y.
boost::any legacyBoxedToAny(const KeyedBoxedValue& boxed)
{
    const QRectF& g = boxed.geometry;
    if (boxed.objCType == "{CGSize=dd}")
        return Orbel::geometry::Size(float(g.width()), float(g.height()));
    if (boxed.objCType == "{CGPoint=dd}")
        return Orbel::geometry::Point(float(g.x()), float(g.y()));
    if (boxed.objCType == "{CGRect={CGPoint=dd}{CGSize=dd}}")
        return Orbel::geometry::Rectangle(Orbel::geometry::Point(float(g.x()), float(g.y())),
                                          Orbel::geometry::Size(float(g.width()), float(g.height())));
    return {};
}

} // namespace

Orbel::Foundation::String NSStringToString(const KeyedString* text)
{
    return Orbel::Foundation::makeString(text ? text->text : QString());
}

QColor NSColorToQColor(const KeyedColor* color, const QColor& fallback)
{
    if (!color || !color->hasRgb)
        return fallback;
    QColor made;
    made.setRgb(legacyColorComponent(color->red), legacyColorComponent(color->green), legacyColorComponent(color->blue),
                legacyColorComponent(color->alpha));
    return made;
}

Orbel::Foundation::URL NSURLToUrl(const KeyedUrl* url)
{
    return Orbel::Foundation::URL::fromLocalFile(
        Orbel::Foundation::makeString(url ? QUrl(url->text).path() : QString()));
}

Orbel::Foundation::Data NSDataToData(const KeyedData* data)
{
    return Orbel::Foundation::makeData(data ? data->bytes : QByteArray());
}

boost::any Properties_objectToAny(const KeyedObjectPointer& object)
{
    // A number is tested first.
    if (const auto* number = dynamic_cast<const KeyedNumber*>(object.get()))
        return legacyNumberToAny(*number);
    if (const auto* boxed = dynamic_cast<const KeyedBoxedValue*>(object.get()))
        return legacyBoxedToAny(*boxed);
    // No fallback is passed, so a colour without an RGB form becomes opaque black and its entry is
    // kept, not skipped as unsupported.
    if (const auto* color = dynamic_cast<const KeyedColor*>(object.get()))
        return Orbel::Graphics::makeColor(NSColorToQColor(color));
    if (const auto* text = dynamic_cast<const KeyedString*>(object.get()))
        return NSStringToString(text);
    return {};
}

Orbel::Foundation::Properties NSDictionaryToProperties(const KeyedDictionary* dictionary)
{
    Orbel::Foundation::Properties properties;
    if (!dictionary)
        return properties;
    for (const auto& [key, value] : dictionary->entries) {
        const boost::any converted = Properties_objectToAny(value);
        if (converted.empty()) {
            noteUnreadOldParameter(key);
            continue;
        }
        properties.setPropertyForKey(converted, Orbel::Foundation::makeString(key));
    }
    return properties;
}
