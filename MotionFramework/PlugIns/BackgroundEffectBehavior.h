#pragma once
// The behaviour of an effect used as a background: identifiers are checked against the background
// plug-ins (others read as the solid background and take its defaults) and defaults come from the
// plug-in's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

namespace Orbel::MotionFramework {

class BackgroundEffectBehavior : public PlugInEffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    BackgroundEffectBehavior();
};

} // namespace Orbel::MotionFramework
