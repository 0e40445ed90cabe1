#pragma once
// The owner of effect instances: it names each of its effects for the undo record and the recovery log.
#include <memory>

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class ConfigurableEffect;

class ConfigurableEffectContainer {
public:
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const = 0;

protected:
    virtual ~ConfigurableEffectContainer() = default;
};

} // namespace Orbel::MotionFramework
