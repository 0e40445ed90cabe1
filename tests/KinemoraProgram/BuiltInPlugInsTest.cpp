// The program's start-up registers every built-in plug-in: the transitions of the catalogue (the 3-D ones
// where OpenGL pixel buffers can be made), the clip effects, layouts, backgrounds, themes and the text
// background.
#include <gtest/gtest.h>

#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

#include <QString>

#include <set>
#include <string>

namespace {

std::string text(const Orbel::Foundation::String& string)
{
    return Orbel::Foundation::getQString(string).toStdString();
}

TEST(BuiltInPlugIns, TheStartedProgramListsEveryTransitionEffectLayoutAndBackground)
{
    std::set<std::string> expected;
    int threeDimensional = 0;
    for (const auto& entry : Orbel::Transitions::transitionCatalogue()) {
        threeDimensional += entry.threeDimensional ? 1 : 0;
        if (!entry.threeDimensional || Orbel::Imaging::hasPixelBuffers())
            expected.insert(text(entry.identifier));
    }
    EXPECT_EQ(Orbel::Transitions::transitionCatalogue().size(), 53u);
    EXPECT_EQ(threeDimensional, 21);
    std::set<std::string> registered;
    for (const auto& transition : Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns())
        registered.insert(text(transition->identifier()));
    EXPECT_EQ(registered, expected);

    // Each manager of layouts, backgrounds and themes holds one of its own beside those of the plug-ins.
    using namespace Orbel::MotionFramework;
    EXPECT_EQ(ClipEffectPlugInManager::instance()->clipEffectPlugIns().size(), 14u);
    EXPECT_EQ(LayoutPlugInManager::instance()->layoutPlugIns().size(), 1u + 4u);
    EXPECT_EQ(BackgroundPlugInManager::instance()->backgroundPlugIns().size(), 1u + 3u);
    EXPECT_EQ(ThemePlugInManager::instance()->themePlugIns().size(), 1u + 2u);
    EXPECT_EQ(TextBackgroundPlugInManager::instance()->textBackgroundPlugIns().size(), 1u);
}

} // namespace
