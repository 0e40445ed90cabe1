#pragma once
// The behaviour of an effect that names a theme: identifiers are checked against the theme plug-ins
// (others read as the basic theme) and defaults come from the theme's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

namespace Orbel::MotionFramework {

class ThemeBehavior : public PlugInEffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    ThemeBehavior();
};

} // namespace Orbel::MotionFramework
