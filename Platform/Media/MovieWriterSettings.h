#pragma once
// What a movie file is written with: the video track's codec, size and timing, and the optional audio
// track's encoding. Only our own types appear here.
#include <cstdint>

namespace Kinemora::Platform {

enum class MovieVideoCodec {
    H264, // libx264, 4:2:0, BT.709 limited range
    PhotoJpeg, // motion JPEG, 4:2:0, full range (JFIF matrix)
    ProRes422, // ProRes 422 standard, 10-bit 4:2:2, BT.709 limited range
};

struct MovieVideoSettings {
    MovieVideoCodec codec = MovieVideoCodec::H264;
    int width = 640;
    int height = 480;
    // Ticks per second; also the video track's time scale.
    int timescale = 30;
    // Ticks per frame.
    std::int64_t frameDuration = 1;
    // Bits per second; 0 leaves the rate to the codec (H.264's default quality, a fixed JPEG quality).
    // H.264 and JPEG only.
    std::uint32_t averageBitRate = 0;
    // Most frames from one key frame to the next; 0 leaves it to the codec. H.264 and JPEG only.
    int maxKeyFrameInterval = 0;
};

enum class MovieAudioCodec { Aac, LinearPcm };

struct MovieAudioSettings {
    MovieAudioCodec codec = MovieAudioCodec::Aac;
    int sampleRate = 48000;
    int channels = 2;
    // Linear PCM: 8 (unsigned), 16, 24 or 32 (signed, little-endian).
    int bitsPerSample = 16;
    // AAC: bits per second.
    std::int64_t bitRate = 262144;
};

} // namespace Kinemora::Platform
