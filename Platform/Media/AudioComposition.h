#pragma once
// The tracks of a movie's sound: each track holds at most one stretch of decoded sound placed at a time
// of the timeline (16-bit interleaved stereo at 44100 Hz); the sound is decoded once, on first use.
// Thread contract: changed on one thread; a copy (as a playing mix takes) shares the decoded sound and
// may be read on another thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Kinemora::Platform {

class AudioComposition {
public:
    static constexpr int FrameRate = 44100;
    static constexpr int Channels = 2;

    using Samples = std::vector<std::int16_t>;
    // Decodes the sound of one placement: interleaved stereo frames.
    using SampleSource = std::function<Samples()>;

    // A new empty track; returns its identifier (0, 1, 2, ... in order of creation).
    int addTrack();
    // Places `frameCount` frames produced by `source` at `firstFrame` of the track; a track holds one
    // placement. Returns false (and changes nothing) for an unknown track or an empty placement.
    bool insert(int track, std::int64_t firstFrame, std::size_t frameCount, SampleSource source);

    int trackCount() const { return static_cast<int>(m_tracks.size()); }
    // Frames up to the end of the last placement.
    std::int64_t frameCount() const;
    double duration() const { return double(frameCount()) / FrameRate; }
    // Decodes every track's sound now.
    void decodeAll() const;

    // Adds the track's frames [firstFrame, firstFrame + frameCount) times gain(frame) into mix (float,
    // interleaved stereo); frames outside the placement add nothing.
    void addTrackSound(int track, std::int64_t firstFrame, std::size_t frameCount,
                       const std::function<float(std::int64_t)>& gain, std::vector<float>& mix) const;

private:
    // The sound of one placement, decoded by the first thread that needs it.
    struct Sound {
        SampleSource source;
        std::once_flag decoded;
        Samples samples;
    };
    struct Track {
        std::int64_t firstFrame = 0;
        std::size_t frameCount = 0;
        std::shared_ptr<Sound> sound;
    };
    const Samples& samplesOf(const Track& track) const;

    std::vector<Track> m_tracks;
};

} // namespace Kinemora::Platform
