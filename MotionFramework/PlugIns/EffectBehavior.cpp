/*
 * Installs the behaviour before the defaults are filled in, because they depend on the behaviour
 * the effect has.
 */
#include "MotionFramework/PlugIns/EffectBehavior.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"

namespace Orbel::MotionFramework {

void installEffectBehavior(ConfigurableEffect& effect, const std::shared_ptr<EffectBehavior>& behavior)
{
    effect.installBehavior(behavior);
    effect.populateDefaultValues();
}

} // namespace Orbel::MotionFramework
