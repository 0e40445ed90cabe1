// The theme registry and the behaviour of theme effects: the basic theme from the start, identifiers
// validated against what is registered, refused registrations and removals, and defaults taken from a
// theme's parameter descriptions.
#include "ThemeTestSupport.h"

#include "Support/FailedCheck.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Themes/BasicThemePlugIn.h"
#include "MotionFramework/Themes/ThemeBehavior.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"

#include <gtest/gtest.h>

using namespace Orbel::MotionFramework;
using Kinemora::Testing::failedCheckText;
using MotionTest::DescribedTheme;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;

namespace {

// Exercises the process-wide theme registry and the behaviour that reads theme identifiers and
// parameter defaults through it. Tests register described themes under identifiers of their own,
// then ask ThemeBehavior to validate an identifier, fill a parameter set or look up one default.
// Because the registry is shared by all tests here and outlives each of them, a test either
// registers a theme once for good or removes what it added. Failed checks are compared by their
// full text.
const wchar_t BasicIdentifier[] = L"com.orbelworks.motion.theme.Basic";
const wchar_t FloatingIdentifier[] = L"com.orbelworks.motion.theme.Floating";

// Builds one parameter description. The two flags leave out the key or the default entirely, which
// is not the same as an empty default: a missing entry fails a check, while an empty value is
// passed over.
Properties description(const wchar_t* key, const boost::any& defaultValue, bool withKey = true, bool withDefault = true)
{
    Properties parameter;
    if (withKey)
        parameter.setPropertyForKey(String(key), THEME_DESCRIPTION_KEY);
    if (withDefault)
        parameter.setPropertyForKey(defaultValue, THEME_DESCRIPTION_DEFAULT);
    parameter.setPropertyForKey(String(L"float"), THEME_DESCRIPTION_TYPE);
    parameter.setPropertyForKey(String(key), THEME_DESCRIPTION_LABEL);
    return parameter;
}

// "inputQuiet" has an empty default; "inputSpeed" is described first with an empty default, then with 2:
// an empty default is passed over for the next description of the key.
std::list<Properties> speedDescriptions()
{
    return {description(L"inputQuiet", boost::any()), description(L"inputSpeed", boost::any()),
            description(L"inputSpeed", 2.0f)};
}

// Registered for the rest of the process (the registry outlives a repeated test).
void registerOnce(const wchar_t* identifier, std::list<Properties> descriptions)
{
    auto* manager = ThemePlugInManager::instance();
    // Registering an identifier twice fails a check, so a repeated run must look first. The
    // descriptions of the first registration stay in force.
    if (!manager->themePlugInForIdentifier(identifier))
        manager->registerThemePlugIn(std::make_shared<DescribedTheme>(identifier, std::move(descriptions)));
}

float floatParameter(const Properties& parameters, const wchar_t* key)
{
    // The cast throws unless the stored value is exactly a float, so a default that changed its
    // type on the way would fail the test.
    return boost::any_cast<float>(parameters.propertyForKey(key));
}

} // namespace

TEST(ThemePlugInManagerTest, HoldsTheBasicThemeFromTheStartAndRefusesItAgain)
{
    auto* manager = ThemePlugInManager::instance();
    const auto basic = manager->themePlugInForIdentifier(BasicIdentifier);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->identifier(), String(BasicIdentifier));
    EXPECT_EQ(basic->displayName(), String(L"Simple"));
    EXPECT_TRUE(basic->parameterDescriptions().empty());

    const std::size_t count = manager->themePlugIns().size();
    // The text is matched whole, so a failure of some other check would not pass for this one.
    EXPECT_EQ(failedCheckText([&] { manager->registerThemePlugIn(std::make_shared<BasicThemePlugIn>()); }),
              "MotionFramework/Theme:694: ASSERT FAILED m_theme_plug_ins.find(identifier) == m_theme_plug_ins.end()");
    // The refused call must not replace the theme: the lookup still gives the very same object,
    // not the new one offered.
    EXPECT_EQ(manager->themePlugInForIdentifier(BasicIdentifier), basic);
    EXPECT_EQ(manager->themePlugIns().size(), count);

    // Removing an identifier that was never registered is an error too, not a silent no-op.
    EXPECT_EQ(failedCheckText([&] { manager->unregisterThemePlugIn(L"com.example.theme.Never"); }),
              "MotionFramework/Theme:701: ASSERT FAILED m_theme_plug_ins.find(identifier) != m_theme_plug_ins.end()");
    EXPECT_EQ(manager->themePlugIns().size(), count);
}

TEST(ThemeBehaviorTest, ValidatesIdentifiersAgainstWhatIsRegistered)
{
    const ThemeBehavior behavior;
    // The third entry differs from the basic identifier only in the case of one letter, which
    // shows that matching is case-sensitive.
    const wchar_t* const readAsBasic[] = {L"", L"com.example.theme.Unknown", L"com.orbelworks.motion.theme.basic",
                                          BasicIdentifier};
    for (const wchar_t* identifier : readAsBasic)
        EXPECT_EQ(behavior.validatedIdentifier(identifier), String(BasicIdentifier)) << String(identifier);

    // A theme is valid exactly while it is registered.
    auto* manager = ThemePlugInManager::instance();
    const bool floatingShipped = manager->themePlugInForIdentifier(FloatingIdentifier) != nullptr;
    if (!floatingShipped) {
        EXPECT_EQ(behavior.validatedIdentifier(FloatingIdentifier), String(BasicIdentifier));
        manager->registerThemePlugIn(std::make_shared<DescribedTheme>(FloatingIdentifier, std::list<Properties>()));
    }
    EXPECT_EQ(behavior.validatedIdentifier(FloatingIdentifier), String(FloatingIdentifier));
    if (!floatingShipped) {
        manager->unregisterThemePlugIn(FloatingIdentifier);
        EXPECT_EQ(behavior.validatedIdentifier(FloatingIdentifier), String(BasicIdentifier));
    }

    // An effect naming an unknown theme reads as the basic one and takes no defaults.
    const auto effect = std::make_shared<ConfigurableEffect>(L"com.example.theme.Unknown", Properties());
    // Initializing replaces the unknown identifier in the effect itself, then fills defaults for
    // the theme now named. The basic theme describes no parameters, so the properties stay empty.
    ThemeBehavior::initialize(effect);
    EXPECT_EQ(effect->identifier(), String(BasicIdentifier));
    EXPECT_TRUE(effect->properties().empty());
}

TEST(ThemeBehaviorTest, FillsDefaultsFromTheDescriptionsKeepingOrReplacingExistingValues)
{
    const wchar_t identifier[] = L"com.example.theme.Speed";
    registerOnce(identifier, speedDescriptions());
    const ThemeBehavior behavior;

    // The set starts with a speed of 7 and the theme's default is 2: without overwriting the 7
    // stays, with it the 2 wins.
    struct Case {
        bool overwrite;
        float expectedSpeed;
    };
    for (const Case& item : {Case{false, 7.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(item.overwrite);
        Properties parameters;
        parameters.setPropertyForKey(7.0f, L"inputSpeed");
        behavior.populateParameters(parameters, identifier, item.overwrite);
        EXPECT_EQ(floatParameter(parameters, L"inputSpeed"), item.expectedSpeed);
        EXPECT_FALSE(parameters.containsPropertyForKey(L"inputQuiet")) << "an empty default is not stored";
        // Only the speed remains, so a described key with an empty default leaves no entry, not
        // even an empty one.
        EXPECT_EQ(parameters.size(), 1u);
    }

    // The first description of this key has an empty default, so the lookup goes on to the second
    // and finds 2.
    EXPECT_EQ(boost::any_cast<float>(behavior.defaultValueForKey(L"inputSpeed", identifier)), 2.0f);
    // A key described with an empty default and a key not described at all look the same to the
    // caller: both give an empty value.
    EXPECT_TRUE(behavior.defaultValueForKey(L"inputQuiet", identifier).empty());
    EXPECT_TRUE(behavior.defaultValueForKey(L"inputMissing", identifier).empty());

    // The basic theme and unknown themes describe nothing.
    for (const wchar_t* other : {BasicIdentifier, L"com.example.theme.Unknown"}) {
        Properties parameters;
        behavior.populateParameters(parameters, other, true);
        EXPECT_TRUE(parameters.empty()) << String(other);
        EXPECT_TRUE(behavior.defaultValueForKey(L"inputSpeed", other).empty()) << String(other);
    }

    const auto effect = std::make_shared<ConfigurableEffect>(identifier, Properties());
    // The effect starts without properties, so its speed of 2 can only come from the theme's
    // description.
    ThemeBehavior::initialize(effect);
    EXPECT_EQ(effect->identifier(), String(identifier));
    EXPECT_EQ(floatParameter(effect->properties(), L"inputSpeed"), 2.0f);
}

TEST(ThemeBehaviorTest, AnIncompleteDescriptionFailsWithItsEntryNamed)
{
    const wchar_t noKey[] = L"com.example.theme.NoKey";
    const wchar_t noDefault[] = L"com.example.theme.NoDefault";
    // Registration accepts incomplete descriptions; the checks fail only when the defaults are
    // read. That is why these calls stand outside failedCheckText.
    registerOnce(noKey, {description(L"inputSpeed", 2.0f, false, true)});
    registerOnce(noDefault, {description(L"inputSpeed", 2.0f, true, false)});
    const ThemeBehavior behavior;
    const std::string keyText = ": ASSERT FAILED parameter_description.containsPropertyForKey(THEME_DESCRIPTION_KEY)";
    const std::string defaultText =
        ": ASSERT FAILED parameter_description.containsPropertyForKey(THEME_DESCRIPTION_DEFAULT)";
    Properties parameters;
    // Populating and looking up a default fail at lines of their own.
    EXPECT_EQ(failedCheckText([&] { behavior.populateParameters(parameters, noKey, false); }),
              "MotionFramework/Theme:72" + keyText);
    EXPECT_EQ(failedCheckText([&] { behavior.populateParameters(parameters, noDefault, false); }),
              "MotionFramework/Theme:76" + defaultText);
    EXPECT_EQ(failedCheckText([&] { behavior.defaultValueForKey(L"inputSpeed", noKey); }),
              "MotionFramework/Theme:93" + keyText);
    // The key is present and matches here, so the lookup gets as far as the missing default.
    EXPECT_EQ(failedCheckText([&] { behavior.defaultValueForKey(L"inputSpeed", noDefault); }),
              "MotionFramework/Theme:97" + defaultText);
    // The same set went through both failed calls, and neither stored anything in it.
    EXPECT_TRUE(parameters.empty());
}
