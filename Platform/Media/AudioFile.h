#pragma once
// An audio file read through FFmpeg: whether it has sound, its length and tags, and its sound decoded
// to 16-bit interleaved stereo PCM at 44100 Hz. Only our own types appear here.
// Thread contract: one object is used by one thread at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kinemora::Platform {

class AudioFile {
public:
    // The rate and layout of decoded sound.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Null when the file cannot be opened as a media file; FFmpeg's reason goes to standard error.
    static std::unique_ptr<AudioFile> open(const std::string& path);
    ~AudioFile();

    bool hasAudio() const { return m_audio_streams > 0; }
    // Seconds; 0 without sound.
    double duration() const { return m_duration; }
    const std::string& title() const { return m_title; }
    const std::string& artist() const { return m_artist; }
    const std::string& album() const { return m_album; }
    // The encoded bytes of an attached cover picture; empty without one.
    const std::vector<std::uint8_t>& artwork() const { return m_artwork; }
    // Of the last audio stream.
    int sampleRate() const { return m_sample_rate; }
    int bitRate() const { return m_bit_rate; }

    // The first audio stream's sound from start lasting length seconds (to the end when length is
    // negative), as interleaved stereo frames; exactly round(length × 44100) frames while the file
    // lasts. Empty without sound or on a decoding error.
    std::vector<std::int16_t> decode(double start, double length) const;

    // Takes interleaved stereo frames as they are decoded; returns false to stop the decode.
    using FrameSink = std::function<bool(const std::int16_t* frames, int count)>;
    // The first audio stream's whole sound resampled to sampleRate, handed to the sink chunk by chunk
    // as interleaved 16-bit stereo frames (mono spread over both channels). False when the sound
    // cannot be decoded (FFmpeg's reason goes to standard error) or the sink stopped it.
    bool decodeStream(int sampleRate, const FrameSink& sink) const;

private:
    explicit AudioFile(std::string path);

    std::string m_path;
    int m_audio_streams = 0;
    double m_duration = 0;
    std::string m_title;
    std::string m_artist;
    std::string m_album;
    std::vector<std::uint8_t> m_artwork;
    int m_sample_rate = 0;
    int m_bit_rate = 0;
};

// A RIFF/WAVE file of 16-bit PCM at the given rate and channel count holding the samples.
std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

} // namespace Kinemora::Platform
