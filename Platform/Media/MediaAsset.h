#pragma once
// The facts of a media file, read once when it is opened: whether it can be decoded, its precise
// duration over the audio and video tracks, its tracks (the first video track's size, the audio
// tracks' sample and bit rates), its tags, its date and its cover picture. Times are asset seconds: 0 is the
// start of the earliest track. Only our own types appear here.
// Thread contract: immutable after open; thread-safe.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kinemora::Platform {

class MediaAsset {
public:
    enum class TrackType { Audio, Video };

    // The sample rates a sound may have; a stream at another rate is no track. Resampled to the rates
    // the system plays, a rate of 1 would turn each sample into a second of sound.
    static constexpr int MinimumSampleRate = 1000;
    static constexpr int MaximumSampleRate = 768000;
    // The fewest bytes of file a second of stated duration takes; a file stating a duration its size cannot
    // hold (a damaged header claiming years) is timed by its packets instead.
    static constexpr double MinimumBytesPerSecond = 64;
    // A track whose stated data rate over its stated duration comes to more than this many times the
    // file's size (a damaged header claiming a hundred times the sound there is) is timed by its packets.
    static constexpr double MaximumStatedBytesRatio = 4;

    struct Track {
        TrackType type = TrackType::Audio;
        // The stream's number in the file.
        int stream = 0;
        // Asset seconds.
        double start = 0;
        double end = 0;
        // Audio: samples per second and the stated data rate (the file's when the track states none).
        int sampleRate = 0;
        std::int64_t bitRate = 0;
        // Video: the coded picture size.
        int width = 0;
        int height = 0;
    };

    // Null when the file cannot be opened as a media file; FFmpeg's reason goes to standard error.
    static std::shared_ptr<const MediaAsset> open(const std::string& path);

    const std::string& path() const { return m_path; }
    // A decoder exists for at least one audio or video track.
    bool isReadable() const { return m_readable; }
    // From the start of the earliest track to the end of the latest, counted from the packets when the
    // container only estimates it or states more than the file can hold.
    double duration() const { return m_duration; }
    // The stream time (seconds) of asset time 0.
    double origin() const { return m_origin; }

    // Audio and video tracks in file order; attached pictures, video streams without a positive picture
    // size and audio streams whose decoder exists but will not open are not tracks.
    const std::vector<Track>& tracks() const { return m_tracks; }
    const Track* firstTrack(TrackType type) const;
    int trackCount(TrackType type) const;

    const std::string& title() const { return m_title; }
    const std::string& artist() const { return m_artist; }
    const std::string& album() const { return m_album; }
    // When the movie was made: the container's "creation_time" (the file's, else the picture stream's),
    // in microseconds since 1970-01-01 UTC; none when the file states no date.
    std::optional<std::int64_t> creationTime() const { return m_creationTime; }
    // The encoded bytes of the last attached picture; empty without one.
    const std::vector<std::uint8_t>& artwork() const { return m_artwork; }

private:
    explicit MediaAsset(std::string path);

    std::string m_path;
    bool m_readable = false;
    double m_duration = 0;
    double m_origin = 0;
    std::vector<Track> m_tracks;
    std::string m_title;
    std::string m_artist;
    std::string m_album;
    std::vector<std::uint8_t> m_artwork;
    std::optional<std::int64_t> m_creationTime;
};

} // namespace Kinemora::Platform
