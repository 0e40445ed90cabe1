#pragma once
// The behaviour of a transition's effect: identifiers are checked against the transition plug-ins
// (others read as the dissolve, which the image-model factory draws itself) and defaults come from the
// plug-in's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

namespace Orbel::MotionFramework {

class TransitionEffectBehavior : public PlugInEffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    TransitionEffectBehavior();
};

} // namespace Orbel::MotionFramework
