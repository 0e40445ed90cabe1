/*
 * Sets up the shared plug-in effect behaviour for transitions. A constant table joins the lookup
 * in the imaging library's transition manager, the dissolve as fallback and the keys of the
 * description entries; the constructor passes it to the base class.
 */
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;
using Imaging::TRANSITION_DESCRIPTION_DEFAULT;
using Imaging::TRANSITION_DESCRIPTION_KEY;

namespace {

bool describeTransition(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(Imaging::TransitionPlugInManager::instance()->transitionPlugInForIdentifier(identifier),
                       descriptions);
}

// Built at compile time with static storage, so it is ready before the first behaviour is made and
// outlives it.
constexpr PlugInEffectFamily Transitions = {
    describeTransition,
    Imaging::DISSOLVE_TRANSITION_IDENTIFIER,
    false, // unknown identifiers have no defaults
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA(TRANSITION_DESCRIPTION_KEY, TRANSITION_DESCRIPTION_DEFAULT),
};

} // namespace

void TransitionEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<TransitionEffectBehavior>());
}

TransitionEffectBehavior::TransitionEffectBehavior()
    : PlugInEffectBehavior(Transitions)
{
}

} // namespace Orbel::MotionFramework
