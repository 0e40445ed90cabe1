#pragma once
// The behaviour of a layout effect: identifiers are checked against the layout plug-ins
// (others read as the grid, which is always registered) and defaults come from the
// plug-in's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

namespace Orbel::MotionFramework {

class LayoutEffectBehavior : public PlugInEffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    LayoutEffectBehavior();
};

} // namespace Orbel::MotionFramework
