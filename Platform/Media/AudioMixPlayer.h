#pragma once
// Plays an audio composition with its levels and keeps the play position as the audio clock. Each
// play hands a copy of the composition and the levels of that moment to a sink, which takes its sound
// on a thread of its own (by default the desktop's sound output, QtAudioSink), so a stalled main
// thread does not break the sound. The sink is made by the first play only, so a mix that is never
// played (an export) touches no device. Without a usable output the player fails: its position then
// moves only by seek.
// Thread contract: main thread only.
#include <cstdint>
#include <functional>
#include <memory>

namespace Kinemora::Platform {

class AudioComposition;
class AudioMixParameters;
class AudioSink;

class AudioMixPlayer {
public:
    enum class Status { Unknown, ReadyToPlay, Failed };

    using SinkMaker = std::function<std::unique_ptr<AudioSink>()>;
    // Makes the sinks of the players that play from now on (tests give their own); empty restores the
    // desktop's sound output.
    static void setSinkMaker(SinkMaker maker);

    // The composition must outlive the player.
    explicit AudioMixPlayer(const AudioComposition& composition);
    ~AudioMixPlayer();
    AudioMixPlayer(const AudioMixPlayer&) = delete;
    AudioMixPlayer& operator=(const AudioMixPlayer&) = delete;

    // The levels heard from the next play on.
    void setAudioMix(std::shared_ptr<const AudioMixParameters> parameters);
    // Moves the position, clamped to [0, duration]; playback goes on from there.
    void seek(double seconds);
    // Seconds; while playing, what the sink has played, never past the duration.
    double currentTime() const;
    // Plays the composition and levels as they are now, from the current position.
    void play();
    void pause();
    Status status() const;

private:
    class Source;

    void startOutput();
    void stopOutput();

    const AudioComposition& m_composition;
    std::shared_ptr<const AudioMixParameters> m_parameters;
    std::unique_ptr<AudioSink> m_sink;
    std::unique_ptr<Source> m_source;
    Status m_status = Status::Unknown;
    bool m_playing = false;
    // The position while paused, and where the running output started.
    double m_position = 0;
};

} // namespace Kinemora::Platform
