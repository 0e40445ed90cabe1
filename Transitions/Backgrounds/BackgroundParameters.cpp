/*
 * Gives the backgrounds one way to declare parameters and one way to read them back. Both readers
 * of numbers fetch the raw value through backgroundParameter and differ in the cast they put on
 * it.
 */
#include "Transitions/Backgrounds/BackgroundParameters.h"

#include "MotionFramework/Composition/DecoratorClip.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

using Foundation::Properties;
using Foundation::String;

Properties backgroundParameterDescription(const wchar_t* key, const boost::any& defaultValue, const wchar_t* type,
                                          const wchar_t* labelWord)
{
    Properties description;
    description.setPropertyForKey(String(key), MotionFramework::BACKGROUND_DESCRIPTION_KEY);
    // The default is stored with the type the caller gave it, so it should be one that the
    // background's own read accepts, such as a Color where the read is an any_cast to Color.
    description.setPropertyForKey(defaultValue, MotionFramework::BACKGROUND_DESCRIPTION_DEFAULT);
    description.setPropertyForKey(String(type), MotionFramework::BACKGROUND_DESCRIPTION_TYPE);
    description.setPropertyForKey(Transitions::lookupTransitionsString(labelWord),
                                  MotionFramework::BACKGROUND_DESCRIPTION_LABEL);
    return description;
}

boost::any backgroundParameter(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key)
{
    // Without a clip the result holds no value; a plain boost::any_cast by value on it throws, so
    // callers that cast directly need a clip.
    return decorator ? decorator->backgroundParameterForKey(key) : boost::any();
}

unsigned int backgroundChoice(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key)
{
    return Foundation::loose_int_cast<unsigned int>(backgroundParameter(decorator, key));
}

float backgroundNumber(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key)
{
    return Foundation::loose_real_cast<float>(backgroundParameter(decorator, key));
}

} // namespace Orbel::Effects
