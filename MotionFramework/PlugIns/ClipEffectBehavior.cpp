#include "MotionFramework/PlugIns/ClipEffectBehavior.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

const wchar_t FallbackIdentifier[] = L"com.orbelworks.motion.clipeffect.None";

const ParameterDescriptionSchema Schema = {
    CLIP_EFFECT_DESCRIPTION_KEY,
    CLIP_EFFECT_DESCRIPTION_DEFAULT,
    "parameter_description.containsPropertyForKey(CLIP_EFFECT_DESCRIPTION_KEY)",
    "parameter_description.containsPropertyForKey(CLIP_EFFECT_DESCRIPTION_DEFAULT)",
};

std::shared_ptr<ClipEffectPlugIn> plugInFor(const String& identifier)
{
    return ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(identifier);
}

} // namespace

void ClipEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    effect->installBehavior(std::make_shared<ClipEffectBehavior>());
    effect->populateDefaultValues();
}

String ClipEffectBehavior::validatedIdentifier(const String& identifier) const
{
    return plugInFor(identifier) ? identifier : String(FallbackIdentifier);
}

void ClipEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    if (const auto plugIn = plugInFor(identifier))
        populateParametersFromDescriptions(parameters, plugIn->parameterDescriptions(), replace, Schema);
}

boost::any ClipEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    const auto plugIn = plugInFor(identifier);
    return plugIn ? defaultValueFromDescriptions(key, plugIn->parameterDescriptions(), Schema) : boost::any();
}

} // namespace Orbel::MotionFramework
