// What every clip effect offers: its identifier, name and category words, its parameter descriptions, the
// model it returns with its defaults and at the ends of a rising-and-falling span, the keyword queries of
// the manager, and the failed check of a missing parameter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClipEffectTestSupport.h"
#include "Support/FailedCheck.h"
#include "TransitionTestSupport.h"

#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"
#include "Transitions/ClipEffects/AdjustEffect.h"
#include "Transitions/ClipEffects/BlurEffect.h"
#include "Transitions/ClipEffects/BorderEffect.h"
#include "Transitions/ClipEffects/DistortEffect.h"
#include "Transitions/ClipEffects/JitterEffect.h"
#include "Transitions/ClipEffects/PixelateEffect.h"
#include "Transitions/ClipEffects/RevealBurstEffect.h"
#include "Transitions/ClipEffects/ScrollEffect.h"
#include "Transitions/ClipEffects/ShadowEffect.h"
#include "Transitions/ClipEffects/SplitEffect.h"
#include "Transitions/ClipEffects/VignetteEffect.h"
#include "Transitions/ClipEffects/ZoomBurstEffect.h"

namespace {

using namespace Orbel;
using namespace Orbel::Effects;
using namespace ClipEffectTest;
using MotionFramework::ClipEffectPlugIn;
using MotionFramework::ClipEffectPlugInManager;

// Pairs a short label with a factory rather than an instance, so each test works on an effect of
// its own. The label is what the tests look entries up by; it is neither the identifier nor the
// display name.
struct Made {
    const char* name;
    std::function<std::shared_ptr<ClipEffectPlugIn>()> make;
};

template <typename Effect>
Made made(const char* name)
{
    // The lambda captures nothing, and its shared_ptr to the concrete effect converts to the base
    // pointer that Made stores.
    return {name, [] { return std::make_shared<Effect>(); }};
}

// Every effect, the registered ones in registration order, the matte last.
const std::vector<Made>& allEffects()
{
    // Built on the first call and shared afterwards, so references to its entries stay valid. The
    // order is part of the contract: the expected tables below are matched by position, and
    // RegisteredEffects leaves out whatever stands last.
    static const std::vector<Made> all = {
        made<AdjustEffect>("Adjust"),     made<BlurEffect>("Blur"),           made<BorderEffect>("Border"),
        made<DistortEffect>("Distort"),   made<JitterEffect>("Jitter"),       made<MonochromeEffect>("Monochrome"),
        made<PinchEffect>("Pinch"),       made<PixelateEffect>("Pixelate"),   made<RevealBurstEffect>("RevealBurst"),
        made<ScrollEffect>("Scroll"),     made<ShadowEffect>("Shadow"),       made<SplitEffect>("Split"),
        made<VignetteEffect>("Vignette"), made<ZoomBurstEffect>("ZoomBurst"), made<MatteEffect>("Matte"),
    };
    return all;
}

// Goes through QString to a UTF-8 std::string, which gtest can compare with the literals and print
// when they differ.
std::string text(const Foundation::String& string)
{
    return Foundation::getQString(string).toStdString();
}

// Puts a comma before each word once the result has text, so "adjustment" and "burst" give
// "adjustment,burst" and an empty list gives "". The order of the words is kept, and so is checked
// too.
std::string joined(const std::list<Foundation::String>& words)
{
    std::string result;
    for (const auto& word : words)
        result += (result.empty() ? "" : ",") + text(word);
    return result;
}

TEST(ClipEffectCatalogue, EachEffectHasItsIdentifierNameAndCategoryWords)
{
    // Row i belongs to allEffects()[i], so a new effect needs its row at the same position.
    // Scroll's empty string means that it has no category words.
    const struct {
        const char* identifier;
        const char* name;
        const char* keywords;
    } expected[] = {
        {"com.orbelworks.motion.effect.Adjust", "Brightness/Contrast", "adjustment,burst"},
        {"com.orbelworks.motion.effect.Blur", "Blur", "adjustment,burst"},
        {"com.orbelworks.motion.effect.Border", "Border", "adjustment"},
        {"com.orbelworks.motion.effect.Distort", "Frame Distort", "burst"},
        {"com.orbelworks.motion.effect.Jitter", "Jitter", "adjustment,burst"},
        {"com.orbelworks.motion.effect.Monochrome", "Monochrome", "adjustment,burst"},
        {"com.orbelworks.motion.effect.Pinch", "Pinch", "burst"},
        {"com.orbelworks.motion.effect.Pixelate", "Pixelate", "adjustment,burst"},
        {"com.orbelworks.motion.effect.RevealBurst", "Reveal", "burst"},
        {"com.orbelworks.motion.effect.Scroll", "Scroll", ""},
        {"com.orbelworks.motion.effect.Shadow", "Shadow", "adjustment"},
        {"com.orbelworks.motion.effect.Split", "Split", "burst"},
        {"com.orbelworks.motion.effect.Vignette", "Vignette", "adjustment,burst"},
        {"com.orbelworks.motion.effect.ZoomBurst", "Zoom", "burst"},
        {"com.orbelworks.motion.effect.Matte", "Matte", "adjustment,burst"},
    };
    // Has to be fatal: the loop runs over the rows of the table and indexes allEffects() with the
    // same i, which would read past the end of a shorter list.
    ASSERT_EQ(allEffects().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto effect = allEffects()[i].make();
        // Adds the effect's label to each failure in this pass, since the expectations themselves
        // do not say which effect they were checking.
        SCOPED_TRACE(allEffects()[i].name);
        EXPECT_EQ(text(effect->identifier()), expected[i].identifier);
        EXPECT_EQ(text(effect->displayName()), expected[i].name);
        EXPECT_EQ(joined(effect->keywords()), expected[i].keywords);
    }
}

// "key type label default" per description, in order.
std::vector<std::string> describedParameters(const ClipEffectPlugIn& effect)
{
    using namespace MotionFramework;
    std::vector<std::string> lines;
    for (const Foundation::Properties& description : effect.parameterDescriptions()) {
        // The default is kept as a boost::any because its type is checked along with its value.
        // typeid matches exactly, so a default stored as int instead of unsigned int would be
        // shown as "other" and fail the comparison.
        const boost::any value = description.propertyForKey(CLIP_EFFECT_DESCRIPTION_DEFAULT);
        std::string shown;
        if (value.type() == typeid(float))
            shown = "float " + QString::number(boost::any_cast<float>(value)).toStdString();
        else if (value.type() == typeid(unsigned int))
            shown = "unsigned " + std::to_string(boost::any_cast<unsigned int>(value));
        else if (value.type() == typeid(Graphics::Color)) {
            // Channels are scaled from 0..1 to 0..255 and rounded: 0.75 gives 191.25 and is shown
            // as 191.
            const auto color = boost::any_cast<Graphics::Color>(value);
            shown = QString("color %1 %2 %3 %4")
                        .arg(qRound(color.redComponent() * 255))
                        .arg(qRound(color.greenComponent() * 255))
                        .arg(qRound(color.blueComponent() * 255))
                        .arg(qRound(color.alphaComponent() * 255))
                        .toStdString();
        } else
            shown = std::string("other ") + value.type().name();
        // A key, type or label that is absent or not a Foundation::String makes any_cast throw,
        // which fails the test. The last column is the description's entry count: key, type, label
        // and default make 4, so an extra entry would show up as 5.
        lines.push_back(
            text(boost::any_cast<Foundation::String>(description.propertyForKey(CLIP_EFFECT_DESCRIPTION_KEY))) + " | "
            + text(boost::any_cast<Foundation::String>(description.propertyForKey(CLIP_EFFECT_DESCRIPTION_TYPE)))
            + " | "
            + text(boost::any_cast<Foundation::String>(description.propertyForKey(CLIP_EFFECT_DESCRIPTION_LABEL)))
            + " | " + shown + " | " + std::to_string(description.size()));
    }
    return lines;
}

TEST(ClipEffectCatalogue, DescriptionsListEachParameterInOrderWithFourEntries)
{
    using Lines = std::vector<std::string>;
    // Rows follow allEffects() again. The empty ones stand for RevealBurst, Scroll, Split and
    // ZoomBurst, which describe no parameters; they must stay in place or later rows would be
    // compared with the wrong effect.
    const Lines expected[] = {
        {"inputBrightness | percentage | Brightness | float 0.5 | 4",
         "inputContrast | percentage | Contrast | float 0.5 | 4"},
        {"inputStrength | percentage | Blur | float 0 | 4"},
        {"borderSize | border size | Border Size | unsigned 0 | 4",
         "borderColor | color | Border Color | color 191 191 191 255 | 4"},
        {"inputStrength | percentage | Strength | float 0.5 | 4"},
        {"inputStrength | percentage | Strength | float 0 | 4"},
        {"inputColor | color | Color | color 0 0 0 255 | 4", "inputStrength | percentage | Intensity | float 0 | 4"},
        {"inputStrength | percentage | Pinch | float 0 | 4"},
        {"inputScale | percentage | Scale | float 0 | 4"},
        {},
        {},
        {"inputStrength | percentage | Intensity | float 0 | 4"},
        {},
        {"inputRadius | percentage | Radius | float 0.5 | 4", "inputBlur | percentage | Blur | float 0.5 | 4",
         "inputStrength | percentage | Intensity | float 0 | 4"},
        {},
        {"inputStrength | percentage | Strength | float 0 | 4"},
    };
    ASSERT_EQ(allEffects().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(allEffects()[i].name);
        EXPECT_EQ(describedParameters(*allEffects()[i].make()), expected[i]);
    }
}

// Names the effects expected to return a new model even with untouched defaults. Four of them have
// no parameters to turn down, and Distort's strength starts at 0.5. Adjust also starts at 0.5 for
// both its values but is not listed: there the defaults must leave the picture as it is.
bool alwaysBuilds(const std::string& name)
{
    for (const char* active : {"Distort", "Scroll", "Split", "ZoomBurst", "RevealBurst"}) {
        if (name == active)
            return true;
    }
    return false;
}

TEST(ClipEffectCatalogue, WithItsDefaultsOnlyAnEffectThatAlwaysActsBuildsAModel)
{
    // One picture serves all the calls, because the check below asks whether the very same model
    // came back, not whether the pixels are equal.
    const ModelPtr picture = TransitionTest::fromPicture();
    const auto session = newSession();
    for (const Made& entry : allEffects()) {
        const auto effect = entry.make();
        auto properties = effectProperties(*effect, geometry::Size(400, 300));
        // Each effect runs 16 times, four styles by four progress values, so neither the timing
        // style nor the position in the span may change whether it acts.
        for (const int style : {0, 1, 2, 3}) {
            properties.setPropertyForKey(style, L"inputTimingStyle");
            for (const float progress : {0.0f, 0.3f, 0.5f, 1.0f}) {
                const ModelPtr result = effect->imageModelWithProperties(picture, progress, properties, session);
                // Checked first because a null result also differs from the picture and would pass
                // for a newly built model.
                ASSERT_TRUE(result);
                // Both directions are tested: a listed effect must return a different model, and
                // the others must hand back the one they were given.
                EXPECT_EQ(result != picture, alwaysBuilds(entry.name))
                    << entry.name << " style " << style << " at " << progress;
            }
        }
    }
}

// Full strength for the effects that fade: the model at both ends of a span with timing style 3 is the
// one given, and in the middle a new one.
TEST(ClipEffectCatalogue, RisingAndFallingSpanLeavesThePictureAloneAtBothEnds)
{
    // Each row raises the one parameter that sets how strongly the effect acts; the rest keep
    // their defaults, such as the colour of Monochrome.
    const struct {
        const char* name;
        const wchar_t* key;
        float value;
    } strong[] = {
        {"Adjust", L"inputBrightness", 1.0f},   {"Blur", L"inputStrength", 1.0f},  {"Jitter", L"inputStrength", 1.0f},
        {"Monochrome", L"inputStrength", 1.0f}, {"Pixelate", L"inputScale", 1.0f}, {"Vignette", L"inputStrength", 1.0f},
        {"Matte", L"inputStrength", 1.0f},
    };
    const ModelPtr picture = TransitionTest::fromPicture();
    const auto session = newSession();
    for (const auto& c : strong) {
        std::shared_ptr<ClipEffectPlugIn> effect;
        for (const Made& entry : allEffects()) {
            if (std::string(entry.name) == c.name)
                effect = entry.make();
        }
        // The pointer stays null when no entry has the row's name, so a misspelt label stops the
        // test here instead of being dereferenced below.
        ASSERT_TRUE(effect) << c.name;
        auto properties = effectProperties(*effect, geometry::Size(400, 300));
        properties.setPropertyForKey(c.value, c.key);
        // Must follow effectProperties, which stores timing style 2 under the same key.
        properties.setPropertyForKey(3, L"inputTimingStyle");
        // Equality here means the same model object, so an effect that built a new model with
        // identical pixels would still fail.
        EXPECT_EQ(effect->imageModelWithProperties(picture, 0.0f, properties, session), picture) << c.name;
        EXPECT_EQ(effect->imageModelWithProperties(picture, 1.0f, properties, session), picture) << c.name;
        EXPECT_NE(effect->imageModelWithProperties(picture, 0.5f, properties, session), picture) << c.name;
    }
}

TEST(ClipEffectCatalogue, AMissingParameterIsAFailedCheckOfTheEffectsSource)
{
    // The expected text names the source that holds the check, which is not always called after
    // the effect: Monochrome reports AdjustEffect, Pinch reports JitterEffect and Matte reports
    // ShadowEffect. An effect with several parameters has a row for each, so every check is
    // reached on its own.
    const struct {
        const char* name;
        const wchar_t* missing;
        const char* expected;
    } cases[] = {
        {"Adjust", L"inputBrightness",
         "Transitions/AdjustEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputBrightness\")"},
        {"Adjust", L"inputContrast",
         "Transitions/AdjustEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputContrast\")"},
        {"Monochrome", L"inputColor",
         "Transitions/AdjustEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputColor\")"},
        {"Monochrome", L"inputStrength",
         "Transitions/AdjustEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Blur", L"inputStrength",
         "Transitions/BlurEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Distort", L"inputStrength",
         "Transitions/DistortEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Jitter", L"inputStrength",
         "Transitions/JitterEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Pinch", L"inputStrength",
         "Transitions/JitterEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Pixelate", L"inputScale",
         "Transitions/PixelateEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputScale\")"},
        {"Vignette", L"inputRadius",
         "Transitions/VignetteEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputRadius\")"},
        {"Vignette", L"inputBlur",
         "Transitions/VignetteEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputBlur\")"},
        {"Vignette", L"inputStrength",
         "Transitions/VignetteEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Shadow", L"inputStrength",
         "Transitions/ShadowEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
        {"Matte", L"inputStrength",
         "Transitions/ShadowEffect: ASSERT FAILED properties.containsPropertyForKey(L\"inputStrength\")"},
    };
    const auto session = newSession();
    for (const auto& c : cases) {
        for (const Made& entry : allEffects()) {
            if (std::string(entry.name) != c.name)
                continue;
            const auto effect = entry.make();
            auto properties = effectProperties(*effect, geometry::Size(400, 300));
            // Starting from a complete bag and removing one key makes sure that the reported check
            // is the one for that key and not for some other absent entry.
            properties.removePropertyForKey(c.missing);
            // The expected strings carry no line number, so the text passes through withoutLine
            // first and edits that shift lines in an effect's source do not break the test. The
            // model returned by the call is of no interest here.
            EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] {
                          effect->imageModelWithProperties(TransitionTest::fromPicture(), 0.5f, properties, session);
                      })),
                      c.expected);
        }
    }
}

// The fourteen effects registered with the manager for the object's life.
class RegisteredEffects {
public:
    // Stops one short of the end to leave out the matte: with 15 entries, i runs from 0 to 13.
    // Writing i + 1 < size() also avoids the wrap-around that size() - 1 would have on an empty
    // list.
    RegisteredEffects()
    {
        for (std::size_t i = 0; i + 1 < allEffects().size(); ++i) {
            const auto effect = allEffects()[i].make();
            ClipEffectPlugInManager::instance()->registerClipEffectPlugIn(effect);
            // Kept because the manager unregisters by identifier, and the local effect pointer is
            // gone once this pass ends.
            m_identifiers.push_back(effect->identifier());
        }
    }
    // The manager is shared by the whole process, so cleaning up in the destructor keeps these
    // effects out of later tests, even when a test leaves early on a fatal assertion.
    ~RegisteredEffects()
    {
        for (const auto& identifier : m_identifiers)
            ClipEffectPlugInManager::instance()->unregisterClipEffectPlugIn(identifier);
    }
    // A copy would hold the same identifiers and unregister them a second time.
    RegisteredEffects(const RegisteredEffects&) = delete;
    RegisteredEffects& operator=(const RegisteredEffects&) = delete;

private:
    std::vector<Foundation::String> m_identifiers;
};

// Lists the effects found for the keyword by the tail of their identifiers, so
// "com.orbelworks.motion.effect.Blur" becomes "Blur". The prefix is cut by length without being
// compared, so it suits only identifiers that begin with it. The manager's order is kept, which
// makes the order part of what the test checks.
std::string namesWithKeyword(const wchar_t* keyword)
{
    const std::string prefix = "com.orbelworks.motion.effect.";
    std::string names;
    for (const auto& effect : ClipEffectPlugInManager::instance()->clipEffectPlugInsWithKeyword(keyword))
        names += (names.empty() ? "" : ",") + text(effect->identifier()).substr(prefix.size());
    return names;
}

TEST(ClipEffectCatalogue, KeywordQueriesOfferBurstsAndAdjustmentsButNeverScroll)
{
    // Effects registered by someone else would turn up in the queries and could be removed by the
    // destructor of RegisteredEffects, so the test runs only when the manager starts out empty.
    if (!ClipEffectPlugInManager::instance()->clipEffectPlugIns().empty())
        GTEST_SKIP() << "the manager already holds clip effects in this process";
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, and the
    // queries would find nothing.
    const RegisteredEffects registered;
    // Border and Shadow are absent because they carry only "adjustment", and Scroll because it has
    // no words at all. Matte has both words but is not registered, so it appears in neither
    // result.
    EXPECT_EQ(namesWithKeyword(L"burst"),
              "Adjust,Blur,Distort,Jitter,Monochrome,Pinch,Pixelate,RevealBurst,Split,Vignette,ZoomBurst");
    EXPECT_EQ(namesWithKeyword(L"adjustment"), "Adjust,Blur,Border,Jitter,Monochrome,Pixelate,Shadow,Vignette");
}

} // namespace
