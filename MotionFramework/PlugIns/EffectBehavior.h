#pragma once
// What an effect family knows about its identifiers: which ones it can draw (others read as the
// family's fallback) and the default parameters of each. An effect owns one behaviour.
#include <memory>

#include <boost/any.hpp>

namespace Orbel::Foundation {
class Properties;
class String;
} // namespace Orbel::Foundation

namespace Orbel::MotionFramework {

class ConfigurableEffect;

class EffectBehavior {
public:
    virtual Foundation::String validatedIdentifier(const Foundation::String& identifier) const = 0;
    // Fills the parameters the bag lacks (or, with replace, every described one) with their defaults.
    virtual void populateParameters(Foundation::Properties& parameters, const Foundation::String& identifier,
                                    bool replace) const = 0;
    // An empty value when the identifier or the key has no default.
    virtual boost::any defaultValueForKey(const Foundation::String& key,
                                          const Foundation::String& identifier) const = 0;

protected:
    virtual ~EffectBehavior() = default;
};

// For the behaviours' initialize: installs the behaviour on the effect and fills the parameters the
// effect lacks, as one notified change.
void installEffectBehavior(ConfigurableEffect& effect, const std::shared_ptr<EffectBehavior>& behavior);

} // namespace Orbel::MotionFramework
