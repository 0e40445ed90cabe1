#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const ParameterDescriptionSchema Schema = {
    BACKGROUND_DESCRIPTION_KEY,
    BACKGROUND_DESCRIPTION_DEFAULT,
    "parameter_description.containsPropertyForKey(BACKGROUND_DESCRIPTION_KEY)",
    "parameter_description.containsPropertyForKey(BACKGROUND_DESCRIPTION_DEFAULT)",
};

std::shared_ptr<BackgroundPlugIn> registeredPlugIn(const String& identifier)
{
    return BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(identifier);
}

// An identifier no plug-in answers draws as the solid background, so it takes that one's defaults;
// the effect keeps the identifier it was given.
std::shared_ptr<BackgroundPlugIn> plugInFor(const String& identifier)
{
    const auto plugIn = registeredPlugIn(identifier);
    return plugIn ? plugIn : registeredPlugIn(SolidBackgroundIdentifier);
}

} // namespace

void BackgroundEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    effect->installBehavior(std::make_shared<BackgroundEffectBehavior>());
    effect->populateDefaultValues();
}

String BackgroundEffectBehavior::validatedIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier) ? identifier : String(SolidBackgroundIdentifier);
}

void BackgroundEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    if (const auto plugIn = plugInFor(identifier))
        populateParametersFromDescriptions(parameters, plugIn->parameterDescriptions(), replace, Schema);
}

boost::any BackgroundEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    const auto plugIn = plugInFor(identifier);
    return plugIn ? defaultValueFromDescriptions(key, plugIn->parameterDescriptions(), Schema) : boost::any();
}

} // namespace Orbel::MotionFramework
