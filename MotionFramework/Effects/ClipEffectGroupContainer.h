#pragma once
// The owner of clip-effect groups (a clip or a marker): it names each of its groups.
#include <memory>

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class ClipEffectGroup;

class ClipEffectGroupContainer {
public:
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const = 0;

protected:
    virtual ~ClipEffectGroupContainer() = default;
};

} // namespace Orbel::MotionFramework
