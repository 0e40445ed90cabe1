#pragma once
// The platform sound track of a movie: every added audio movie becomes one track of a composition and
// its fades and level become the track's levels; it plays through the default sound output with the
// play position as the audio clock, and hands composition and levels to the movie writer.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Audio/MixedAudioMovie.h"

namespace Kinemora::Platform {
class AudioComposition;
class AudioMixParameters;
class AudioMixPlayer;
} // namespace Kinemora::Platform

namespace Orbel::MotionFramework {

class AVMixedAudioMovie : public MixedAudioMovie {
public:
    AVMixedAudioMovie();
    ~AVMixedAudioMovie() override;

    void addAudio(const std::shared_ptr<AudioMovie>& movie, const MediaTime& start, const MediaTime& in,
                  const MediaTime& length, const MediaTime& fadeIn, const MediaTime& fadeOut, float volume) override;
    // Ignored.
    void setMuted(bool muted) override;
    void setCurrentTime(const MediaTime& time) override;
    MediaTime currentTime() const override;
    void stop() override;
    // Levels added after a play are heard from the next play on.
    void play() override;
    void tickle() override;
    // At the end (within 0.01 s) or when the sound output failed.
    bool isDone() const override;
    // Once a play has found a sound output, or failed to.
    bool isStarted() const override;
    MediaTime duration() const override;
    // A copy of the current levels, valid until the next play or avAudioInterface.
    std::shared_ptr<AVAudioInterface> avAudioInterface() override;

private:
    void renewAudioMix();

    std::unique_ptr<Kinemora::Platform::AudioComposition> m_composition;
    std::unique_ptr<Kinemora::Platform::AudioMixParameters> m_input_parameters;
    std::shared_ptr<const Kinemora::Platform::AudioMixParameters> m_audio_mix;
    std::unique_ptr<Kinemora::Platform::AudioMixPlayer> m_player;
};

} // namespace Orbel::MotionFramework
