/*
 * Fills a QTextDocument with the archived string's plain text, then walks the string's attribute
 * runs in order and lays each run's converted character format over its stretch of the text. The
 * helpers above the converter each turn one archived value into its Qt or imaging counterpart, and
 * they see attributes through a lookup by name in the run's dictionary. The character formats
 * carry no shadow, so the converter picks a single one while it walks the runs and hands it back
 * through its reference parameter.
 */
#include "Kinemora/LegacyImport/AttributedTextConversion.h"

#include "Imaging/Painter/Shadow.h"
#include "Kinemora/LegacyImport/PlatformValueConverters.h"
#include "Kinemora/LegacyImport/PostScriptFontFamily.h"
#include "OrbelFoundation/Color.h"
#include "Platform/KeyedArchive/KeyedText.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Kinemora::Platform::KeyedColor;
using Kinemora::Platform::KeyedDictionary;
using Kinemora::Platform::KeyedFont;
using Kinemora::Platform::KeyedNumber;
using Kinemora::Platform::KeyedObjectPointer;
using Kinemora::Platform::KeyedShadow;

// A linear search in which the first entry of a repeated name wins. Null means that the attribute
// is not set, which is how the callers test for it.
KeyedObjectPointer attributedTextEntry(const KeyedDictionary& attributes, const char* name)
{
    for (const auto& [key, value] : attributes.entries)
        if (key == QLatin1String(name))
            return value;
    return nullptr;
}

QFont attributedTextFont(const KeyedFont& font)
{
    const QString family = familyForPostScriptName(font.name);
    QFont made(family);
    // The bounds are checked before the cast, which cuts the fraction off: 12.7 becomes 12. A size
    // outside them leaves the QFont at its default size.
    if (std::isfinite(font.pointSize) && font.pointSize >= 1 && font.pointSize < 10000)
        made.setPointSize(int(font.pointSize));
    made.setFixedPitch(!family.isEmpty() && QFontDatabase().isFixedPitch(family));
    // Weight and slant are taken from the font's name, by case-sensitive search:
    // "Helvetica-BoldOblique" sets both.
    if (font.name.contains(QLatin1String("Bold")))
        made.setWeight(QFont::Bold);
    if (font.name.contains(QLatin1String("Oblique")))
        made.setStyle(QFont::StyleItalic);
    return made;
}

QColor attributedTextColor(const KeyedObjectPointer& value, const QColor& fallback)
{
    return NSColorToQColor(std::dynamic_pointer_cast<KeyedColor>(value).get(), fallback);
}

// Only the sign matters to the caller. Reals are clamped first, because casting one beyond int's
// range is undefined, and then cut towards zero: -1.5 gives -1 and 0.5 gives 0. Integers shrink to
// their sign, so 7 gives 1. A missing value or one of another type gives 0.
int attributedTextInteger(const KeyedObjectPointer& value)
{
    const auto number = std::dynamic_pointer_cast<KeyedNumber>(value);
    if (!number)
        return 0;
    if (number->typeCode == 'f' || number->typeCode == 'd')
        return std::isfinite(number->real) ? int(std::clamp(number->real, -1e6, 1e6)) : 0;
    return number->integer > 0 ? 1 : number->integer < 0 ? -1 : 0;
}

QTextCharFormat attributedTextFormat(const KeyedDictionary& attributes)
{
    QTextCharFormat format;
    // The font first: setting it sets every font property, strike-out too.
    if (const auto font = std::dynamic_pointer_cast<KeyedFont>(attributedTextEntry(attributes, "NSFont")))
        format.setFont(attributedTextFont(*font));
    // Looked up before the underline, since an underline without a colour of its own takes the
    // text's colour, and black when there is neither.
    const KeyedObjectPointer foreground = attributedTextEntry(attributes, "NSColor");
    if (attributedTextEntry(attributes, "NSUnderline")) {
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        const KeyedObjectPointer underline = attributedTextEntry(attributes, "NSUnderlineColor");
        format.setUnderlineColor(attributedTextColor(underline ? underline : foreground, Qt::black));
    }
    if (const KeyedObjectPointer background = attributedTextEntry(attributes, "NSBackgroundColor"))
        format.setBackground(QBrush(attributedTextColor(background, Qt::black)));
    if (foreground)
        format.setForeground(QBrush(attributedTextColor(foreground, Qt::black)));
    const int superscript = attributedTextInteger(attributedTextEntry(attributes, "NSSuperScript"));
    if (superscript > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (superscript < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (attributedTextEntry(attributes, "NSStrikethrough"))
        format.setFontStrikeOut(true);
    return format;
}

bool attributedTextShadowIsFinite(const KeyedShadow& shadow)
{
    return std::isfinite(shadow.horizontalOffset) && std::isfinite(shadow.verticalOffset)
        && std::isfinite(shadow.blurRadius);
}

// Expects finite values; the converter checks them first. Offsets of 4 and -6 become 2 and -3,
// while the blur is not halved, only kept from going below zero.
boost::shared_ptr<Orbel::Imaging::Shadow> attributedTextShadow(const KeyedShadow& platform)
{
    auto shadow = boost::make_shared<Orbel::Imaging::Shadow>();
    shadow->m_offset[0] = float(platform.horizontalOffset / 2);
    shadow->m_offset[1] = float(platform.verticalOffset / 2);
    shadow->m_blur = float(std::max(0.0, platform.blurRadius));
    // The platform's shadow is black at a third when it names no colour.
    shadow->m_color = Orbel::Graphics::makeColor(NSColorToQColor(platform.color.get(), QColor(0, 0, 0, 85)));
    return shadow;
}

} // namespace

boost::shared_ptr<QTextDocument>
ConvertNSAttributedStringToTextDocument(const Kinemora::Platform::KeyedAttributedString* string,
                                        boost::shared_ptr<Orbel::Imaging::Shadow>& shadow)
{
    auto document = boost::make_shared<QTextDocument>();
    if (!string)
        return document;
    document->setPlainText(string->text);
    // The last position is the end of the last block.
    const int end = std::max(0, document->characterCount() - 1);
    int position = 0;
    // Starts below any real length, so that even a shadowed run of length 0 can be picked.
    int pickedLength = -1;
    for (const auto& run : string->runs) {
        // Runs store only lengths, so each start is the sum of those before. Both ends are held to
        // the document, as a cursor refuses a position past it: with an end of 6, runs of 5 and 3
        // cover 0 to 5 and 5 to 6, and later runs select nothing.
        const int start = std::min(position, end);
        position += run.length;
        QTextCursor cursor(document.get());
        cursor.setPosition(start);
        cursor.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(attributedTextFormat(*run.attributes));
        const auto platformShadow =
            std::dynamic_pointer_cast<KeyedShadow>(attributedTextEntry(*run.attributes, "NSShadow"));
        // The length is raised only when a shadow is taken, so a long run whose shadow was passed
        // over does not shut out a shorter one.
        if (platformShadow && attributedTextShadowIsFinite(*platformShadow) && run.length > pickedLength) {
            shadow = attributedTextShadow(*platformShadow);
            pickedLength = run.length;
        }
    }
    return document;
}
