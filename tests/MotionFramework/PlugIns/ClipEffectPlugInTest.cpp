// The clip-effect registry, the timing weights and the clip-effect behaviour.
#include "MotionTestSupport.h"

#include <cmath>

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

using namespace MotionTest;

namespace {

// Checks how clip-effect plug-ins are registered, listed and looked up, how a timing style shapes
// an effect's weight, and how the behaviour turns descriptions into parameters. Tests register
// recording plug-ins through the fixture's add, which notes each identifier so that TearDown can
// take it out of the process-wide manager again. The behaviour then finds a plug-in by identifier
// and copies defaults from its descriptions into a bag or an effect. The weight test needs no
// registry and calls its plug-in directly.
class ClipEffectRegistry : public testing::Test {
protected:
    std::shared_ptr<RecordingPlugIn> add(std::shared_ptr<RecordingPlugIn> plugIn)
    {
        // Registration comes before the note: a refused duplicate throws here, so its identifier
        // is not recorded and TearDown does not remove an entry twice.
        manager->registerClipEffectPlugIn(plugIn);
        m_registered.push_back(plugIn->identifier());
        return plugIn;
    }

    void TearDown() override
    {
        // Removing an unknown identifier is itself a failed check, so a test must not unregister
        // on its own what it registered through add.
        for (const auto& identifier : m_registered)
            manager->unregisterClipEffectPlugIn(identifier);
    }

    ClipEffectPlugInManager* manager = ClipEffectPlugInManager::instance();

private:
    std::vector<String> m_registered;
};

TEST_F(ClipEffectRegistry, ListsByIdentifierAndFiltersKeywordsExactly)
{
    const auto burst = add(std::make_shared<RecordingPlugIn>(L"test.b.Burst", std::list<Properties>{},
                                                             std::list<String>{L"adjustment", L"burst", L"burst"}));
    const auto adjust = add(
        std::make_shared<RecordingPlugIn>(L"test.a.Adjust", std::list<Properties>{}, std::list<String>{L"adjustment"}));

    // burst was added first but is listed second, because "test.a.Adjust" sorts before
    // "test.b.Burst".
    EXPECT_EQ(manager->clipEffectPlugIns(), (std::list<ClipEffectPlugInManager::PlugInPtr>{adjust, burst}));
    // The plug-in names the keyword "burst" twice and must still be listed once.
    EXPECT_EQ(manager->clipEffectPlugInsWithKeyword(L"burst"), std::list<ClipEffectPlugInManager::PlugInPtr>{burst});
    // Keywords match by exact case, and so do identifiers in the last check of this test.
    EXPECT_TRUE(manager->clipEffectPlugInsWithKeyword(L"Burst").empty());
    EXPECT_EQ(manager->clipEffectPlugInsWithKeyword(L"adjustment").size(), 2u);
    EXPECT_EQ(manager->clipEffectPlugInForIdentifier(L"test.a.Adjust"), adjust);
    EXPECT_FALSE(manager->clipEffectPlugInForIdentifier(L"test.a.adjust"));
}

TEST_F(ClipEffectRegistry, RefusesDuplicatesAndUnknownRemovals)
{
    const auto first = add(std::make_shared<RecordingPlugIn>(L"test.Twice"));
    try {
        manager->registerClipEffectPlugIn(std::make_shared<RecordingPlugIn>(L"test.Twice"));
        // Reached only when the duplicate was accepted; a failed check leaves the block through
        // the exception.
        FAIL() << "a duplicate was registered";
    } catch (const Orbel::Foundation::foundation_assert_exception& error) {
        EXPECT_STREQ(error.what(),
                     "MotionFramework/ClipEffect:137: ASSERT FAILED "
                     "m_clip_effect_plug_ins.find(identifier) == m_clip_effect_plug_ins.end()");
    }
    EXPECT_EQ(manager->clipEffectPlugInForIdentifier(L"test.Twice"), first);
    // Unlike the full what() text above, the text compared here has no source name or line number,
    // so it does not depend on where the check stands.
    EXPECT_EQ(failedCheck([&] { manager->unregisterClipEffectPlugIn(L"test.Never"); }),
              "ASSERT FAILED m_clip_effect_plug_ins.find(identifier) != m_clip_effect_plug_ins.end()");
}

TEST(ClipEffectPlugIn, ModulatedWeightFollowsTheTimingStyle)
{
    struct Case {
        int style;
        float x;
        float weight;
    };
    // Style 0 gives 1 - x, so 0.25 becomes 0.75 and 1.5 becomes -0.5. Style 3 rises to 1 at the
    // midpoint and falls back to 0, giving 0.5 at 0.25. Style 1 returns x, and so does the
    // unlisted style 7, while style 2 gives 1 at 0.9.
    const Case cases[] = {
        {3, 0.0f, 0.0f}, {3, 1.0f, 0.0f}, {3, 0.5f, 1.0f}, {3, 0.25f, 0.5f}, {0, 0.25f, 0.75f},
        {2, 0.9f, 1.0f}, {1, 0.3f, 0.3f}, {7, 0.4f, 0.4f}, {0, 1.5f, -0.5f}, // not clamped
    };
    RecordingPlugIn plugIn(L"test.Weight");
    for (const Case& c : cases) {
        Properties properties;
        properties.setPropertyForKey(c.style, L"inputTimingStyle");
        EXPECT_FLOAT_EQ(plugIn.modulatedWeight(properties, c.x), c.weight) << "style " << c.style << " x " << c.x;
    }
    // The timing style is required: a bag without it must fail a check and not quietly use some
    // style. Just the fact of a failure is tested, not its text.
    EXPECT_NE(failedCheck([&] { plugIn.modulatedWeight(Properties(), 0.5f); }), "no failed check");
}

TEST_F(ClipEffectRegistry, BehaviourValidatesAndFillsDefaults)
{
    // The descriptions are deliberately irregular: "radius" appears twice with different defaults,
    // and "empty" has a default that holds no value.
    add(std::make_shared<RecordingPlugIn>(L"test.Blur",
                                          std::list<Properties>{describe(L"radius", 4.0f), describe(L"radius", 9.0f),
                                                                describe(L"empty", boost::any()),
                                                                describe(L"color", String(L"red"))}));
    ClipEffectBehavior behavior;
    EXPECT_EQ(behavior.validatedIdentifier(L"test.Blur"), String(L"test.Blur"));
    EXPECT_EQ(behavior.validatedIdentifier(L""), String(L"com.orbelworks.motion.clipeffect.None"));

    Properties parameters;
    parameters.setPropertyForKey(1.0f, L"radius");
    // With false, values already present win: "radius" keeps 1.0 and the missing "color" is
    // filled. An empty default writes nothing, so "empty" does not appear as a key.
    behavior.populateParameters(parameters, L"test.Blur", false);
    EXPECT_EQ(boost::any_cast<float>(parameters.propertyForKey(L"radius")), 1.0f);
    EXPECT_EQ(boost::any_cast<String>(parameters.propertyForKey(L"color")), String(L"red"));
    EXPECT_FALSE(parameters.containsPropertyForKey(L"empty"));

    // With true, stored values are overwritten, so "radius" goes from 1.0 to 4.0 and then to 9.0.
    behavior.populateParameters(parameters, L"test.Blur", true);
    // Both descriptions of "radius" write in turn; the last one stays.
    EXPECT_EQ(boost::any_cast<float>(parameters.propertyForKey(L"radius")), 9.0f);

    // Asking for a single default stops at the first matching description and gives 4.0, whereas
    // the overwriting fill above ended on 9.0.
    EXPECT_EQ(boost::any_cast<float>(behavior.defaultValueForKey(L"radius", L"test.Blur")), 4.0f);
    EXPECT_TRUE(behavior.defaultValueForKey(L"empty", L"test.Blur").empty());
    // An unknown plug-in is no failed check here: the default comes back empty, and filling a bag
    // for it leaves the bag as it was.
    EXPECT_TRUE(behavior.defaultValueForKey(L"radius", L"test.Unknown").empty());
    Properties untouched;
    behavior.populateParameters(untouched, L"test.Unknown", true);
    EXPECT_TRUE(untouched.empty());
}

TEST_F(ClipEffectRegistry, IncompleteDescriptionsFailWithTheirTexts)
{
    Properties keyless;
    keyless.setPropertyForKey(1, CLIP_EFFECT_DESCRIPTION_DEFAULT);
    Properties defaultless;
    defaultless.setPropertyForKey(String(L"size"), CLIP_EFFECT_DESCRIPTION_KEY);
    // The complete description goes first so that the test can tell a fill that stops midway from
    // one that checks all descriptions before writing. The bag is therefore partly filled after a
    // failure.
    add(std::make_shared<RecordingPlugIn>(L"test.Keyless", std::list<Properties>{describe(L"a", 1), keyless}));
    add(std::make_shared<RecordingPlugIn>(L"test.Defaultless", std::list<Properties>{defaultless}));
    ClipEffectBehavior behavior;

    Properties parameters;
    EXPECT_EQ(failedCheck([&] { behavior.populateParameters(parameters, L"test.Keyless", false); }),
              "ASSERT FAILED parameter_description.containsPropertyForKey(CLIP_EFFECT_DESCRIPTION_KEY)");
    EXPECT_TRUE(parameters.containsPropertyForKey(L"a")); // filled before the failure
    // A described key without a default entry fails the check, while an entry that holds an empty
    // value, as in the test above, is returned as empty.
    EXPECT_EQ(failedCheck([&] { behavior.defaultValueForKey(L"size", L"test.Defaultless"); }),
              "ASSERT FAILED parameter_description.containsPropertyForKey(CLIP_EFFECT_DESCRIPTION_DEFAULT)");
}

TEST_F(ClipEffectRegistry, InitializeInstallsTheBehaviourAndFillsMissingParameters)
{
    add(std::make_shared<RecordingPlugIn>(L"test.Fill", std::list<Properties>{describe(L"amount", 0.5f)}));
    Properties stored;
    // The plug-in does not describe "other", so this shows that initialize adds missing parameters
    // without dropping those it does not know.
    stored.setPropertyForKey(String(L"kept"), L"other");
    const auto effect = std::make_shared<ConfigurableEffect>(L"test.Fill", stored);
    ClipEffectBehavior::initialize(effect);
    ASSERT_TRUE(effect->behavior());
    EXPECT_EQ(boost::any_cast<float>(effect->parameterForKey(L"amount")), 0.5f);
    EXPECT_TRUE(effect->containsParameterForKey(L"other"));

    const auto unknown = std::make_shared<ConfigurableEffect>(L"test.Gone", Properties());
    ClipEffectBehavior::initialize(unknown);
    EXPECT_EQ(unknown->identifier(), String(L"com.orbelworks.motion.clipeffect.None"));
    EXPECT_TRUE(unknown->properties().empty());
}

} // namespace
