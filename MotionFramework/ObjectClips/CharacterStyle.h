#pragma once
// The text style of titles: tags with text values ("font-size" -> "24"), convertible to and from Qt's
// character and block formats, with the five title-shadow tags and an XML text form for the clipboard
// and the preferences.
// Thread contract: a value; one thread at a time per object.
#include <map>

#include <QList>
#include <QString>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {

class CharacterStyle {
public:
    CharacterStyle();
    // Every child element of the root becomes a tag with the element's text; text that is not
    // well-formed XML gives an empty style.
    explicit CharacterStyle(const QString& xml);
    CharacterStyle(const QTextCharFormat& charFormat, const QTextBlockFormat& blockFormat);
    // The format common to the selected text (the cursor's own format without a selection) and the
    // cursor's block format.
    explicit CharacterStyle(const QTextCursor& cursor);
    // Only the tags on which every cursor's style agrees.
    explicit CharacterStyle(const QList<QTextCursor>& cursors);

    // "<text-style>", one "<tag>value</tag>" line per tag in tag order, "</text-style>", each line
    // ending in a line feed.
    QString toXml() const;

    // One property per tag; an empty style gives empty formats.
    QTextCharFormat textCharFormat() const;
    QTextBlockFormat textBlockFormat() const;

    // An absent tag gives enabled true, angle 5.497787 (315 degrees), distance 2, blur 2, opaque black.
    void titleShadowInfo(bool& enabled, float& angleRadians, float& distance, float& blur,
                         Graphics::Color& color) const;
    void setShadowInfo(bool enabled, float angleRadians, float distance, float blur, const Graphics::Color& color);
    void setShadowEnabled(bool enabled);
    void setShadowAngleRadians(float angleRadians);
    void setShadowDistance(float distance);
    void setShadowBlur(float blur);
    void setShadowColor(const Graphics::Color& color);
    bool hasShadowEnabled() const;
    bool hasShadowAngleRadians() const;
    bool hasShadowDistance() const;
    bool hasShadowBlur() const;
    bool hasShadowColor() const;

    const std::map<QString, QString>& tags() const { return m_tags; }

    bool operator==(const CharacterStyle& other) const { return m_tags == other.m_tags; }
    bool operator!=(const CharacterStyle& other) const { return !(*this == other); }

private:
    void addCharFormat(const QTextCharFormat& format);
    void addBlockFormat(const QTextBlockFormat& format);
    // Keeps only the tags the other style holds with the same value.
    void intersect(const CharacterStyle& other);

    std::map<QString, QString> m_tags;
};

} // namespace Orbel::MotionFramework
