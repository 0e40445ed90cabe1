#include "MotionFramework/PlugIns/LayoutEffectBehavior.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

// Layouts describe their parameters with the transition entries.
const ParameterDescriptionSchema Schema = {
    Imaging::TRANSITION_DESCRIPTION_KEY,
    Imaging::TRANSITION_DESCRIPTION_DEFAULT,
    "parameter_description.containsPropertyForKey(TRANSITION_DESCRIPTION_KEY)",
    "parameter_description.containsPropertyForKey(TRANSITION_DESCRIPTION_DEFAULT)",
};

std::shared_ptr<LayoutPlugIn> plugInFor(const String& identifier)
{
    return LayoutPlugInManager::instance()->layoutPlugInForIdentifier(identifier);
}

} // namespace

void LayoutEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    effect->installBehavior(std::make_shared<LayoutEffectBehavior>());
    effect->populateDefaultValues();
}

String LayoutEffectBehavior::validatedIdentifier(const String& identifier) const
{
    return plugInFor(identifier) ? identifier : String(GridLayoutIdentifier);
}

void LayoutEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    if (const auto plugIn = plugInFor(identifier))
        populateParametersFromDescriptions(parameters, plugIn->parameterDescriptions(), replace, Schema);
}

boost::any LayoutEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    const auto plugIn = plugInFor(identifier);
    return plugIn ? defaultValueFromDescriptions(key, plugIn->parameterDescriptions(), Schema) : boost::any();
}

} // namespace Orbel::MotionFramework
