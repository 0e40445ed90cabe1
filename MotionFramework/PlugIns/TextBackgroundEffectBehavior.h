#pragma once
// The behaviour of an effect used as a title's text background: identifiers are checked against the
// text-background plug-ins (others read as "com.orbelworks.text.background.None", which draws nothing)
// and defaults come from the plug-in's parameter descriptions.
#include <memory>

#include "MotionFramework/PlugIns/EffectBehavior.h"

namespace Orbel::MotionFramework {

class ConfigurableEffect;

class TextBackgroundEffectBehavior : public EffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks, as one notified change.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    Foundation::String validatedIdentifier(const Foundation::String& identifier) const override;
    void populateParameters(Foundation::Properties& parameters, const Foundation::String& identifier,
                            bool replace) const override;
    boost::any defaultValueForKey(const Foundation::String& key,
                                  const Foundation::String& identifier) const override;
};

} // namespace Orbel::MotionFramework
