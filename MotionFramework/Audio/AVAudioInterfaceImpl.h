#pragma once
// What a mix hands the movie writer: its composition and a copy of its levels, both borrowed. The
// composition lives as long as the mix; the levels until the mix's next play or avAudioInterface.
// The writer renders them with Kinemora::Platform::renderAudioMix.
// Thread contract: as the mix that made it (main thread).
#include "MotionFramework/Audio/AVAudioInterface.h"

namespace Orbel::MotionFramework {

class AVAudioInterfaceImpl : public AVAudioInterface {
public:
    AVAudioInterfaceImpl(const Kinemora::Platform::AudioComposition* composition,
                         const Kinemora::Platform::AudioMixParameters* audioMix)
        : m_composition(composition)
        , m_audio_mix(audioMix)
    {
    }

    const Kinemora::Platform::AudioComposition* asset() const override { return m_composition; }
    const Kinemora::Platform::AudioMixParameters* audioMix() const override { return m_audio_mix; }

private:
    const Kinemora::Platform::AudioComposition* m_composition;
    const Kinemora::Platform::AudioMixParameters* m_audio_mix;
};

} // namespace Orbel::MotionFramework
