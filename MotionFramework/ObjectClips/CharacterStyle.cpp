/*
 * Converts between Qt text formats, XML text and a sorted map from tag to text value, which is the
 * only state of a style. Reading a format adds a tag only for a property that is set, so a missing
 * tag means unspecified, and intersecting styles relies on that to find what several fragments or
 * cursors share. Writing a format goes the other way and skips tags it has no use for. The
 * title-shadow tags have no Qt counterpart here: they enter through XML or the setters, and their
 * defaults are applied on reading without being stored.
 */
#include "MotionFramework/ObjectClips/CharacterStyle.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/Color.h"

#include <QBrush>
#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <iterator>

namespace Orbel::MotionFramework {

namespace Names = ArchiveNames::TextStyle;

namespace {

// Pairs an archive word with a Qt enum value held as an int, so that the same two lookups serve
// tables of different enums.
struct NamedValue {
    const char* name;
    int value;
};

// The words of the attributed-string archive.
const NamedValue Alignments[] = {
    {"left", Qt::AlignLeft},
    {"right", Qt::AlignRight},
    {"center", Qt::AlignHCenter},
    {"justify", Qt::AlignJustify},
};

const NamedValue StyleHints[] = {
    {"sans-serif", QFont::SansSerif},  {"serif", QFont::Serif},   {"type-writer", QFont::TypeWriter},
    {"decorative", QFont::Decorative}, {"system", QFont::System}, {"any", QFont::AnyStyle},
};

const NamedValue VerticalAlignments[] = {
    {"normal", QTextCharFormat::AlignNormal},
    {"super-script", QTextCharFormat::AlignSuperScript},
    {"sub-script", QTextCharFormat::AlignSubScript},
    {"middle", QTextCharFormat::AlignMiddle},
    {"top", QTextCharFormat::AlignTop},
    {"bottom", QTextCharFormat::AlignBottom},
};

// Gives the fallback word for a value the table lacks: QFont::Monospace has no row among the style
// hints, so it is written as "any".
template <std::size_t N>
QString nameOf(const NamedValue (&table)[N], int value, const char* otherwise)
{
    for (const NamedValue& entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QString::fromLatin1(otherwise);
}

// The match is exact, including case. An unknown word returns false and leaves the output value
// untouched, so callers use it only after a true result.
template <std::size_t N>
bool valueOf(const NamedValue (&table)[N], const QString& name, int& value)
{
    for (const NamedValue& entry : table) {
        if (name == QLatin1String(entry.name)) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

// Nine significant digits: a float reads back exactly.
QString realText(double value)
{
    return QString::number(value, 'g', 9);
}

// The digits match the readers, which take any nonzero integer as true.
QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString colorText(const QColor& color)
{
    // The alpha comes first and is kept, so opaque red becomes "#FFFF0000", a form QColor parses
    // back.
    return color.name(QColor::HexArgb).toUpper();
}

bool isUnderlined(const QTextCharFormat& format)
{
    // Qt records underline in two properties; setting it uses the second.
    return (format.hasProperty(QTextFormat::FontUnderline) && format.boolProperty(QTextFormat::FontUnderline))
        || (format.hasProperty(QTextFormat::TextUnderlineStyle)
            && format.intProperty(QTextFormat::TextUnderlineStyle) != 0);
}

// The character formats of the selected text, one per fragment met.
QList<QTextCharFormat> selectedCharFormats(const QTextCursor& cursor)
{
    // Formats are collected in document order and repeats are kept, which does no harm because the
    // caller only intersects them.
    QList<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment counts when it overlaps the selection by at least one character. For a
            // selection from 5 to 10, a fragment covering 0 to 5 is left out, while one starting
            // at 9 is taken.
            if (fragment.isValid() && fragment.position() < end && fragment.position() + fragment.length() > start)
                formats.append(fragment.charFormat());
        }
    }
    return formats;
}

// Used only when the tag is absent from the map; they are never written into it, so the presence
// queries still answer false.
const float DefaultShadowAngleRadians = 5.497787f;
const float DefaultShadowDistance = 2.0f;
const float DefaultShadowBlur = 2.0f;

} // namespace

CharacterStyle::CharacterStyle() = default;

CharacterStyle::CharacterStyle(const QString& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return;
    // Tag names are not compared with the known ones, so an unfamiliar element survives a round
    // trip through toXml. When an element is repeated, the last one wins.
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        m_tags[child.tagName()] = child.text();
}

CharacterStyle::CharacterStyle(const QTextCharFormat& charFormat, const QTextBlockFormat& blockFormat)
{
    addCharFormat(charFormat);
    addBlockFormat(blockFormat);
}

CharacterStyle::CharacterStyle(const QTextCursor& cursor)
{
    const QList<QTextCharFormat> formats =
        cursor.hasSelection() ? selectedCharFormats(cursor) : QList<QTextCharFormat>();
    // A selection can still yield no fragments, for example when it spans only empty paragraphs;
    // the cursor's own format then stands in, as it does without a selection.
    if (formats.isEmpty()) {
        addCharFormat(cursor.charFormat());
    } else {
        addCharFormat(formats.first());
        // The first fragment's tags can only shrink from here. Two fragments of equal weight but
        // sizes 12 and 24 keep the weight tag and lose the size tag.
        for (int i = 1; i < formats.size(); ++i) {
            CharacterStyle other;
            other.addCharFormat(formats[i]);
            intersect(other);
        }
    }
    // Added after the intersections because the styles compared there carry character tags only;
    // an alignment tag set earlier would be erased by the first of them.
    addBlockFormat(cursor.blockFormat());
}

CharacterStyle::CharacterStyle(const QList<QTextCursor>& cursors)
{
    for (int i = 0; i < cursors.size(); ++i) {
        const CharacterStyle style(cursors[i]);
        // The first style is taken whole, since intersecting into the empty starting map would
        // leave it empty for good. An empty cursor list gives an empty style.
        if (i == 0)
            m_tags = style.m_tags;
        else
            intersect(style);
    }
}

QString CharacterStyle::toXml() const
{
    QString xml = QStringLiteral("<%1>\n").arg(QLatin1String(Names::TextStyleRoot));
    // Values are escaped so that a font name with an ampersand reads back through the XML
    // constructor. Passing both arguments in one call substitutes them in a single pass, so a "%1"
    // inside a value stays as it is. The map's order makes equal styles give equal text.
    for (const auto& [tag, value] : m_tags)
        xml += QStringLiteral("<%1>%2</%1>\n").arg(tag, value.toHtmlEscaped());
    xml += QStringLiteral("</%1>\n").arg(QLatin1String(Names::TextStyleRoot));
    return xml;
}

// Each property is tested before it is read, because reading an unset one would return a default
// and record it as if the text had specified it.
void CharacterStyle::addCharFormat(const QTextCharFormat& format)
{
    if (format.hasProperty(QTextFormat::FontFamily))
        m_tags[Names::FontFamilyTag] = format.stringProperty(QTextFormat::FontFamily);
    if (format.hasProperty(QTextFormat::FontPointSize))
        m_tags[Names::FontSizeTag] = realText(format.doubleProperty(QTextFormat::FontPointSize));
    if (format.hasProperty(QTextFormat::FontWeight))
        m_tags[Names::FontWeightTag] = QString::number(format.intProperty(QTextFormat::FontWeight));
    if (format.hasProperty(QTextFormat::FontItalic))
        m_tags[Names::FontIsItalicTag] = boolText(format.boolProperty(QTextFormat::FontItalic));
    // Either property is enough to write the tag, so an explicit "no underline" is stored as "0"
    // and stays distinct from no statement at all.
    if (format.hasProperty(QTextFormat::FontUnderline) || format.hasProperty(QTextFormat::TextUnderlineStyle))
        m_tags[Names::FontIsUnderlineTag] = boolText(isUnderlined(format));
    if (format.hasProperty(QTextFormat::FontStrikeOut))
        m_tags[Names::FontIsStrikeOutTag] = boolText(format.boolProperty(QTextFormat::FontStrikeOut));
    if (format.hasProperty(QTextFormat::FontStyleHint))
        m_tags[Names::FontStyleTag] = nameOf(StyleHints, format.intProperty(QTextFormat::FontStyleHint), "any");
    // Only the brush's colour is kept, not its pattern or texture.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        m_tags[Names::ColorTag] = colorText(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        m_tags[Names::BackgroundColorTag] = colorText(format.background().color());
    if (format.hasProperty(QTextFormat::TextVerticalAlignment)) {
        m_tags[Names::TextVerticalAlignmentTag] =
            nameOf(VerticalAlignments, format.intProperty(QTextFormat::TextVerticalAlignment), "normal");
    }
}

void CharacterStyle::addBlockFormat(const QTextBlockFormat& format)
{
    if (!format.hasProperty(QTextFormat::BlockAlignment))
        return;
    const int flags = format.intProperty(QTextFormat::BlockAlignment);
    // The property holds combined flags, so bits are tested rather than the whole value: left
    // together with a vertical flag still gives "left". The first matching row wins, and flags
    // without a horizontal part add no tag.
    for (const NamedValue& entry : Alignments) {
        if (flags & entry.value) {
            m_tags[Names::AlignmentTag] = QString::fromLatin1(entry.name);
            return;
        }
    }
}

void CharacterStyle::intersect(const CharacterStyle& other)
{
    for (auto it = m_tags.begin(); it != m_tags.end();) {
        const auto found = other.m_tags.find(it->first);
        // Values are compared as text, which works because styles read from Qt formats write
        // numbers, booleans and colours in one fixed form.
        if (found == other.m_tags.end() || found->second != it->second)
            it = m_tags.erase(it);
        else
            ++it;
    }
}

QTextCharFormat CharacterStyle::textCharFormat() const
{
    QTextCharFormat format;
    // A tag that matches no branch, or whose value fails its branch's test, leaves its property
    // unset. A font size of "0" or "abc" is skipped this way, as are the alignment and shadow
    // tags.
    for (const auto& [tag, value] : m_tags) {
        // Filled by valueOf inside a branch's condition, so it is valid only in the body of that
        // branch.
        int number = 0;
        if (tag == QLatin1String(Names::FontFamilyTag))
            format.setFontFamily(value);
        else if (tag == QLatin1String(Names::FontSizeTag) && value.toDouble() > 0)
            format.setFontPointSize(value.toDouble());
        else if (tag == QLatin1String(Names::FontWeightTag))
            format.setFontWeight(value.toInt());
        else if (tag == QLatin1String(Names::FontIsItalicTag))
            format.setFontItalic(value.toInt() != 0);
        else if (tag == QLatin1String(Names::FontIsUnderlineTag))
            format.setFontUnderline(value.toInt() != 0);
        else if (tag == QLatin1String(Names::FontIsStrikeOutTag))
            format.setFontStrikeOut(value.toInt() != 0);
        else if (tag == QLatin1String(Names::FontStyleTag) && valueOf(StyleHints, value, number))
            format.setFontStyleHint(QFont::StyleHint(number));
        else if (tag == QLatin1String(Names::ColorTag) && QColor(value).isValid())
            format.setForeground(QBrush(QColor(value)));
        else if (tag == QLatin1String(Names::BackgroundColorTag) && QColor(value).isValid())
            format.setBackground(QBrush(QColor(value)));
        else if (tag == QLatin1String(Names::TextVerticalAlignmentTag) && valueOf(VerticalAlignments, value, number))
            format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(number));
    }
    return format;
}

QTextBlockFormat CharacterStyle::textBlockFormat() const
{
    QTextBlockFormat format;
    int alignment = 0;
    const auto found = m_tags.find(QLatin1String(Names::AlignmentTag));
    // An absent tag or an unknown word leaves the alignment property unset instead of forcing
    // left.
    if (found != m_tags.end() && valueOf(Alignments, found->second, alignment))
        format.setAlignment(Qt::Alignment(alignment));
    return format;
}

void CharacterStyle::titleShadowInfo(bool& enabled, float& angleRadians, float& distance, float& blur,
                                     Graphics::Color& color) const
{
    // Returns a pointer into the map, or null for an absent tag, so that absence can be told from
    // an empty value.
    const auto text = [this](const char* tag) -> const QString* {
        const auto found = m_tags.find(QLatin1String(tag));
        return found == m_tags.end() ? nullptr : &found->second;
    };
    const QString* value = text(Names::TitleShadowEnabledTag);
    enabled = value ? value->toInt() != 0 : true;
    value = text(Names::TitleShadowAngleRadiansTag);
    angleRadians = value ? value->toFloat() : DefaultShadowAngleRadians;
    value = text(Names::TitleShadowDistanceTag);
    // The default covers absence only; a tag that is present but not numeric reads as 0.
    distance = value ? value->toFloat() : DefaultShadowDistance;
    value = text(Names::TitleShadowBlurTag);
    blur = value ? value->toFloat() : DefaultShadowBlur;
    value = text(Names::TitleShadowColorTag);
    // Unlike the numbers, a colour also falls back when its text is present but does not parse.
    color = value && QColor(*value).isValid() ? Graphics::makeColor(QColor(*value)) : Graphics::Color::black();
}

void CharacterStyle::setShadowInfo(bool enabled, float angleRadians, float distance, float blur,
                                   const Graphics::Color& color)
{
    // All five tags are written even where a value equals its default, so every presence query
    // answers true afterwards.
    setShadowEnabled(enabled);
    setShadowAngleRadians(angleRadians);
    setShadowDistance(distance);
    setShadowBlur(blur);
    setShadowColor(color);
}

void CharacterStyle::setShadowEnabled(bool enabled)
{
    m_tags[Names::TitleShadowEnabledTag] = boolText(enabled);
}

void CharacterStyle::setShadowAngleRadians(float angleRadians)
{
    m_tags[Names::TitleShadowAngleRadiansTag] = realText(angleRadians);
}

void CharacterStyle::setShadowDistance(float distance)
{
    m_tags[Names::TitleShadowDistanceTag] = realText(distance);
}

void CharacterStyle::setShadowBlur(float blur)
{
    m_tags[Names::TitleShadowBlurTag] = realText(blur);
}

void CharacterStyle::setShadowColor(const Graphics::Color& color)
{
    // Goes through QColor so that the shadow colour has the same text form as the text and
    // background colours.
    m_tags[Names::TitleShadowColorTag] = colorText(Graphics::getQColor(color));
}

bool CharacterStyle::hasShadowEnabled() const
{
    // Tests presence, not value: a shadow switched off is stored as "0" and still answers true
    // here.
    return m_tags.count(Names::TitleShadowEnabledTag) != 0;
}

bool CharacterStyle::hasShadowAngleRadians() const
{
    return m_tags.count(Names::TitleShadowAngleRadiansTag) != 0;
}

bool CharacterStyle::hasShadowDistance() const
{
    return m_tags.count(Names::TitleShadowDistanceTag) != 0;
}

bool CharacterStyle::hasShadowBlur() const
{
    return m_tags.count(Names::TitleShadowBlurTag) != 0;
}

bool CharacterStyle::hasShadowColor() const
{
    return m_tags.count(Names::TitleShadowColorTag) != 0;
}

} // namespace Orbel::MotionFramework
