#pragma once
// The door through which the movie writer reaches the platform objects of a mix: the composition that
// holds every track and the mix parameters that carry their fades and levels. Both are borrowed: the
// mix that handed them out keeps them alive. Owned by a shared pointer of the concrete type.
namespace Kinemora::Platform {
class AudioComposition;
class AudioMixParameters;
} // namespace Kinemora::Platform

namespace Orbel::MotionFramework {

class AVAudioInterface {
public:
    virtual const Kinemora::Platform::AudioComposition* asset() const = 0;
    virtual const Kinemora::Platform::AudioMixParameters* audioMix() const = 0;

protected:
    virtual ~AVAudioInterface() = default;
};

} // namespace Orbel::MotionFramework
