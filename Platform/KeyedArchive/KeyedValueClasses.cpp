/*
 * Makes the neutral values of the platform's value classes and gives bare numbers their type
 * codes. decodeKeyedValueClass chooses a helper by the archived class name and passes names it
 * does not know on to the text classes. Each helper reads the keys of the object in the coder's
 * scope and lets the coder decode what those keys refer to, so containers and colours may recurse
 * through the same entry point. Loops and parses whose cost the file controls are charged to the
 * coder's work budget or capped in length.
 */
#include "Platform/KeyedArchive/KeyedValueClasses.h"

#include "Platform/KeyedArchive/KeyedGeometryText.h"
#include "Platform/KeyedArchive/KeyedTextClasses.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QUrl>

#include <limits>

namespace Kinemora::Platform {
namespace {

bool isKeyedClass(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// A text or byte buffer is stored inline, or as an object the key names.
KeyedObjectPointer keyedStringObject(KeyedUnarchiver& coder)
{
    const PlistPointer value = coder.plistValueForKey(QStringLiteral("NS.string"));
    if (value && value->kind() == PlistValue::Kind::String)
        return std::make_shared<KeyedString>(value->string);
    // The object behind the uid is returned itself, not copied, so both uids then stand for one
    // KeyedString. A missing key or another type gives null.
    return std::dynamic_pointer_cast<KeyedString>(coder.objectForUidValue(value));
}

KeyedObjectPointer keyedDataObject(KeyedUnarchiver& coder)
{
    const PlistPointer value = coder.plistValueForKey(QStringLiteral("NS.data"));
    if (value && value->kind() == PlistValue::Kind::Data)
        return std::make_shared<KeyedData>(value->data);
    return std::dynamic_pointer_cast<KeyedData>(coder.objectForUidValue(value));
}

// The uids of an array under the key, each decoded (nothing for a missing or mistyped array).
std::vector<KeyedObjectPointer> keyedObjectsOf(KeyedUnarchiver& coder, const QString& key)
{
    std::vector<KeyedObjectPointer> objects;
    const PlistPointer list = coder.plistValueForKey(key);
    // The whole list is paid for up front, because fetching an object already decoded costs
    // nothing: a list naming one uid a million times would otherwise be free. If the budget cannot
    // cover it, the result is empty.
    if (!list || list->kind() != PlistValue::Kind::Array || !coder.spendWork(list->items.size()))
        return objects;
    objects.reserve(list->items.size());
    // Items that decode to nothing stay as nulls, so positions still match; the dictionary pairs
    // its two lists by index.
    for (const PlistPointer& item : list->items)
        objects.push_back(coder.objectForUidValue(item));
    return objects;
}

KeyedObjectPointer keyedArrayObject(KeyedUnarchiver& coder)
{
    auto array = std::make_shared<KeyedArray>();
    for (KeyedObjectPointer& item : keyedObjectsOf(coder, QStringLiteral("NS.objects"))) {
        if (item)
            array->items.push_back(std::move(item));
    }
    return array;
}

KeyedObjectPointer keyedDictionaryObject(KeyedUnarchiver& coder)
{
    auto dictionary = std::make_shared<KeyedDictionary>();
    const std::vector<KeyedObjectPointer> keys = keyedObjectsOf(coder, QStringLiteral("NS.keys"));
    std::vector<KeyedObjectPointer> values = keyedObjectsOf(coder, QStringLiteral("NS.objects"));
    // Keys and values belong together by position, and the shorter list sets the end. Keys "a", 5,
    // "b" with values X, Y, null leave just ("a", X). Equal keys are not merged: each pair makes
    // its own entry.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto key = std::dynamic_pointer_cast<KeyedString>(keys[i]);
        if (key && values[i])
            dictionary->entries.emplace_back(key->text, std::move(values[i]));
    }
    return dictionary;
}

KeyedObjectPointer keyedUrlObject(KeyedUnarchiver& coder)
{
    const auto relative =
        std::dynamic_pointer_cast<KeyedString>(coder.decodeObjectForKey(QStringLiteral("NS.relative")));
    // The base is decoded as a URL object of its own and so is already resolved against its own
    // base; a chain of bases is worked off by this recursion.
    const auto base = std::dynamic_pointer_cast<KeyedUrl>(coder.decodeObjectForKey(QStringLiteral("NS.base")));
    // One text may be shared by many URLs: each parse is paid for.
    if (relative && !coder.spendWork(std::uint64_t(relative->text.size()) / 16 + 1))
        return {};
    const QUrl url(relative ? relative->text : QString());
    // A base path /a/b with the relative text c gives /a/c. Without a base the text is parsed and
    // written out in encoded form as it stands.
    return std::make_shared<KeyedUrl>((base ? QUrl(base->text).resolved(url) : url).toString(QUrl::FullyEncoded));
}

KeyedObjectPointer keyedBoxedObject(KeyedUnarchiver& coder)
{
    // An absent "NS.special" reads as 0 and so ends in the default case, with an empty type.
    switch (coder.decodeIntForKey(QStringLiteral("NS.special"))) {
    case 1:
        // The zero size is written out because a default QSizeF is -1 by -1, not empty.
        return std::make_shared<KeyedBoxedValue>(
            "{CGPoint=dd}", QRectF(coder.decodePointForKey(QStringLiteral("NS.pointval")), QSizeF(0, 0)));
    case 2:
        return std::make_shared<KeyedBoxedValue>(
            "{CGSize=dd}", QRectF(QPointF(), coder.decodeSizeForKey(QStringLiteral("NS.sizeval"))));
    case 3:
        return std::make_shared<KeyedBoxedValue>("{CGRect={CGPoint=dd}{CGSize=dd}}",
                                                 coder.decodeRectForKey(QStringLiteral("NS.rectval")));
    default:
        return std::make_shared<KeyedBoxedValue>(QByteArray(), QRectF());
    }
}

// The numbers of a component text such as "0.5 0.25 1 1\0" (C locale).
std::vector<double> keyedComponents(const PlistPointer& value)
{
    std::vector<double> numbers;
    if (!value || (value->kind() != PlistValue::Kind::Data && value->kind() != PlistValue::Kind::String))
        return numbers;
    // Far longer than any colour's components; a huge buffer shared by many colours costs no more than this.
    constexpr int longestKeyedComponents = 256;
    QByteArray text = value->kind() == PlistValue::Kind::Data ? value->data.left(longestKeyedComponents)
                                                              : value->string.left(longestKeyedComponents).toLatin1();
    // Text after a zero byte is dropped, as the terminator would otherwise stick to the last
    // number and make its conversion fail.
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    // simplified() reduces runs of white space to one space, so split gives no empty parts between
    // numbers. Reading stops at the first part that is no number: "0.5 x 1" gives just 0.5. The
    // result holds at most five numbers, as many as four inks and an alpha need.
    for (const QByteArray& part : text.simplified().split(' ')) {
        bool ok = false;
        const double number = part.toDouble(&ok);
        if (!ok || numbers.size() == 5)
            break;
        numbers.push_back(number);
    }
    return numbers;
}

KeyedObjectPointer keyedColorObject(KeyedUnarchiver& coder)
{
    auto color = std::make_shared<KeyedColor>();
    // The one place that sets hasRgb. A case with too few components does not call it, and the
    // colour is returned with hasRgb false.
    const auto set = [&](double red, double green, double blue, double alpha) {
        color->hasRgb = true;
        color->red = red;
        color->green = green;
        color->blue = blue;
        color->alpha = alpha;
    };
    switch (coder.decodeIntForKey(QStringLiteral("NSColorSpace"))) {
    case 1:
    case 2: {
        const std::vector<double> c = keyedComponents(coder.plistValueForKey(QStringLiteral("NSRGB")));
        if (c.size() >= 3)
            set(c[0], c[1], c[2], c.size() >= 4 ? c[3] : 1);
        break;
    }
    case 3:
    case 4: {
        // One number serves as red, green and blue, a second as alpha: "0.5 0.8" gives a grey of
        // 0.5 with alpha 0.8.
        const std::vector<double> c = keyedComponents(coder.plistValueForKey(QStringLiteral("NSWhite")));
        if (!c.empty())
            set(c[0], c[0], c[0], c.size() >= 2 ? c[1] : 1);
        break;
    }
    case 5: {
        // Each ink and the black darken their channel together: "0 0.5 1 0.2" gives red 1 * 0.8 =
        // 0.8, green 0.5 * 0.8 = 0.4 and blue 0. Without a fifth number alpha is 1.
        const std::vector<double> c = keyedComponents(coder.plistValueForKey(QStringLiteral("NSCMYK")));
        if (c.size() >= 4)
            set((1 - c[0]) * (1 - c[3]), (1 - c[1]) * (1 - c[3]), (1 - c[2]) * (1 - c[3]), c.size() >= 5 ? c[4] : 1);
        break;
    }
    case 6:
        // A catalogue colour: its stored fallback, when there is one.
        if (const auto fallback =
                std::dynamic_pointer_cast<KeyedColor>(coder.decodeObjectForKey(QStringLiteral("NSColor"))))
            return fallback;
        break;
    default:
        break;
    }
    return color;
}

} // namespace

std::shared_ptr<KeyedNumber> keyedNumberFromPlist(const PlistValue& value)
{
    switch (value.kind()) {
    case PlistValue::Kind::Boolean:
        return KeyedNumber::fromBoolean(value.boolean);
    case PlistValue::Kind::Integer:
        // Tested before the ranges, because the bits of a large unsigned number can look like a
        // small negative one: 18446744073709551615 is held as -1 and would become an 'i'.
        if (value.unsignedInteger)
            return KeyedNumber::fromInteger('Q', value.integer);
        // The smallest code that holds the value is chosen: 2147483647 is an 'i', 2147483648 a
        // 'q'.
        if (value.integer >= std::numeric_limits<std::int32_t>::min()
            && value.integer <= std::numeric_limits<std::int32_t>::max())
            return KeyedNumber::fromInteger('i', value.integer);
        return KeyedNumber::fromInteger('q', value.integer);
    case PlistValue::Kind::Real:
        return KeyedNumber::fromReal(value.singlePrecision ? 'f' : 'd', value.real);
    default:
        return {};
    }
}

// A null result with known true means that the class was recognised but its content gave no
// object; the coder warns of a missing reader when known is false.
KeyedObjectPointer decodeKeyedValueClass(const QString& className, KeyedUnarchiver& coder, bool& known)
{
    known = true;
    if (isKeyedClass(className, {"NSString", "NSMutableString"}))
        return keyedStringObject(coder);
    if (isKeyedClass(className, {"NSData", "NSMutableData"}))
        return keyedDataObject(coder);
    if (isKeyedClass(className, {"NSArray", "NSMutableArray", "NSSet", "NSMutableSet"}))
        return keyedArrayObject(coder);
    if (isKeyedClass(className, {"NSDictionary", "NSMutableDictionary"}))
        return keyedDictionaryObject(coder);
    if (isKeyedClass(className, {"NSURL"}))
        return keyedUrlObject(coder);
    if (isKeyedClass(className, {"NSValue"}))
        return keyedBoxedObject(coder);
    if (isKeyedClass(className, {"NSColor"}))
        return keyedColorObject(coder);
    // known is handed on by reference, so the text classes have the last word on it.
    return decodeKeyedTextClass(className, coder, known);
}

} // namespace Kinemora::Platform
