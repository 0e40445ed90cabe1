#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const ParameterDescriptionSchema Schema = {
    Imaging::TRANSITION_DESCRIPTION_KEY,
    Imaging::TRANSITION_DESCRIPTION_DEFAULT,
    "parameter_description.containsPropertyForKey(TRANSITION_DESCRIPTION_KEY)",
    "parameter_description.containsPropertyForKey(TRANSITION_DESCRIPTION_DEFAULT)",
};

boost::shared_ptr<Imaging::TransitionPlugIn> plugInFor(const String& identifier)
{
    return Imaging::TransitionPlugInManager::instance()->transitionPlugInForIdentifier(identifier);
}

} // namespace

void TransitionEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    effect->installBehavior(std::make_shared<TransitionEffectBehavior>());
    effect->populateDefaultValues();
}

String TransitionEffectBehavior::validatedIdentifier(const String& identifier) const
{
    return plugInFor(identifier) ? identifier : String(Imaging::DISSOLVE_TRANSITION_IDENTIFIER);
}

void TransitionEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    if (const auto plugIn = plugInFor(identifier))
        populateParametersFromDescriptions(parameters, plugIn->parameterDescriptions(), replace, Schema);
}

boost::any TransitionEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    const auto plugIn = plugInFor(identifier);
    return plugIn ? defaultValueFromDescriptions(key, plugIn->parameterDescriptions(), Schema) : boost::any();
}

} // namespace Orbel::MotionFramework
