/*
 * Checks that colour components land on steps of 1/255 whether they come from floats, an alpha
 * factor, a QColor or an archive. Conversion to QColor gives integer channels that can be compared
 * exactly, while the component, text and archive checks show the same steps as decimals. The
 * archive tests build a tree, turn it into bytes and parse those bytes again before reading
 * colours back.
 */
#include "ArchiveTestSupport.h"

#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

#include <QColor>

#include <limits>
#include <sstream>

using Orbel::Graphics::Color;
using namespace Kinemora::Testing;

namespace {

// Goes through operator<<, so expected strings carry six significant digits: 128 / 255 appears as
// 0.501961.
std::string text(const Color& color)
{
    std::ostringstream stream;
    stream << color;
    return stream.str();
}

struct Named {
    const char* name;
    Color color;
    QColor channels;
};

TEST(Color, NamedColourChannels)
{
    // The names serve only to label failures. The gray(0.2) row shows the scaling: 0.2 * 255 = 51
    // in the three colour channels.
    const Named table[] = {
        {"red", Color::red(), QColor(255, 0, 0, 255)},
        {"green", Color::green(), QColor(0, 255, 0, 255)},
        {"blue", Color::blue(), QColor(0, 0, 255, 255)},
        {"cyan", Color::cyan(), QColor(0, 255, 255, 255)},
        {"magenta", Color::magenta(), QColor(255, 0, 255, 255)},
        {"yellow", Color::yellow(), QColor(255, 255, 0, 255)},
        {"purple", Color::purple(), QColor(128, 0, 128, 255)},
        {"brown", Color::brown(), QColor(150, 75, 0, 255)},
        {"orange", Color::orange(), QColor(255, 128, 0, 255)},
        {"lightGray", Color::lightGray(), QColor(191, 191, 191, 255)},
        {"gray", Color::gray(), QColor(128, 128, 128, 255)},
        {"darkGray", Color::darkGray(), QColor(64, 64, 64, 255)},
        {"gray(0.2)", Color::gray(0.2f), QColor(51, 51, 51, 255)},
        {"white", Color::white(), QColor(255, 255, 255, 255)},
        {"black", Color::black(), QColor(0, 0, 0, 255)},
        {"transparentWhite", Color::transparentWhite(), QColor(255, 255, 255, 0)},
    };
    for (const Named& n : table)
        EXPECT_EQ(getQColor(n.color), n.channels) << n.name;
}

TEST(Color, ComponentsAreQuantisedTo255Steps)
{
    // 0.5 * 255 = 127.5 is rounded up to 128, so the component reads back as 0.50196 and not as
    // 0.5.
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    EXPECT_FLOAT_EQ(grey.redComponent(), 128 / 255.0f);
    EXPECT_NEAR(grey.blueComponent(), 0.50196, 1e-5);
    EXPECT_EQ(grey.alphaComponent(), 1.0f);
    EXPECT_EQ(Color(1, 1, 1, 1), Color::white());
    EXPECT_EQ(Color(), Color::transparentWhite());
    EXPECT_NE(Color(), Color::white());
}

TEST(Color, AlphaFactorTruncatesAndClamps)
{
    // Unlike a component, the alpha product is cut off, not rounded: 255 * 0.5 = 127.5 gives 127.
    // Factors of 3 and -1 stop at 255 and 0, and the colour channels stay as they were.
    EXPECT_EQ(getQColor(Color(Color::white(), 0.5f)).alpha(), 127);
    EXPECT_EQ(getQColor(Color(Color::white(), 3)).alpha(), 255);
    EXPECT_EQ(getQColor(Color(Color::white(), -1)).alpha(), 0);
    EXPECT_EQ(getQColor(Color(Color::red(), 0.5f)).red(), 255);
}

// Out-of-range components are clamped instead of making an invalid (black) colour.
TEST(Color, ComponentsOutsideTheRangeAreClamped)
{
    const Color bright(1.002f, -0.1f, 2, 1.5f);
    EXPECT_TRUE(getQColor(bright).isValid());
    EXPECT_EQ(getQColor(bright), QColor(255, 0, 255, 255));
    // NaN fails every ordered comparison, so a clamp must treat it deliberately; the result is
    // pinned to 0.
    EXPECT_EQ(getQColor(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1)), QColor(0, 0, 0, 255));
}

TEST(Color, QtConversionAndTextForm)
{
    const QColor q(10, 20, 30, 40);
    EXPECT_EQ(getQColor(Orbel::Graphics::makeColor(q)), q);
    EXPECT_EQ(text(Color::black()), "rgb(0,0,0,1)");
    EXPECT_EQ(text(Color(0.5f, 0.25f, 1, 0)), "rgb(0.501961,0.25098,1,0)");
}

TEST(Color, ArchiveGoldenAndRoundTripOfEveryChannelValue)
{
    const auto root = makeArchiver(L"root");
    root->addChildValue<Color>(L"c", Color(1, 0.5f, 0, 1));
    EXPECT_EQ(archiveBytes(root).toStdString(),
              "<root>\n"
              "    <c type=\"color\">\n"
              "        <rgbcomponents>\n"
              "            <red type=\"float\">1</red>\n"
              "            <green type=\"float\">0.501961</green>\n"
              "            <blue type=\"float\">0</blue>\n"
              "            <alpha type=\"float\">1</alpha>\n"
              "        </rgbcomponents>\n"
              "    </c>\n"
              "</root>\n");

    const auto all = makeArchiver(L"root");
    // As 255 is odd, red and green differ in every colour, so swapping them would show. Six
    // decimal digits are far finer than one step of about 0.0039, so the text form keeps all 256
    // values apart.
    for (int channel = 0; channel < 256; ++channel)
        all->addChildValue<Color>(L"c", Orbel::Graphics::makeColor(QColor(channel, 255 - channel, channel, 255)));
    const auto read = parseRoot(archiveBytes(all));
    int channel = 0;
    for (const auto& node : read->children(L"c")) {
        const Color color = Orbel::Foundation::unarchive<Color>(node);
        EXPECT_EQ(getQColor(color), QColor(channel, 255 - channel, channel, 255));
        ++channel;
    }
    // Without this count, a read that found no children would pass.
    EXPECT_EQ(channel, 256);
}

TEST(Color, ElementWithoutComponentsReadsOpaqueWhite)
{
    // The fallback is opaque, so it differs from a default-constructed Color, which is transparent
    // white.
    const auto read = parseRoot("<root><c type=\"color\"/></root>");
    EXPECT_EQ(read->childValue<Color>(L"c"), Color::white());
}

} // namespace
