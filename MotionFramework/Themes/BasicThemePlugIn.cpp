#include "MotionFramework/Themes/BasicThemePlugIn.h"

#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

// The cloth picture of the textured background.
const int ClothTexture = 3;
// The grid layout's spacing style of the groups.
const unsigned int GroupSpacingStyle = 2;

Properties groupSet(unsigned int count, unsigned int gridSize)
{
    Properties set;
    set.setPropertyForKey(count, SequentialThemePlugIn::GroupCountKey);
    set.setPropertyForKey(gridSize, GridLayoutPlugIn::GridSizeKey);
    return set;
}

} // namespace

BasicThemePlugIn::BasicThemePlugIn()
    : SequentialThemePlugIn(BasicThemeIdentifier, MotionFrameworkUI::instance()->lookupString(L"Simple"))
{
}

std::list<Properties> BasicThemePlugIn::parameterDescriptions() const
{
    return {};
}

bool BasicThemePlugIn::audioEntry(const EffectPtr&, String& fileName, String& title, String& credit)
{
    return nameDefaultMusic(L"Quiet Harbour", fileName, title, credit);
}

std::list<Properties> BasicThemePlugIn::groupProperties(const SlideEntries&) const
{
    return {groupSet(4, 0), groupSet(6, 1), groupSet(2, 0), groupSet(6, 3)};
}

void BasicThemePlugIn::updateLayout(const std::shared_ptr<DecoratorClip>& group,
                                    const Properties& groupProperties) const
{
    Properties parameters;
    parameters.setPropertyForKey(
        Foundation::loose_int_cast<unsigned int>(groupProperties.propertyForKey(GridLayoutPlugIn::GridSizeKey)),
        GridLayoutPlugIn::GridSizeKey);
    parameters.setPropertyForKey(GroupSpacingStyle, GridLayoutPlugIn::SpacingStyleKey);
    setGroupLayout(*group, GridLayoutIdentifier, parameters);
}

void BasicThemePlugIn::updateBackground(const std::shared_ptr<DecoratorClip>& group) const
{
    Properties parameters;
    parameters.setPropertyForKey(ClothTexture, L"inputTextureImage");
    setGroupTexturedBackground(*group, parameters);
}

void BasicThemePlugIn::updateFrame(const std::shared_ptr<DecoratorClip>& group) const
{
    group->setFrame(geometry::Rectangle(0.1f, 0.1f, 0.8f, 0.8f));
}

std::list<std::shared_ptr<ConfigurableEffect>> BasicThemePlugIn::clipEffects() const
{
    return {newWhiteBorderEffect(), newShadowEffect(0.5)};
}

} // namespace Orbel::MotionFramework
