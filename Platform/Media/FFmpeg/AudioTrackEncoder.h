#pragma once
// The audio track of a movie: interleaved 16-bit stereo at 44100 Hz resampled once to the track's
// format, queued, and encoded in the encoder's frame size, never past a given end.
// Private to Platform/Media. Thread contract: one thread at a time.
#include <cstddef>
#include <cstdint>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/MovieWriterSettings.h"

namespace Kinemora::Platform::FFmpeg {

class AudioTrackEncoder {
public:
    static constexpr int SourceSampleRate = 44100;

    // Opens the encoder and the resampler and adds the stream to the movie (before the header).
    AudioTrackEncoder(AVFormatContext* movie, const MovieAudioSettings& settings);

    // Resamples and queues the source frames.
    void append(const std::int16_t* samples, std::size_t frameCount);
    // Encodes whole encoder frames that end no later than endTicks of the movie.
    void encodeUpTo(std::int64_t endTicks, int timescale);
    // Ends the track exactly at the given end, filling with silence, and drains the encoder.
    void finish(std::int64_t endTicks, int timescale);

private:
    std::int64_t samplesUpTo(std::int64_t endTicks, int timescale) const;
    void queue(std::uint8_t** data, int count);
    void encodeQueued(std::int64_t endSample, bool partialLast);

    AVFormatContext* m_movie;
    CodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    ResamplerPtr m_resampler;
    AudioFifoPtr m_queue;
    FramePtr m_frame;
    PacketPtr m_packet;
    int m_frame_size = 0;
    // Samples handed to the encoder so far (the next frame's presentation time).
    std::int64_t m_samples_sent = 0;
};

} // namespace Kinemora::Platform::FFmpeg
