// Background and text-background registries and their effect behaviours: the built-in solid background,
// duplicate registration, unknown identifiers, complete descriptions, and the solid colour's pixels.
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"

#include "Support/FailedCheck.h"
#include "Support/PixelAssertions.h"

#include "Imaging/Images/Image.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::Graphics::Color;

namespace {

// Checks the two process-wide background registries and the behaviours that tie an effect's
// identifier and parameters to them. Stub plug-ins supply controlled descriptions and return null
// models, so the registry checks involve no drawing; the pixel tests use the real solid background
// and render its model to a QImage. Effects are built bare and then passed to a behaviour's
// initialize, after which reads of their identifier and parameters go through fallbacks and
// defaults. The managers are singletons and nothing is unregistered here, so a stub's first
// registration is guarded by a lookup that keeps repeated runs working.
const wchar_t SolidIdentifier[] = L"com.orbelworks.motion.background.SolidBackground";

class StubBackground : public BackgroundPlugIn {
public:
    explicit StubBackground(const wchar_t* identifier)
        : BackgroundPlugIn(identifier, L"Stub")
    {
    }
    std::list<Properties> parameterDescriptions() const override { return {}; }
    ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>&, const MediaTime&,
                                    const Orbel::geometry::Size&, const MotionSessionPtr&) const override
    {
        return nullptr;
    }
};

// A text background with one parameter "inputWidth" (default 4) and, when asked, a description
// without a default.
class StubTextBackground : public TextBackgroundPlugIn {
public:
    // Passing false leaves out the default entry, which makes the description one that initialize
    // must refuse.
    StubTextBackground(const wchar_t* identifier, bool withDefault)
        : TextBackgroundPlugIn(identifier, L"Stub")
        , m_with_default(withDefault)
    {
    }
    std::list<Properties> parameterDescriptions() const override
    {
        Properties width;
        width.setPropertyForKey(String(L"inputWidth"), BACKGROUND_DESCRIPTION_KEY);
        // The default goes in as a float because the test reads it back with any_cast<float>,
        // which throws on another stored type, double included.
        if (m_with_default)
            width.setPropertyForKey(4.0f, BACKGROUND_DESCRIPTION_DEFAULT);
        return {width};
    }
    ImageModelPtr backgroundImageModel(const MediaTime&, const Orbel::geometry::Rectangle&,
                                       const Orbel::geometry::Size&) const override
    {
        return nullptr;
    }

private:
    bool m_with_default;
};

// The effect starts with no stored parameters, so a parameter that a test reads from it comes from
// the behaviour and the plug-in's description.
std::shared_ptr<ConfigurableEffect> backgroundEffect(const wchar_t* identifier)
{
    auto effect = std::make_shared<ConfigurableEffect>(identifier, Properties());
    BackgroundEffectBehavior::initialize(effect);
    return effect;
}

} // namespace

TEST(BackgroundPlugInTest, TheManagerStartsWithTheSolidBackground)
{
    const auto solid = BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(SolidIdentifier);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->displayName(), String(L"Solid"));
    // The registry itself answers an unknown identifier with null. Replacing it by the solid
    // background is the work of the effect behaviour, tested further down.
    EXPECT_EQ(BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(L"com.example.Missing"), nullptr);
}

TEST(BackgroundPlugInTest, ADuplicateRegistrationFailsAndKeepsTheFirst)
{
    auto* manager = BackgroundPlugInManager::instance();
    // The stub stays in the singleton after this test, so a repeated run finds it there;
    // registering it again at this point would fail the duplicate check outside failedCheckText.
    if (!manager->backgroundPlugInForIdentifier(L"com.example.background.Duplicate"))
        manager->registerBackgroundPlugIn(std::make_shared<StubBackground>(L"com.example.background.Duplicate"));
    // Holding the registered pointer lets the last check compare objects. A second stub with the
    // same identifier would not compare equal.
    const auto first = manager->backgroundPlugInForIdentifier(L"com.example.background.Duplicate");
    // Counted once the stub is in, so that both refused registrations below must leave the number
    // unchanged.
    const std::size_t count = manager->backgroundPlugIns().size();
    // The expected text includes the source name and line number of the check as well as its
    // condition, so moving the check means updating the text here and in the next expectation.
    EXPECT_EQ(failedCheckText([&] {
                  manager->registerBackgroundPlugIn(
                      std::make_shared<StubBackground>(L"com.example.background.Duplicate"));
              }),
              "MotionFramework/Background:158: ASSERT FAILED "
              "m_background_plug_ins.find(identifier) == m_background_plug_ins.end()");
    // The built-in plug-in follows the same rule: a new instance carries an identifier that is
    // already taken and is refused.
    EXPECT_EQ(failedCheckText([&] { manager->registerBackgroundPlugIn(std::make_shared<SolidBackgroundPlugIn>()); }),
              "MotionFramework/Background:158: ASSERT FAILED "
              "m_background_plug_ins.find(identifier) == m_background_plug_ins.end()");
    EXPECT_EQ(manager->backgroundPlugIns().size(), count);
    EXPECT_EQ(manager->backgroundPlugInForIdentifier(L"com.example.background.Duplicate"), first);
}

TEST(BackgroundPlugInTest, AnUnknownIdentifierReadsAsTheSolidBackgroundWithItsColour)
{
    const auto effect = backgroundEffect(L"com.example.background.NotInstalled");
    // identifier() reads the substitute that can be looked up, while the raw "identifier" value
    // checked next still holds the name given to the constructor.
    EXPECT_EQ(effect->identifier(), String(SolidIdentifier));
    // The document's own name is kept for saving.
    EXPECT_EQ(boost::any_cast<String>(effect->valueForKey(L"identifier")),
              String(L"com.example.background.NotInstalled"));
    // Presence is asserted first because any_cast on an empty value would throw instead of giving
    // a readable failure.
    ASSERT_TRUE(effect->containsParameterForKey(L"inputColor"));
    EXPECT_EQ(boost::any_cast<Color>(effect->parameterForKey(L"inputColor")), Color());

    const auto solid = backgroundEffect(SolidIdentifier);
    EXPECT_EQ(boost::any_cast<Color>(solid->parameterForKey(L"inputColor")), Color());
    // With the stored colour removed, the read must still give the default colour. An empty value
    // would make the any_cast throw.
    solid->removeParameterForKey(L"inputColor");
    EXPECT_EQ(boost::any_cast<Color>(solid->parameterForKey(L"inputColor")), Color());
}

TEST(BackgroundPlugInTest, EveryRegisteredBackgroundDescribesItsParametersCompletely)
{
    // The walk covers whatever is registered at this moment, stubs of earlier tests included.
    // StubBackground describes no parameters and so adds no checks; a stub with a partial
    // description would fail here.
    for (const auto& plugIn : BackgroundPlugInManager::instance()->backgroundPlugIns()) {
        for (const Properties& description : plugIn->parameterDescriptions()) {
            for (const wchar_t* entry : {BACKGROUND_DESCRIPTION_KEY, BACKGROUND_DESCRIPTION_DEFAULT,
                                         BACKGROUND_DESCRIPTION_TYPE, BACKGROUND_DESCRIPTION_LABEL})
                EXPECT_TRUE(description.containsPropertyForKey(entry)) << plugIn->identifier();
        }
    }
}

TEST(BackgroundPlugInTest, TheSolidBackgroundFillsTheWholeAreaWithItsColour)
{
    // The static function builds the model from a colour and a size alone, with no clip or
    // session. Channels run from 0 to 1, so Color(1, 0, 0, 1) is expected as QColor(255, 0, 0,
    // 255).
    const auto model = SolidBackgroundPlugIn::imageModelWithColorParameter(Color(1, 0, 0, 1), {8, 6});
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    // A wrong size ends the test here, before pixels are read at coordinates that might lie
    // outside the image.
    ASSERT_EQ(image.size(), QSize(8, 6));
    // In an 8 x 6 image the last pixel is (7, 5), so the two opposite corners show a fill that
    // falls one column or row short.
    for (const QPoint& p : {QPoint(0, 0), QPoint(7, 5), QPoint(4, 3)})
        EXPECT_TRUE(Kinemora::Testing::pixelNear(image, p.x(), p.y(), QColor(255, 0, 0, 255)));
}

TEST(BackgroundPlugInTest, TheSolidBackgroundOfAGroupUsesTheGroupsColour)
{
    const auto group = std::make_shared<NewConnectedClip>();
    // The colour is set on the group's background effect, not on the plug-in, so blue pixels show
    // that the value travels from the effect's parameters into the model.
    group->backgroundEffect()->setParameterForKey(Color(0, 0, 1, 1), L"inputColor");
    const MotionSessionPtr session(new MotionSession);
    const auto model = group->backgroundImageModelForTime(0, {8, 6}, session);
    ASSERT_TRUE(model);
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(8, 6));
    for (const QPoint& p : {QPoint(0, 0), QPoint(7, 5)})
        EXPECT_TRUE(Kinemora::Testing::pixelNear(image, p.x(), p.y(), QColor(0, 0, 255, 255)));
}

TEST(TextBackgroundPlugInTest, RegistryBehaviourAndFailures)
{
    auto* manager = TextBackgroundPlugInManager::instance();
    // "None" is the identifier an unknown text background falls back to below, yet no plug-in is
    // registered under it, so a lookup with the fallback name gives null.
    EXPECT_EQ(manager->textBackgroundPlugInForIdentifier(L"com.orbelworks.text.background.None"), nullptr);
    // Registered once per process: the registry outlives a repeated run.
    if (!manager->textBackgroundPlugInForIdentifier(L"com.example.text.Box")) {
        // One lookup guards both registrations, so the two stubs must be added together.
        manager->registerTextBackgroundPlugIn(std::make_shared<StubTextBackground>(L"com.example.text.Box", true));
        manager->registerTextBackgroundPlugIn(
            std::make_shared<StubTextBackground>(L"com.example.text.NoDefault", false));
    }
    EXPECT_EQ(failedCheckText([&] {
                  manager->registerTextBackgroundPlugIn(
                      std::make_shared<StubTextBackground>(L"com.example.text.Box", true));
              }),
              "MotionFramework/TitleClip:156: ASSERT FAILED "
              "m_text_background_plug_ins.find(identifier) == m_text_background_plug_ins.end()");

    auto box = std::make_shared<ConfigurableEffect>(L"com.example.text.Box", Properties());
    TextBackgroundEffectBehavior::initialize(box);
    // The effect was built with no parameters, so 4.0 can only have come from the stub's
    // description.
    EXPECT_EQ(boost::any_cast<float>(box->parameterForKey(L"inputWidth")), 4.0f);

    auto unknown = std::make_shared<ConfigurableEffect>(L"com.example.text.Unknown", Properties());
    TextBackgroundEffectBehavior::initialize(unknown);
    // Where an unknown background becomes the solid one with its colour, an unknown text
    // background becomes "None" and receives no parameters.
    EXPECT_EQ(unknown->identifier(), String(L"com.orbelworks.text.background.None"));
    EXPECT_TRUE(unknown->properties().empty());

    auto broken = std::make_shared<ConfigurableEffect>(L"com.example.text.NoDefault", Properties());
    // Here the line number is stripped before comparing, which is why the expected text has none
    // after the source name. The failure arises inside initialize, when it needs the default that
    // this stub leaves out.
    EXPECT_EQ(
        Kinemora::Testing::withoutLine(failedCheckText([&] { TextBackgroundEffectBehavior::initialize(broken); })),
        "MotionFramework/ParameterDescriptions: ASSERT FAILED "
        "parameter_description.containsPropertyForKey(BACKGROUND_DESCRIPTION_DEFAULT)");
}
