#pragma once
// The video track of a movie: the encoder chosen by the settings, one reused frame and scaler that
// convert ARGB pictures (letterboxed when their size differs), and the stream they are written to.
// Private to Platform/Media. Thread contract: one thread at a time.
#include <cstdint>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/MovieFrame.h"
#include "Platform/Media/MovieWriterSettings.h"

namespace Kinemora::Platform::FFmpeg {

class VideoTrackEncoder {
public:
    // Opens the encoder and adds its stream to the movie (before the header is written).
    VideoTrackEncoder(AVFormatContext* movie, const MovieVideoSettings& settings);

    // Converts and encodes the next frame, writing the packets that are ready.
    void encode(const MovieFrame& picture);
    // Drains the encoder into the movie.
    void flush();

    std::int64_t framesEncoded() const { return m_frames; }
    // The presentation end of the frames encoded so far, in ticks.
    std::int64_t endTicks() const { return m_frames * m_settings.frameDuration; }

private:
    void convert(const MovieFrame& picture);
    void prepareScaler(int sourceWidth, int sourceHeight);

    AVFormatContext* m_movie;
    MovieVideoSettings m_settings;
    CodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    FramePtr m_frame;
    PacketPtr m_packet;
    ScalerPtr m_scaler;
    // What the scaler was made for, and where its picture lands in the frame.
    int m_source_width = 0;
    int m_source_height = 0;
    int m_target_x = 0;
    int m_target_y = 0;
    int m_target_width = 0;
    int m_target_height = 0;
    std::int64_t m_frames = 0;
};

} // namespace Kinemora::Platform::FFmpeg
