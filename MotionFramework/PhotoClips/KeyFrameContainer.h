#pragma once
// What a key frame needs of the motion path that holds it: the path's total duration, the report that a
// key frame's timing changed, and the path's object specifier for its key frames. The motion path
// implements it; key frames hold it weakly.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class KeyFrame;

class KeyFrameContainer {
public:
    virtual MediaTime totalDuration() const = 0;
    // Called between the begin and end announcements of a timing setter, after the key frame stored
    // its new value; `oldTotal` is the total read before.
    virtual void keyFrameTimingChanged(MediaTime oldTotal) = 0;
    // Null when the key frame is not in this container or the container has no specifier.
    virtual std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifierForKeyFrame(const KeyFrame& keyFrame) const = 0;

protected:
    virtual ~KeyFrameContainer() = default;
};

} // namespace Orbel::MotionFramework
