#pragma once
// The levels of the tracks of an audio composition: per track a volume set at time 0 and linear volume
// ramps. A track without levels plays at full volume.
// Thread contract: built on one thread; a finished copy may be read from any thread.
#include <vector>

namespace Kinemora::Platform {

class AudioTrackLevels {
public:
    explicit AudioTrackLevels(int track)
        : m_track(track)
    {
    }

    int track() const { return m_track; }
    void setVolume(float volume) { m_volume = volume; }
    // From `from` at `start` to `to` at start + length (seconds of the timeline).
    void addRamp(double start, double length, float from, float to);

    // The level at a time: inside a ramp its interpolated value (the lowest where ramps overlap), after a
    // ramp the end volume of the last ramp that has ended, else the volume set at 0.
    float volumeAt(double seconds) const;

private:
    struct Ramp {
        double start;
        double length;
        float from;
        float to;
    };

    int m_track;
    float m_volume = 1.0f;
    std::vector<Ramp> m_ramps;
};

class AudioMixParameters {
public:
    void add(const AudioTrackLevels& levels) { m_levels.push_back(levels); }
    const std::vector<AudioTrackLevels>& levels() const { return m_levels; }
    // The first levels given for the track; null when it has none.
    const AudioTrackLevels* levelsOfTrack(int track) const;

private:
    std::vector<AudioTrackLevels> m_levels;
};

} // namespace Kinemora::Platform
