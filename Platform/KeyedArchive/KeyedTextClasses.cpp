/*
 * Makes neutral text values out of the object the coder has in scope: the class name picks a
 * helper, and the helper reads that object's keys. Nested values such as attribute dictionaries,
 * colours and strings come from calls back into the coder, which puts this object's scope back
 * before it returns. A nested object of an unexpected type fails its cast and counts as absent. No
 * state is kept here between calls.
 */
#include "Platform/KeyedArchive/KeyedTextClasses.h"

#include "Platform/KeyedArchive/KeyedText.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <algorithm>
#include <limits>

namespace Kinemora::Platform {
namespace {

// An unsigned number of the run table: seven bits a byte, lowest first, the top bit set on every byte but
// the last. False at the end of the bytes or for a number past the int range.
bool keyedTextVarint(const QByteArray& bytes, int& at, int& value)
{
    // Bytes 0x85 0x01 give 5 + (1 << 7) = 133. Five bytes can carry 35 bits, so the number is
    // gathered in 64 bits and checked against the int range before it is narrowed.
    qint64 number = 0;
    for (int shift = 0; at < bytes.size() && shift < 35; shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        number |= qint64(byte & 0x7f) << shift;
        if (!(byte & 0x80)) {
            if (number > std::numeric_limits<int>::max())
                return false;
            value = int(number);
            return true;
        }
    }
    return false;
}

// The text is stored inline under the key or as a uid of a string object. Anything else gives an
// empty text, for which no runs are made.
QString keyedTextCharacters(KeyedUnarchiver& coder)
{
    const PlistPointer inline_text = coder.plistValueForKey(QStringLiteral("NSString"));
    if (inline_text && inline_text->kind() == PlistValue::Kind::String)
        return inline_text->string;
    const auto text = std::dynamic_pointer_cast<KeyedString>(coder.decodeObjectForKey(QStringLiteral("NSString")));
    return text ? text->text : QString();
}

KeyedObjectPointer keyedAttributedStringObject(KeyedUnarchiver& coder)
{
    auto string = std::make_shared<KeyedAttributedString>();
    string->text = keyedTextCharacters(coder);
    const int length = string->text.size();
    const KeyedObjectPointer attributes = coder.decodeObjectForKey(QStringLiteral("NSAttributes"));
    std::vector<std::shared_ptr<KeyedDictionary>> table;
    // A lone dictionary becomes a table of one entry, reached by index 0. An array item of another
    // type keeps its place as a null entry.
    if (auto one = std::dynamic_pointer_cast<KeyedDictionary>(attributes))
        table.push_back(one);
    else if (auto many = std::dynamic_pointer_cast<KeyedArray>(attributes))
        for (const auto& item : many->items)
            table.push_back(std::dynamic_pointer_cast<KeyedDictionary>(item));
    // Keeps a run's attributes from being null: an index outside the table, or a null entry, gets
    // a new empty dictionary. Runs with the same valid index share one dictionary object.
    const auto attributesAt = [&](int index) {
        auto found = index >= 0 && index < int(table.size()) ? table[std::size_t(index)] : nullptr;
        return found ? found : std::make_shared<KeyedDictionary>();
    };

    // The runs: (length, index into the attributes) pairs; without them one run of the first attributes.
    const auto info = std::dynamic_pointer_cast<KeyedData>(coder.decodeObjectForKey(QStringLiteral("NSAttributeInfo")));
    int covered = 0;
    if (info) {
        int at = 0;
        int runLength = 0;
        int index = 0;
        // Cut-off bytes, a number out of range or a spent work budget end the loop early; the
        // characters not yet covered get their run after it.
        while (covered < length && keyedTextVarint(info->bytes, at, runLength)
               && keyedTextVarint(info->bytes, at, index) && coder.spendWork(1)) {
            // A run may not pass the end of the text: with 10 characters and the lengths 4 and 9,
            // the second run is cut to 6.
            runLength = std::min(runLength, length - covered);
            if (runLength <= 0)
                continue;
            string->runs.push_back({runLength, attributesAt(index)});
            covered += runLength;
        }
    } else if (length > 0) {
        string->runs.push_back({length, attributesAt(0)});
        covered = length;
    }
    // Characters the table leaves out have no attributes.
    if (covered < length)
        string->runs.push_back({length - covered, std::make_shared<KeyedDictionary>()});
    return string;
}

KeyedObjectPointer keyedFontObject(KeyedUnarchiver& coder)
{
    auto font = std::make_shared<KeyedFont>();
    if (auto name = std::dynamic_pointer_cast<KeyedString>(coder.decodeObjectForKey(QStringLiteral("NSName"))))
        font->name = name->text;
    font->pointSize = coder.decodeFloatForKey(QStringLiteral("NSSize"));
    font->flags = coder.decodeIntForKey(QStringLiteral("NSfFlags"));
    return font;
}

KeyedObjectPointer keyedShadowObject(KeyedUnarchiver& coder)
{
    auto shadow = std::make_shared<KeyedShadow>();
    shadow->horizontalOffset = coder.decodeFloatForKey(QStringLiteral("NSShadowHoriz"));
    shadow->verticalOffset = coder.decodeFloatForKey(QStringLiteral("NSShadowVert"));
    shadow->blurRadius = coder.decodeFloatForKey(QStringLiteral("NSShadowBlurRadius"));
    shadow->color = std::dynamic_pointer_cast<KeyedColor>(coder.decodeObjectForKey(QStringLiteral("NSShadowColor")));
    return shadow;
}

} // namespace

KeyedObjectPointer decodeKeyedTextClass(const QString& className, KeyedUnarchiver& coder, bool& known)
{
    known = true;
    if (className == QLatin1String("NSAttributedString") || className == QLatin1String("NSMutableAttributedString"))
        return keyedAttributedStringObject(coder);
    if (className == QLatin1String("NSFont"))
        return keyedFontObject(coder);
    if (className == QLatin1String("NSShadow"))
        return keyedShadowObject(coder);
    // Reached for a name none of the tests above matched; the coder turns this false into its
    // warning about a class without reader.
    known = false;
    return {};
}

} // namespace Kinemora::Platform
