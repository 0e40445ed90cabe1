#pragma once
// What a clip compositor asks of the composited clip that owns it, beyond being its clip container.
// The composited clip implements this interface; a compositor holds it as its container and reaches
// this operation through it.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {

class ClipCompositor;

class ClipCompositorOwner {
public:
    // NOT_FOUND for a layer of another owner.
    virtual unsigned int indexOfClipCompositor(const std::shared_ptr<ClipCompositor>& compositor) const = 0;

protected:
    virtual ~ClipCompositorOwner() = default;
};

} // namespace Orbel::MotionFramework
