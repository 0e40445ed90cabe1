#pragma once
// An audio file read through FFmpeg: whether it has sound, its length and tags, and its sound decoded
// to 16-bit interleaved stereo PCM at 44100 Hz. Only our own types appear here.
// Thread contract: one object is used by one thread at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Media/MediaAsset.h"

namespace Kinemora::Platform {

class AudioFile {
public:
    // The rate and layout of decoded sound.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    // Null when the file cannot be opened as a media file; FFmpeg's reason goes to standard error.
    static std::unique_ptr<AudioFile> open(const std::string& path);
    ~AudioFile();

    // Its facts, shared with whoever else reads the file.
    const MediaAsset& asset() const { return *m_asset; }

    bool hasAudio() const { return m_asset->trackCount(MediaAsset::TrackType::Audio) > 0; }
    // The asset's precise duration in seconds; 0 without sound.
    double duration() const { return hasAudio() ? m_asset->duration() : 0.0; }
    const std::string& title() const { return m_asset->title(); }
    const std::string& artist() const { return m_asset->artist(); }
    const std::string& album() const { return m_asset->album(); }
    // The encoded bytes of an attached cover picture; empty without one.
    const std::vector<std::uint8_t>& artwork() const { return m_asset->artwork(); }
    // Of the last audio track.
    int sampleRate() const;
    int bitRate() const;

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
    explicit AudioFile(std::shared_ptr<const MediaAsset> asset);
    const MediaAsset::Track* lastAudioTrack() const;

    std::shared_ptr<const MediaAsset> m_asset;
};

// A RIFF/WAVE file of 16-bit PCM at the given rate and channel count holding the samples.
std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

} // namespace Kinemora::Platform
