#include "MotionFramework/Themes/BasicThemePlugIn.h"

#include "MotionFramework/Core/MotionFrameworkUI.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

BasicThemePlugIn::BasicThemePlugIn()
    : ThemePlugIn(BasicThemeIdentifier, MotionFrameworkUI::instance()->lookupString(L"Simple"))
{
}

std::list<Properties> BasicThemePlugIn::parameterDescriptions() const
{
    return {};
}

void BasicThemePlugIn::buildGroups(const EffectPtr&, const SlideGroups&, float,
                                   std::vector<std::shared_ptr<DecoratorClip>>&,
                                   std::vector<std::shared_ptr<Transition>>&, const TimingPtr&)
{
}

void BasicThemePlugIn::buildOpeningCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>&, const String&,
                                           const TimingPtr&)
{
}

void BasicThemePlugIn::buildClosingCredits(const EffectPtr&, const std::shared_ptr<NewConnectedClip>&, const String&,
                                           const TimingPtr&)
{
}

std::list<Properties> BasicThemePlugIn::titlePropertiesList(const EffectPtr&, const SlideGroups&, const String&,
                                                            const String&, const TimingPtr&)
{
    return {};
}

bool BasicThemePlugIn::audioEntry(const EffectPtr&, String&, String&, String&)
{
    return false;
}

ThemePlugIn::TimingPtr BasicThemePlugIn::makeThemeTiming(const EffectPtr&, const MediaTime&, const SlideGroups&)
{
    return nullptr;
}

} // namespace Orbel::MotionFramework
