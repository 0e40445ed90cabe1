// Old titles: their attributed text made into rich text with one shadow, the location moved from the
// text's corner to its centre, and the text effects, in both archive forms.
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "Kinemora/LegacyImport/PostScriptFontFamily.h"
#include "Kinemora/LegacyImport/TitleClipV4.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

namespace MF = Orbel::MotionFramework;

// The tests that load an archive run over both the binary and the XML file with the same keys and
// expected values, so the two decoding paths must agree.
const char* const oldTitleForms[] = {"old-titles.bplist", "old-titles.xml"};

// The title reader under the top-level key; a document of 4:3 and text typeset at 100 x 20 points.
std::shared_ptr<TitleClipV4> oldTitleReader(const QByteArray& bytes, const char* key)
{
    // The gtest ASSERT macros need a void function, so this helper uses EXPECT: a failure is
    // recorded, execution goes on, and the caller may get null and has to check for it.
    Kinemora::Platform::KeyedUnarchiver coder(bytes);
    EXPECT_TRUE(coder.isOpen()) << coder.errorString().toStdString();
    setVersion4ReaderClasses(coder);
    // The size callback answers 100 x 20 for whatever text it is given, which keeps the expected
    // positions independent of the fonts installed where the tests run. The reader classes and
    // callbacks are set before the decode below, which needs them to build its objects.
    setTitleReaderClass(
        coder, [] { return 4.0f / 3.0f; }, [](const auto&) { return QSizeF(100, 20); });
    // The cast gives null both for a missing object and for one of another class, so the check
    // below covers the two cases.
    auto reader = std::dynamic_pointer_cast<TitleClipV4>(coder.decodeObjectForKey(QString::fromLatin1(key)));
    EXPECT_TRUE(reader) << key;
    return reader;
}

// Decodes the archive anew on each call and converts the reader's content into a clip. The reader
// is dropped on return while the clip lives on through its shared pointer. Null means that the
// reader failed or that its clip is of another class. Tests that need the values as read use
// oldTitleReader instead.
std::shared_ptr<MF::NewTitleClip> oldTitle(const QByteArray& bytes, const char* key)
{
    const auto reader = oldTitleReader(bytes, key);
    return reader ? std::dynamic_pointer_cast<MF::NewTitleClip>(reader->clip()) : nullptr;
}

// The character format of the character at the position.
QTextCharFormat oldTitleFormatAt(const MF::NewTitleClip& title, int position)
{
    QTextCursor cursor(Orbel::Graphics::getQTextDocument(title.title()).get());
    // QTextCursor::charFormat describes the character before the cursor, so the cursor goes one
    // past the wanted one: position 0 is read from cursor position 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(OldTitleConversion, TheCornerLocationBecomesTheTextCentreInTheTitlesOrTheDocumentsRatio)
{
    for (const char* form : oldTitleForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        // 240 a = 320: ((320 * 0.25 + 50) / 320, (240 * 0.1 + 10) / 240). Without a ratio, the document's.
        for (const char* key : {"located", "no-ratio"}) {
            SCOPED_TRACE(key);
            const auto reader = oldTitleReader(bytes, key);
            ASSERT_TRUE(reader);
            // The stored corner lies at 80 and 24 units, and half the text size, 50 and 10, is
            // added: 130 / 320 = 0.40625 and 34 / 240 = 0.141667. The document's ratio gives the
            // same width of 320, so both keys must land on the same point.
            EXPECT_NEAR(reader->location().x(), 0.40625, 1e-6);
            EXPECT_NEAR(reader->location().y(), 0.141667, 1e-6);
        }
        const auto title = oldTitle(bytes, "located");
        ASSERT_TRUE(title);
        // The clip must carry the centre the reader worked out, not the archived corner.
        EXPECT_NEAR(title->location().x(), 0.40625, 1e-6);
        EXPECT_NEAR(title->location().y(), 0.141667, 1e-6);
        EXPECT_EQ(Orbel::Foundation::getQString(title->title().string()), "Located");
        EXPECT_FLOAT_EQ(title->duration().seconds(), 5.0f);
        EXPECT_FLOAT_EQ(title->fadeInTime().seconds(), 1.0f);
        EXPECT_FLOAT_EQ(title->fadeOutTime().seconds(), 0.5f);
    }
}

TEST(OldTitleConversion, TheLongestShadowedRunGivesTheTitlesShadowAtHalfItsOffset)
{
    struct Case {
        const char* key;
        bool enabled;
        float angle;
        float distance;
        float blur;
    };
    // Angle and distance follow from the halved offset: (6, 6) becomes (3, 3), so pi / 4 and
    // sqrt(18) = 4.242641, while (2, 2) becomes (1, 1) and sqrt(2) = 1.414214. For "shadow-offset"
    // the halves are 2 each with opposite signs, hence -pi / 4 and sqrt(8) = 2.828427. Between
    // runs of equal length the earlier one wins.
    const Case cases[] = {
        // Runs of 3 and 5: the second's (6, 6); of 4 and 4: the first's (2, 2).
        {"shadows-3-5", true, 0.785398f, 4.242641f, 1.0f},
        {"shadows-4-4", true, 0.785398f, 1.414214f, 1.0f},
        {"shadow-offset", true, -0.785398f, 2.828427f, 3.0f},
        {"shadow-not-finite", false, 0, 0, 0},
        {"located", false, 0, 0, 0},
    };
    for (const char* form : oldTitleForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            const auto title = oldTitle(bytes, c.key);
            ASSERT_TRUE(title);
            EXPECT_EQ(title->shadowEnabled(), c.enabled);
            // Without a shadow the zeros in the table are mere fillers, so angle, distance and
            // blur go unchecked.
            if (!c.enabled)
                continue;
            EXPECT_NEAR(title->shadowAngleRadians(), c.angle, 1e-5);
            EXPECT_NEAR(title->shadowDistance(), c.distance, 1e-5);
            EXPECT_FLOAT_EQ(title->shadowBlur(), c.blur);
        }
        const auto red = oldTitle(bytes, "shadow-offset");
        ASSERT_TRUE(red);
        EXPECT_EQ(Orbel::Graphics::getQColor(red->shadowColor()), QColor(255, 0, 0));
        // The result is used without a null check because the loop above has already loaded this
        // key, and its ASSERT would have left the test on a failure.
        EXPECT_EQ(Orbel::Graphics::getQColor(oldTitle(bytes, "shadows-3-5")->shadowColor()), QColor(0, 255, 0));
    }
}

TEST(OldTitleConversion, RunsKeepTheirFontUnderlineColoursScriptAndStrikeOut)
{
    for (const char* form : oldTitleForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        const auto fonts = oldTitle(bytes, "fonts");
        ASSERT_TRUE(fonts);
        // "Helvetica-BoldOblique" at 30.7 points, "Helvetica-bold", "Courier-Oblique" at 12.
        const QFont boldOblique = oldTitleFormatAt(*fonts, 0).font();
        EXPECT_EQ(boldOblique.family(), familyForPostScriptName("Helvetica-BoldOblique"));
        EXPECT_EQ(boldOblique.weight(), QFont::Bold);
        EXPECT_EQ(boldOblique.style(), QFont::StyleItalic);
        // The fraction of 30.7 is cut off; rounding would give 31.
        EXPECT_EQ(boldOblique.pointSize(), 30);
        const QFont lowerBold = oldTitleFormatAt(*fonts, 4).font();
        // The style words are matched with their case: "bold" in lower case makes the run neither
        // bold nor italic.
        EXPECT_NE(lowerBold.weight(), QFont::Bold);
        EXPECT_NE(lowerBold.style(), QFont::StyleItalic);
        const QFont oblique = oldTitleFormatAt(*fonts, 8).font();
        EXPECT_NE(oblique.weight(), QFont::Bold);
        // "Oblique" maps to Qt's italic style, not to QFont::StyleOblique, and does not make the
        // font bold.
        EXPECT_EQ(oblique.style(), QFont::StyleItalic);
        EXPECT_EQ(oblique.pointSize(), 12);

        // An underline of value 0 underlines too: in black, else the text colour, else its own colour.
        const auto underlines = oldTitle(bytes, "underlines");
        ASSERT_TRUE(underlines);
        const QColor underlineColors[] = {Qt::black, Qt::blue, Qt::red};
        for (int run = 0; run < 3; ++run) {
            // Positions 1, 4 and 7 pick one character from each of the three runs, in the order of
            // the colours above.
            const QTextCharFormat format = oldTitleFormatAt(*underlines, 3 * run + 1);
            EXPECT_EQ(format.underlineStyle(), QTextCharFormat::SingleUnderline) << run;
            EXPECT_EQ(format.underlineColor(), underlineColors[run]) << run;
        }
        // The second run's text is blue, which shows that its blue underline was taken from the
        // text colour.
        EXPECT_EQ(oldTitleFormatAt(*underlines, 4).foreground().color(), QColor(Qt::blue));

        const auto scripts = oldTitle(bytes, "scripts");
        ASSERT_TRUE(scripts);
        EXPECT_EQ(oldTitleFormatAt(*scripts, 1).verticalAlignment(), QTextCharFormat::AlignNormal);
        EXPECT_EQ(oldTitleFormatAt(*scripts, 4).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        EXPECT_EQ(oldTitleFormatAt(*scripts, 7).verticalAlignment(), QTextCharFormat::AlignSubScript);

        const auto struck = oldTitle(bytes, "struck");
        ASSERT_TRUE(struck);
        EXPECT_TRUE(oldTitleFormatAt(*struck, 1).fontStrikeOut());
        EXPECT_EQ(oldTitleFormatAt(*struck, 1).background().color(), QColor(Qt::green));
        EXPECT_FALSE(oldTitleFormatAt(*struck, 4).fontStrikeOut());
        // The brush style is tested because an unset QBrush still reports black as its colour;
        // NoBrush is what tells a missing background from a black one.
        EXPECT_EQ(oldTitleFormatAt(*struck, 4).background().style(), Qt::NoBrush);
    }
}

TEST(OldTitleConversion, EffectsDefaultToTheFadeAndRotationAndScaleAreNotKept)
{
    for (const char* form : oldTitleForms) {
        SCOPED_TRACE(form);
        KINEMORA_KEYED_FIXTURE(bytes, form);
        const QString fade = QStringLiteral("com.orbelworks.text.transition.Fade");
        const auto plain = oldTitle(bytes, "located");
        ASSERT_TRUE(plain && plain->inEffect() && plain->outEffect());
        EXPECT_EQ(Orbel::Foundation::getQString(plain->inEffect()->identifier()), fade);
        EXPECT_EQ(Orbel::Foundation::getQString(plain->outEffect()->identifier()), fade);
        // The two effects are settled separately: a zoom at the start leaves the fade at the end
        // in place.
        const auto zoom = oldTitle(bytes, "effects");
        ASSERT_TRUE(zoom && zoom->inEffect() && zoom->outEffect());
        EXPECT_EQ(Orbel::Foundation::getQString(zoom->inEffect()->identifier()), "com.orbelworks.text.transition.Zoom");
        EXPECT_EQ(Orbel::Foundation::getQString(zoom->outEffect()->identifier()), fade);

        // The reader is kept here because it still holds the archived 45 and 2. The clip made from
        // it must have the neutral 0 and 1, so the values are lost in the conversion, not in the
        // decoding.
        const auto reader = oldTitleReader(bytes, "rotated");
        ASSERT_TRUE(reader);
        EXPECT_FLOAT_EQ(reader->rotation(), 45.0f);
        EXPECT_FLOAT_EQ(reader->scale(), 2.0f);
        const auto turned = std::dynamic_pointer_cast<MF::NewTitleClip>(reader->clip());
        ASSERT_TRUE(turned);
        EXPECT_FLOAT_EQ(turned->rotation(), 0.0f);
        EXPECT_FLOAT_EQ(turned->scale(), 1.0f);

        // No text at all: an empty title.
        const auto untitled = oldTitle(bytes, "untitled");
        ASSERT_TRUE(untitled);
        EXPECT_TRUE(untitled->title().string().isEmpty());
        EXPECT_FLOAT_EQ(untitled->duration().seconds(), 2.0f);
    }
}

TEST(OldTitleConversion, APostScriptNameGivesTheFamilyOfItsFirstPart)
{
    struct Case {
        const char* name;
        const char* family;
    };
    // Words are parted at capitals, yet "DejaVu" stays whole, and the "PSMT" ending of
    // "TimesNewRomanPSMT" is dropped. What follows the hyphen does not reach the family, and an
    // empty name gives an empty family.
    const Case cases[] = {
        {"DejaVuSans-Bold", "DejaVu Sans"},
        {"LucidaGrande", "Lucida Grande"},
        {"TimesNewRomanPSMT", "Times New Roman"},
        {"Helvetica-BoldOblique", "Helvetica"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(familyForPostScriptName(c.name).toStdString(), c.family) << c.name;
}

} // namespace
