#pragma once
// Plays an audio composition with its levels through the default sound output (Qt Multimedia), and
// keeps the play position as the audio clock. The sound device is opened by the first play only, so a
// mix that is never played (an export) touches no device. Without a usable device the player fails:
// its position then moves only by seek.
// Thread contract: main thread only (the output pulls its sound through the main event loop).
#include <cstdint>
#include <memory>

class QAudioOutput;

namespace Kinemora::Platform {

class AudioComposition;
class AudioMixParameters;
class AudioMixFeed;

class AudioMixPlayer {
public:
    enum class Status { Unknown, ReadyToPlay, Failed };

    // The composition must outlive the player.
    explicit AudioMixPlayer(const AudioComposition& composition);
    ~AudioMixPlayer();
    AudioMixPlayer(const AudioMixPlayer&) = delete;
    AudioMixPlayer& operator=(const AudioMixPlayer&) = delete;

    // The levels heard from the next play on.
    void setAudioMix(std::shared_ptr<const AudioMixParameters> parameters);
    // Moves the position, clamped to [0, duration]; playback goes on from there.
    void seek(double seconds);
    // Seconds; while playing, what has reached the output, never past the duration.
    double currentTime() const;
    void play();
    void pause();
    Status status() const;

private:
    void startOutput();
    void stopOutput();

    const AudioComposition& m_composition;
    std::shared_ptr<const AudioMixParameters> m_parameters;
    std::unique_ptr<AudioMixFeed> m_feed;
    std::unique_ptr<QAudioOutput> m_output;
    Status m_status = Status::Unknown;
    bool m_playing = false;
    // The position while paused, and where the running output started.
    double m_position = 0;
};

} // namespace Kinemora::Platform
