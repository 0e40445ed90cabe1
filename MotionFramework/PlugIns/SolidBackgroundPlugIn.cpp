#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"

#include "MotionFramework/Composition/DecoratorClip.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/CompositionMode.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;
using Graphics::Color;

namespace {
const wchar_t ColorType[] = L"color";
const wchar_t SolidWord[] = L"Solid";
const wchar_t ColorWord[] = L"Color";
} // namespace

// The base receives the untranslated word; displayName() does the lookup on each call.
SolidBackgroundPlugIn::SolidBackgroundPlugIn()
    : BackgroundPlugIn(SolidBackgroundIdentifier, SolidWord)
{
}

String SolidBackgroundPlugIn::displayName() const
{
    return MotionFrameworkUI::instance()->lookupString(SolidWord);
}

std::list<Properties> SolidBackgroundPlugIn::parameterDescriptions() const
{
    Properties color;
    color.setPropertyForKey(String(ColorKey), BACKGROUND_DESCRIPTION_KEY);
    // Stored as a Color because drawing accepts exactly that type.
    color.setPropertyForKey(Color(), BACKGROUND_DESCRIPTION_DEFAULT);
    color.setPropertyForKey(String(ColorType), BACKGROUND_DESCRIPTION_TYPE);
    color.setPropertyForKey(MotionFrameworkUI::instance()->lookupString(ColorWord), BACKGROUND_DESCRIPTION_LABEL);
    return {color};
}

ImageModelPtr SolidBackgroundPlugIn::imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator,
                                                       const MediaTime&, const geometry::Size& size,
                                                       const MotionSessionPtr&) const
{
    // A null decorator gives an empty value, which is drawn as the default colour.
    return imageModelWithColorParameter(decorator ? decorator->backgroundParameterForKey(ColorKey) : boost::any(),
                                        size);
}

ImageModelPtr SolidBackgroundPlugIn::imageModelWithColorParameter(const boost::any& color, const geometry::Size& size)
{
    // The pointer form of any_cast yields null instead of throwing when the value is empty or of
    // another type. No conversion is tried.
    const Color* value = boost::any_cast<Color>(&color);
    return Imaging::ImageModelFactory::instance()->imageModelWithColor(
        geometry::Rectangle::fromSize(size), size, value ? *value : Color(), Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::MotionFramework
