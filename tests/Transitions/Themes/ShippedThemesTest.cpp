// The three themes as registration leaves them: their order, names, the look each gives a layout group
// and a photo, their pace without and with music, and their default music. The themes' effects and
// backgrounds keep their identifiers only when those plug-ins are registered, so the test registers the
// built-in plug-ins in a process of its own (KINEMORA_ISOLATED_TESTS in tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Themes/SequentialThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "MotionFramework/Themes/ThemeTiming.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Platform/GL/PixelBufferSupport.h"
#include "Transitions/Registration/RegisterTransitions.h"

namespace {

using namespace Orbel;
using Foundation::Properties;
using Foundation::String;
using Graphics::Color;
using MotionFramework::SequentialThemePlugIn;

const wchar_t Border[] = L"com.orbelworks.motion.effect.Border";
const wchar_t Shadow[] = L"com.orbelworks.motion.effect.Shadow";

// What one theme is expected to give; expectLook compares a theme with one of these.
struct Look {
    const wchar_t* identifier;
    const wchar_t* displayName;
    const wchar_t* layout;
    int texture;
    // When empty, the background's colour is not checked at all.
    std::optional<Color> tint;
    // True expects the group's frame inset by a tenth on every side; false expects the frame the
    // new group started with.
    bool framed;
    std::vector<const wchar_t*> photoEffects;
    double shadowStrength;
    // Seconds without music. The title's time follows from them as slide less transition: 5 - 1 =
    // 4, or 10 - 2 = 8.
    float slide, transition;
    const wchar_t* musicFile;
};

// The order matters: the test walks this table and the registered themes in step.
const Look Looks[] = {
    {L"com.orbelworks.motion.theme.Basic",
     L"Simple",
     L"com.orbelworks.motion.layout.GridLayout",
     3,
     std::nullopt,
     true,
     {Border, Shadow},
     0.5,
     5,
     1,
     L"Quiet Harbour.mp3"},
    {L"com.orbelworks.motion.theme.Collage",
     L"Casual",
     L"com.orbelworks.motion.layout.Collage",
     1,
     Color(1.0f, 0.6f, 0.4f, 1.0f),
     false,
     {Border, Shadow},
     0.7,
     5,
     1,
     L"Sunday Sketches.mp3"},
    {L"com.orbelworks.motion.theme.Floating",
     L"Air",
     L"com.orbelworks.motion.layout.Floating",
     1,
     Color(0.501f, 0.792f, 1.0f, 1.0f),
     false,
     {Shadow},
     0.7,
     10,
     2,
     L"Drifting Clouds.mp3"},
};

// T must be exactly the type stored, since any_cast does not convert: a strength held as a float
// would throw when read as a double.
template <typename T>
T parameter(const std::shared_ptr<MotionFramework::ConfigurableEffect>& effect, const wchar_t* key)
{
    return boost::any_cast<T>(effect->parameterForKey(key));
}

// A failed ASSERT in here leaves only this function, so the caller still goes on to the next
// theme.
void expectLook(SequentialThemePlugIn& theme, const Look& look)
{
    EXPECT_EQ(theme.displayName(), String(look.displayName));
    EXPECT_TRUE(theme.parameterDescriptions().empty());

    const auto group = std::make_shared<MotionFramework::NewConnectedClip>(1.5f);
    // Copied before the theme touches the group, so it can show that an unframed theme leaves the
    // frame alone.
    const geometry::Rectangle wholePicture = group->frame();
    theme.updateLayout(group, theme.groupProperties({}).front());
    theme.updateBackground(group);
    theme.updateFrame(group);
    EXPECT_EQ(group->layoutEffect()->identifier(), String(look.layout));
    EXPECT_EQ(group->backgroundEffect()->identifier(), String(L"com.orbelworks.motion.background.Textured"));
    EXPECT_EQ(parameter<int>(group->backgroundEffect(), L"inputTextureImage"), look.texture);
    if (look.tint) {
        EXPECT_EQ(parameter<Color>(group->backgroundEffect(), L"inputFabricColor"), *look.tint);
    }
    EXPECT_EQ(group->frame(), look.framed ? geometry::Rectangle(0.1f, 0.1f, 0.8f, 0.8f) : wholePicture);

    const auto photo = MotionFramework::NewMotionPath::newMotionPath({}, nullptr, 1.5f);
    theme.updatePhotoStyle(photo);
    ASSERT_EQ(photo->clipEffectGroups().size(), 1u);
    const auto& style = photo->clipEffectGroups().front();
    EXPECT_EQ(style->start(), 0.0f);
    EXPECT_EQ(style->end(), 1.0f);
    EXPECT_EQ(style->timingStyle(), 2);
    EXPECT_TRUE(boost::any_cast<bool>(style->attributes().propertyForKey(L"isPrimary")));
    // Guards the indexing of photoEffects in the loop below.
    ASSERT_EQ(style->clipEffectCount(), look.photoEffects.size());
    for (unsigned int i = 0; i < style->clipEffectCount(); ++i) {
        const auto effect = style->clipEffectAt(i);
        EXPECT_EQ(effect->identifier(), String(look.photoEffects[i]));
        // The table lists only Border and Shadow, so whatever is not a Border is read as a Shadow.
        // Another kind of effect in the table would need a branch of its own.
        if (effect->identifier() == String(Border)) {
            EXPECT_EQ(parameter<Color>(effect, L"borderColor"), Color(1.0f, 1.0f, 1.0f, 1.0f));
            EXPECT_EQ(parameter<unsigned int>(effect, L"borderSize"), 1u);
        } else {
            EXPECT_EQ(parameter<double>(effect, L"inputStrength"), look.shadowStrength);
        }
    }

    // Music of length 0 stands for no music, which gives the theme's own pace.
    const auto withoutMusic = theme.timingForMusic(0.0f, {false, false});
    EXPECT_EQ(withoutMusic->slideDuration().seconds(), look.slide);
    EXPECT_EQ(withoutMusic->transitionDuration().seconds(), look.transition);
    EXPECT_EQ(withoutMusic->titleDuration().seconds(), look.slide - look.transition);
    EXPECT_EQ(withoutMusic->openingDuration().seconds(), 5.0f);
    EXPECT_EQ(withoutMusic->closingDuration().seconds(), 5.0f);
    // Every theme keeps transitions at a fifth of a slide, so the music fits the same slides.
    const auto fitted = theme.timingForMusic(60.0f, std::vector<bool>(10, false));
    // Taking 5 s each for opening and closing from 60 leaves 50 s. Ten slides of length s, less
    // eleven overlaps of s / 5, last 10s - 2.2s = 7.8s, so s is about 6.41 s.
    EXPECT_NEAR(fitted->slideDuration().seconds(), 50.0f / 7.8f, 1e-4f);
    EXPECT_NEAR(fitted->totalDuration().seconds(), 60.0f, 0.001f);

    String fileName, title, credit;
    EXPECT_TRUE(theme.audioEntry(nullptr, fileName, title, credit));
    EXPECT_EQ(fileName, String(look.musicFile));
    EXPECT_FALSE(credit.isEmpty());
}

TEST(ShippedThemes, AfterRegistrationEachThemeGivesItsLookAndPace)
{
    // The plug-in managers are shared by the whole process, so transitions already present mean
    // that the state is not what this test's own registration leaves.
    if (!Imaging::TransitionPlugInManager::instance()->transitionPlugIns().empty())
        GTEST_SKIP() << "transitions were registered before this test; it needs a process of its own";
    // The 2-D plug-ins are enough here.
    Kinemora::Platform::setPixelBuffersUnavailableForTesting(true);
    // Has to run while pixel buffers are reported unavailable; the switch is set back straight
    // afterwards, before the themes are examined.
    Transitions::registerTransitions();
    Kinemora::Platform::setPixelBuffersUnavailableForTesting(false);

    const auto themes = MotionFramework::ThemePlugInManager::instance()->themePlugIns();
    // The loop advances the theme iterator once per Look with no end check of its own, so the
    // counts must agree first.
    ASSERT_EQ(themes.size(), std::size(Looks));
    auto theme = themes.begin();
    for (const Look& look : Looks) {
        SCOPED_TRACE(String(look.identifier));
        EXPECT_EQ((*theme)->identifier(), String(look.identifier));
        // Reads the theme and then moves the iterator on, so the identifier check has to come
        // before it. The cast gives null for a theme of another kind, which the next line stops
        // on.
        const auto sequential = std::dynamic_pointer_cast<SequentialThemePlugIn>(*theme++);
        ASSERT_TRUE(sequential);
        expectLook(*sequential, look);
    }
}

} // namespace
