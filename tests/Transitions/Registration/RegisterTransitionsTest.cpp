// The start-up registration: every built-in plug-in under its identifier with its manager, the 3-D
// transitions only where OpenGL pixel buffers exist, and a second call failing at its first duplicate.
// Registration is once per process and the managers keep what it registers, so each test here runs in
// a process of its own (KINEMORA_ISOLATED_TESTS in tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>
#include <vector>

#include "Support/FailedCheck.h"

#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "MotionFramework/Themes/ThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "OrbelFoundation/String.h"
#include "Platform/GL/PixelBufferSupport.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"
#include "Transitions/ClipEffects/ClipEffectCatalogue.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace {

using namespace Orbel;
using Foundation::String;

// Gives UTF-8 text, which the sets below can order and a failing expectation can print readably.
std::string text(const String& string)
{
    return Foundation::getQString(string).toStdString();
}

// Works on any manager's list of pointers to plug-ins with an identifier(). The set drops order
// and repeats, so comparisons made with it test membership only.
template <typename PlugIns>
std::set<std::string> identifiersOf(const PlugIns& plugIns)
{
    std::set<std::string> identifiers;
    for (const auto& plugIn : plugIns)
        identifiers.insert(text(plugIn->identifier()));
    return identifiers;
}

std::set<std::string> transitionIdentifiers()
{
    return identifiersOf(Imaging::TransitionPlugInManager::instance()->transitionPlugIns());
}

// The catalogue's transitions: all of them, or those drawn in 2-D.
std::set<std::string> cataloguedTransitions(bool withScenes)
{
    std::set<std::string> identifiers;
    for (const auto& entry : Transitions::transitionCatalogue()) {
        // With withScenes true every entry passes; with false an entry marked threeDimensional is
        // left out.
        if (withScenes || !entry.threeDimensional)
            identifiers.insert(text(entry.identifier));
    }
    return identifiers;
}

// Registration needs a process whose managers hold no transition yet.
bool freshProcess()
{
    return Imaging::TransitionPlugInManager::instance()->transitionPlugIns().empty();
}

// Shared by both tests, because these plug-ins are expected to be the same with and without pixel
// buffers.
void expectTheOtherPlugIns()
{
    using namespace MotionFramework;
    // The parentheses around the braced set keep its commas from being read as further macro
    // arguments.
    EXPECT_EQ(
        identifiersOf(LayoutPlugInManager::instance()->layoutPlugIns()),
        (std::set<std::string>{"com.orbelworks.motion.layout.GridLayout", "com.orbelworks.motion.layout.Advancing",
                               "com.orbelworks.motion.layout.Collage", "com.orbelworks.motion.layout.Floating",
                               "com.orbelworks.motion.layout.Scrolling"}));
    EXPECT_EQ(identifiersOf(BackgroundPlugInManager::instance()->backgroundPlugIns()),
              (std::set<std::string>{
                  "com.orbelworks.motion.background.SolidBackground", "com.orbelworks.motion.background.AdjustedPhoto",
                  "com.orbelworks.motion.background.Textured", "com.orbelworks.motion.background.TiledImage"}));
    EXPECT_EQ(identifiersOf(TextBackgroundPlugInManager::instance()->textBackgroundPlugIns()),
              (std::set<std::string>{"com.orbelworks.text.background.Medallion"}));
    // The basic theme is the registry's own; the list is in identifier order.
    std::vector<std::string> themes;
    // Collected in a vector rather than through identifiersOf, so that order and repeats count in
    // the comparison.
    for (const auto& theme : ThemePlugInManager::instance()->themePlugIns())
        themes.push_back(text(theme->identifier()));
    EXPECT_EQ(themes,
              (std::vector<std::string>{"com.orbelworks.motion.theme.Basic", "com.orbelworks.motion.theme.Collage",
                                        "com.orbelworks.motion.theme.Floating"}));

    // Every effect of the catalogue but the matte, with its catalogued name.
    std::set<std::string> effects;
    for (const auto& entry : Effects::clipEffectCatalogue()) {
        const auto effect = ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(entry.identifier);
        // The wstring makes this a comparison of characters. The matte has to be absent from the
        // manager, and the continue keeps it out of the expected set.
        if (std::wstring(entry.name) == L"MatteEffect") {
            EXPECT_FALSE(effect);
            continue;
        }
        // Must be an ASSERT, as the next line dereferences the effect. It returns from this helper
        // only, so the count and the set comparison below are skipped while the calling test
        // carries on.
        ASSERT_TRUE(effect) << text(entry.identifier);
        EXPECT_EQ(effect->displayName(), Transitions::lookupTransitionsString(entry.displayNameKey));
        effects.insert(text(entry.identifier));
    }
    // A set counts distinct identifiers, so two entries sharing one would bring this below 14.
    EXPECT_EQ(effects.size(), 14u);
    // The lookups above find missing effects; this comparison also finds registered effects that
    // the catalogue does not list.
    EXPECT_EQ(identifiersOf(ClipEffectPlugInManager::instance()->clipEffectPlugIns()), effects);
}

TEST(PlugInRegistration, WithPixelBuffersEveryBuiltInPlugInIsRegisteredAndASecondCallFails)
{
    // Has to come before registerTransitions(), which fails its duplicate check in a process that
    // has already registered. The skip ends the test body here.
    if (!freshProcess())
        GTEST_SKIP() << "transitions were registered before this test; it needs a process of its own";
    if (!Imaging::hasPixelBuffers())
        GTEST_SKIP() << "no OpenGL pixel buffers in this environment";
    Transitions::registerTransitions();

    const std::set<std::string> all = cataloguedTransitions(true);
    // Fixes the size separately, since comparing manager and catalogue alone would still pass if
    // both lost the same transition. Against the 32 flat ones of the other test, 21 identifiers
    // belong to 3-D transitions alone.
    EXPECT_EQ(all.size(), 53u);
    EXPECT_EQ(transitionIdentifiers(), all);
    for (const auto& entry : Transitions::transitionCatalogue()) {
        const auto transition =
            Imaging::TransitionPlugInManager::instance()->transitionPlugInForIdentifier(entry.identifier);
        // The set comparison above is what reports a missing transition; this only keeps the lines
        // below from dereferencing null.
        if (!transition)
            continue;
        EXPECT_EQ(transition->displayName(), Transitions::lookupTransitionsString(entry.displayNameKey));
        EXPECT_EQ(transition->attributeForKey(L"category"), String(entry.category));
    }
    expectTheOtherPlugIns();

    // The first duplicate is the first transition registered; what was registered stays.
    EXPECT_EQ(Kinemora::Testing::failedCheckText([] { Transitions::registerTransitions(); }),
              "Imaging/ImageModel:2176: ASSERT FAILED m_transition_plug_ins.find(identifier) == "
              "m_transition_plug_ins.end()");
    // Equality with the full set shows that the failed call neither removed nor added a
    // transition.
    EXPECT_EQ(transitionIdentifiers(), all);
    expectTheOtherPlugIns();
}

TEST(PlugInRegistration, WithoutPixelBuffersOnlyTheFlatTransitionsAreRegistered)
{
    if (!freshProcess())
        GTEST_SKIP() << "transitions were registered before this test; it needs a process of its own";
    // The switch must be set before registration, which is when the 3-D transitions are left out.
    // As it takes the place of a real lack of buffers, this test has no skip for the environment,
    // unlike the one above.
    Kinemora::Platform::setPixelBuffersUnavailableForTesting(true);
    Transitions::registerTransitions();
    // Put back as soon as registration is over; the expectations below depend on what the managers
    // now hold, not on the switch.
    Kinemora::Platform::setPixelBuffersUnavailableForTesting(false);

    const std::set<std::string> flat = cataloguedTransitions(false);
    EXPECT_EQ(flat.size(), 32u);
    EXPECT_EQ(transitionIdentifiers(), flat);
    // Checks the lookup by identifier as well as the list: an unregistered 3-D transition gives an
    // empty pointer, not some other transition in its place.
    EXPECT_FALSE(Imaging::TransitionPlugInManager::instance()->transitionPlugInForIdentifier(
        L"com.orbelworks.core.Cube3DTransition"));
    expectTheOtherPlugIns();
}

} // namespace
