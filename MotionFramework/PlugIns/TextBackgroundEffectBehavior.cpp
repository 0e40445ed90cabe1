#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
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

std::shared_ptr<TextBackgroundPlugIn> plugInFor(const String& identifier)
{
    return TextBackgroundPlugInManager::instance()->textBackgroundPlugInForIdentifier(identifier);
}

} // namespace

void TextBackgroundEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    effect->installBehavior(std::make_shared<TextBackgroundEffectBehavior>());
    effect->populateDefaultValues();
}

String TextBackgroundEffectBehavior::validatedIdentifier(const String& identifier) const
{
    return plugInFor(identifier) ? identifier : String(NoTextBackgroundIdentifier);
}

void TextBackgroundEffectBehavior::populateParameters(Properties& parameters, const String& identifier,
                                                      bool replace) const
{
    if (const auto plugIn = plugInFor(identifier))
        populateParametersFromDescriptions(parameters, plugIn->parameterDescriptions(), replace, Schema);
}

boost::any TextBackgroundEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    const auto plugIn = plugInFor(identifier);
    return plugIn ? defaultValueFromDescriptions(key, plugIn->parameterDescriptions(), Schema) : boost::any();
}

} // namespace Orbel::MotionFramework
