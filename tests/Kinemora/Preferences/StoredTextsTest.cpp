// The storedPreferences kept as texts: the default title style and the render settings archive.
#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QSettings>
#include <QString>
#include <QTextCharFormat>

#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/ObjectClips/CharacterStyle.h"
#include "OrbelFoundation/Properties.h"
#include "SettingsTestSupport.h"

using Orbel::Foundation::Properties;
using Orbel::MotionFramework::CharacterStyle;

namespace {

// Half of the checks write through the Preferences singleton and read the raw text back through a
// fresh QSettings. The others plant raw text and read it through the getters, so both directions
// of the conversion are covered. The tests need a store without these keys at the start, because
// the first one expects the built-in title style.
Preferences& storedPreferences()
{
    return *Preferences::instance();
}

class StoredTextsTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(StoredTextsTest, DefaultTitleStyleIsBoldSystemFontOf24InAWarmLightColourAlignedLeft)
{
    const CharacterStyle style = storedPreferences().titleAttributes();
    const auto& tags = style.tags();
    // The family is the machine's system font.
    ASSERT_TRUE(tags.count("font-family"));
    EXPECT_FALSE(tags.at("font-family").isEmpty());
    EXPECT_EQ(tags.at("font-size"), "24");
    // Tags hold text, so the weight has to be the number 75 and not a word such as bold.
    EXPECT_EQ(tags.at("font-weight"), "75");
    EXPECT_EQ(tags.at("alignment"), "left");
    const QTextCharFormat format = style.textCharFormat();
    const QColor colour = format.foreground().color();
    EXPECT_EQ(colour.red(), 255);
    // The expected channels work out as 237 for green, 207 for blue and 230 for alpha.
    EXPECT_EQ(colour.green(), qRound(0.93 * 255));
    EXPECT_EQ(colour.blue(), qRound(0.81 * 255));
    EXPECT_EQ(colour.alpha(), qRound(0.9 * 255));
    // Reading the default must not write it into the store.
    EXPECT_FALSE(QSettings().contains("title-style"));
}

TEST_F(StoredTextsTest, TitleStyleIsStoredAsItsXmlAndAMalformedOneReadsEmpty)
{
    // The escaped ampersand is the point of this value: written back unescaped, the stored XML
    // would be malformed and read as empty.
    const CharacterStyle style(QStringLiteral("<text-style><font-size>36</font-size><color>x &amp; y</color>"
                                              "</text-style>"));
    storedPreferences().setTitleAttributes(style);
    EXPECT_EQ(QSettings().value("title-style").toString(), style.toXml());
    EXPECT_EQ(storedPreferences().titleAttributes(), style);

    // The font-size element is never closed. The result has no tags at all, neither the 36 nor the
    // default style.
    QSettings().setValue("title-style", "<text-style><font-size>36</text-style>");
    EXPECT_TRUE(storedPreferences().titleAttributes().tags().empty());
}

TEST_F(StoredTextsTest, RenderSettingsRoundTrip)
{
    // One value each of int, float, bool and string. The casts below need the exact type, so a
    // float that came back as a double would throw.
    Properties settings;
    settings.setPropertyForKey(3, L"quality");
    settings.setPropertyForKey(0.5f, L"frame-blur");
    settings.setPropertyForKey(true, L"motion-blur");
    settings.setPropertyForKey(Orbel::Foundation::String(L"H.264 & AAC"), L"codec");
    storedPreferences().setRenderSettings(settings);

    const QString text = QSettings().value("EXPORTSETTINGSKEY").toString();
    EXPECT_TRUE(text.startsWith("<export-settings>\n    <data type=\"properties\">")) << text.toStdString();
    const Properties read = storedPreferences().exportSettings();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(boost::any_cast<int>(read.propertyForKey(L"quality")), 3);
    EXPECT_EQ(boost::any_cast<float>(read.propertyForKey(L"frame-blur")), 0.5f);
    EXPECT_TRUE(boost::any_cast<bool>(read.propertyForKey(L"motion-blur")));
    EXPECT_EQ(boost::any_cast<Orbel::Foundation::String>(read.propertyForKey(L"codec")),
              Orbel::Foundation::String(L"H.264 & AAC"));
}

TEST_F(StoredTextsTest, UnreadableRenderSettingsReadEmpty)
{
    // In turn: cut off before the closing tags, no XML, a wrong child name, and two data elements.
    // The last two are well-formed, so parsing alone is not enough to accept a text.
    for (const char* text :
         {"<export-settings><data type=\"properties\">", "no archive at all",
          "<export-settings><other type=\"properties\"/></export-settings>",
          "<export-settings><data type=\"properties\"/><data type=\"properties\"/></export-settings>"}) {
        SCOPED_TRACE(text);
        QSettings().setValue("EXPORTSETTINGSKEY", text);
        EXPECT_TRUE(storedPreferences().exportSettings().empty());
    }
}

} // namespace
