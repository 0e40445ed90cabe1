// Title text styles: the XML form, malformed input, the shadow defaults and tags, the round trip through
// Qt's formats, and the style common to selected text and to several cursors.
#include "MotionFramework/ObjectClips/CharacterStyle.h"

#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using Orbel::Graphics::Color;
using Orbel::MotionFramework::CharacterStyle;

namespace {

// Sets each character property the round trip checks: family, size, weight, italics and a
// foreground that is partly transparent, so a lost alpha channel would show up.
QTextCharFormat boldColouredFormat()
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Sans"));
    format.setFontPointSize(24);
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    format.setForeground(QBrush(QColor::fromRgbF(1.0, 0.93, 0.81, 0.9)));
    return format;
}

QTextBlockFormat alignedBlock(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    return format;
}

} // namespace

// The size comes before the family in the input and after it in the output, so the order written
// is that of the tags and not that of the source text. The ampersand is an entity in both, which
// shows it is decoded on reading and escaped again on writing.
TEST(CharacterStyleTest, XmlFormHasOneLinePerTagInTagOrderAndEscapesValues)
{
    CharacterStyle style(QStringLiteral("<text-style><font-size>24</font-size><font-family>A &amp; B</font-family>"
                                        "</text-style>"));
    EXPECT_EQ(style.toXml(),
              QStringLiteral("<text-style>\n<font-family>A &amp; B</font-family>\n"
                             "<font-size>24</font-size>\n</text-style>\n"));
    EXPECT_EQ(CharacterStyle(style.toXml()), style);
    // A style without tags still writes its root element, so the text remains well-formed XML.
    EXPECT_EQ(CharacterStyle().toXml(), QStringLiteral("<text-style>\n</text-style>\n"));
}

TEST(CharacterStyleTest, TextThatIsNotWellFormedGivesAnEmptyStyle)
{
    // Three ways to fail: no text at all, an element closed by the wrong end tag, and text without
    // markup. The second has a readable size before the error, and that must not survive as a
    // partial result.
    for (const QString& text :
         {QString(), QStringLiteral("<text-style><font-size>24</text-style>"), QStringLiteral("no xml at all")}) {
        const CharacterStyle style(text);
        EXPECT_TRUE(style.tags().empty()) << text.toStdString();
        EXPECT_TRUE(style.textCharFormat().properties().isEmpty());
        EXPECT_TRUE(style.textBlockFormat().properties().isEmpty());
    }
}

TEST(CharacterStyleTest, ShadowDefaultsTagsAndRoundTrip)
{
    CharacterStyle style;
    // The variables start at false and zero, so the values expected below can only come from
    // titleShadowInfo().
    bool enabled = false;
    float angle = 0, distance = 0, blur = 0;
    Color color;
    style.titleShadowInfo(enabled, angle, distance, blur, color);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(angle, 5.497787f);
    EXPECT_EQ(distance, 2.0f);
    EXPECT_EQ(blur, 2.0f);
    EXPECT_EQ(color, Color::black());
    // The defaults are reported without being stored: asking for them adds no tag to the style.
    EXPECT_FALSE(style.hasShadowEnabled() || style.hasShadowAngleRadians() || style.hasShadowDistance()
                 || style.hasShadowBlur() || style.hasShadowColor());

    // Setting one shadow value adds the tag for that value and does not write the defaults of the
    // others.
    style.setShadowBlur(4.25f);
    EXPECT_TRUE(style.hasShadowBlur());
    EXPECT_FALSE(style.hasShadowDistance());

    const Color red(1, 0, 0, 0.5f);
    // None of these five values equals its default, so a tag lost in the XML would show up as a
    // default after reading. The floats are compared exactly, which means the text has to carry
    // enough digits to restore the same float, 1.1f for instance.
    style.setShadowInfo(false, 0.7853982f, 3.5f, 1.1f, red);
    const CharacterStyle read(style.toXml());
    read.titleShadowInfo(enabled, angle, distance, blur, color);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(angle, 0.7853982f);
    EXPECT_EQ(distance, 3.5f);
    EXPECT_EQ(blur, 1.1f);
    EXPECT_EQ(color, red);
    // A disabled shadow is stored as an explicit "0". Leaving the tag out would not do, since a
    // style without it reports the shadow as enabled.
    EXPECT_EQ(read.tags().at(QStringLiteral("title-shadow-enabled")), QStringLiteral("0"));
}

TEST(CharacterStyleTest, FormatsRoundTripThroughTagsAndXml)
{
    // The character format supplies the font and colour tags, the block format the alignment tag;
    // one style holds both.
    const CharacterStyle style(boldColouredFormat(), alignedBlock(Qt::AlignHCenter));
    EXPECT_EQ(style.tags().at(QStringLiteral("font-size")), QStringLiteral("24"));
    EXPECT_EQ(style.tags().at(QStringLiteral("alignment")), QStringLiteral("center"));

    const CharacterStyle read(style.toXml());
    const QTextCharFormat format = read.textCharFormat();
    EXPECT_EQ(format.fontFamily(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(format.fontPointSize(), 24.0);
    EXPECT_EQ(format.fontWeight(), int(QFont::Bold));
    EXPECT_TRUE(format.fontItalic());
    // rgba() compares 8-bit channels, so differences finer than that do not count.
    EXPECT_EQ(format.foreground().color().rgba(), QColor::fromRgbF(1.0, 0.93, 0.81, 0.9).rgba());
    EXPECT_EQ(read.textBlockFormat().alignment(), Qt::AlignHCenter);
    // Building a style from the formats just read closes the circle: a tag dropped or added on the
    // way would make the two unequal.
    EXPECT_EQ(CharacterStyle(format, read.textBlockFormat()), style);
}

TEST(CharacterStyleTest, CursorsGiveTheStyleCommonToTheirText)
{
    QTextDocument document;
    QTextCursor writer(&document);
    writer.setBlockFormat(alignedBlock(Qt::AlignRight));
    QTextCharFormat bold = boldColouredFormat();
    writer.insertText(QStringLiteral("Bold"), bold);
    QTextCharFormat plain = bold;
    // Weight is the one property in which the two runs differ, so it is the one tag expected to
    // drop out of the common style.
    plain.setFontWeight(QFont::Normal);
    writer.insertText(QStringLiteral(" plain"), plain);

    QTextCursor all(&document);
    // The selection covers both runs. The size is 24 in each and stays; the weight is bold in one
    // and normal in the other, so its tag is absent and not set to either value.
    all.select(QTextCursor::Document);
    const CharacterStyle common(all);
    EXPECT_EQ(common.tags().count(QStringLiteral("font-weight")), 0u);
    EXPECT_EQ(common.tags().at(QStringLiteral("font-size")), QStringLiteral("24"));
    EXPECT_EQ(common.tags().at(QStringLiteral("alignment")), QStringLiteral("right"));

    QTextCursor first(&document);
    first.setPosition(0);
    // Positions 0 to 4 enclose the four letters of "Bold" and nothing of the plain run, so the
    // weight is uniform and is reported.
    first.setPosition(4, QTextCursor::KeepAnchor);
    EXPECT_EQ(CharacterStyle(first).tags().at(QStringLiteral("font-weight")), QString::number(QFont::Bold));

    // Several cursors: only what all of them agree on.
    QTextDocument other;
    QTextCursor otherWriter(&other);
    QTextCharFormat larger = bold;
    larger.setFontPointSize(36);
    otherWriter.insertText(QStringLiteral("Large"), larger);
    QTextCursor otherAll(&other);
    otherAll.select(QTextCursor::Document);
    // The first cursor has bold at 24 points, the second bold at 36. Size is dropped, while weight
    // and family agree and stay. Each cursor is uniform in itself, so the disagreement lies purely
    // between the cursors.
    const CharacterStyle shared(QList<QTextCursor>{first, otherAll});
    EXPECT_EQ(shared.tags().count(QStringLiteral("font-size")), 0u);
    EXPECT_EQ(shared.tags().at(QStringLiteral("font-weight")), QString::number(QFont::Bold));
    EXPECT_EQ(shared.tags().at(QStringLiteral("font-family")), QStringLiteral("DejaVu Sans"));
}
