// Color Drop, Color Fade and Cut: the mixes between their ends, and the moments the balance places.
#include "TransitionTestSupport.h"

#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"
#include "Transitions/Colour/ColorDrop.h"
#include "Transitions/Colour/ColorFade.h"
#include "Transitions/Colour/Cut.h"

#include <gtest/gtest.h>

#include <limits>

using namespace TransitionTest;
using namespace Orbel::Transitions;
using Kinemora::Testing::imagesNear;
using Orbel::Foundation::Properties;
using Orbel::Graphics::Color;

namespace {

const Color Red(1, 0, 0, 1);

Properties redProperties(const Orbel::Imaging::TransitionPlugIn& transition)
{
    Properties properties = defaultProperties(transition);
    properties.setPropertyForKey(Red, L"inputColor");
    return properties;
}

TEST(Cut, SwitchesAtTheMomentTheBalancePlacesAndBuildsNothing)
{
    CutTransition cut;
    Properties properties = defaultProperties(cut);
    const struct {
        float balance;
        float progress;
        bool to;
    } cases[] = {
        {0, 0.49f, false},  {0, 0.5f, true}, {-1, 0, true},
        {1, 0.999f, false}, {1, 1, true},    {0, std::numeric_limits<float>::quiet_NaN(), true},
    };
    for (const auto& c : cases) {
        properties.setPropertyForKey(c.balance, L"inputBalance");
        const auto shown = cut.imageModelWithProperties(fromPicture(), toPicture(), c.progress, properties);
        EXPECT_EQ(shown, c.to ? toPicture() : fromPicture()) << c.balance << " at " << c.progress;
    }
}

TEST(ColorFade, FromFadesToTheColourAndTheColourToTo)
{
    ColorFadeTransition fade;
    Properties properties = redProperties(fade);
    // Balance 0: pure colour at the middle, "from" and the colour half and half at a quarter.
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(fade, 0.5f, properties), 120, 80), QColor(255, 0, 0), 1));
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(fade, 0.25f, properties), 120, 80), QColor(158, 20, 0), 2));
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(fade, 0.75f, properties), 120, 80), QColor(158, 20, 128), 2));
    // Balance -1: the frame starts as pure colour.
    properties.setPropertyForKey(-1.0f, L"inputBalance");
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(fade, 0, properties), 120, 80), QColor(255, 0, 0), 1));
    // Balance 1: pure colour just before the end, and "to" itself at the end.
    properties.setPropertyForKey(1.0f, L"inputBalance");
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(fade, 0.9999f, properties), 120, 80), QColor(255, 0, 0), 1));
    EXPECT_EQ(fade.imageModelWithProperties(fromPicture(), toPicture(), 1, properties), toPicture());
}

TEST(ColorDrop, TheColourRisesToTheStrengthAtTheMiddleOverTheDissolve)
{
    ColorDropTransition drop;
    Properties properties = redProperties(drop);
    // A quarter in, strength 0.5: "from" 75 % and "to" 25 %, under red with opacity 0.25.
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(drop, 0.25f, properties), 120, 80),
                          QColor(0.75 * 60 + 0.25 * 255, 0.75 * 40, 0.75 * 0.25 * 255), 3));
    // Strength 1 at the middle is the colour alone.
    properties.setPropertyForKey(1.0f, L"inputStrength");
    EXPECT_TRUE(colorNear(pixelAt(renderTransition(drop, 0.5f, properties), 120, 80), QColor(255, 0, 0), 1));
    // Strength 0 is the plain cross-dissolve.
    properties.setPropertyForKey(0.0f, L"inputStrength");
    const QImage plain = renderFrame(
        Orbel::Imaging::ImageModelFactory::instance()->dissolveTransition(fromPicture(), toPicture(), 0.3f));
    EXPECT_TRUE(imagesNear(renderTransition(drop, 0.3f, properties), plain, 1));
}

} // namespace
