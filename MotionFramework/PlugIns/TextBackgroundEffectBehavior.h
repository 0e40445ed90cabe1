#pragma once
// The behaviour of an effect used as a title's text background: identifiers are checked against the
// text-background plug-ins (others read as "com.orbelworks.text.background.None", which draws nothing)
// and defaults come from the plug-in's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

namespace Orbel::MotionFramework {

class TextBackgroundEffectBehavior : public PlugInEffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    TextBackgroundEffectBehavior();
};

} // namespace Orbel::MotionFramework
