#pragma once
// The video track of a movie: the encoder chosen by the settings and the stream it writes to. Frames come
// converted (VideoFrameConverter). Private to Platform/Media. Thread contract: one thread at a time.
#include <cstdint>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/MovieWriterSettings.h"

namespace Kinemora::Platform::FFmpeg {

class VideoTrackEncoder {
public:
    // Opens the encoder and adds its stream to the movie (before the header is written).
    VideoTrackEncoder(AVFormatContext* movie, const MovieVideoSettings& settings);

    // Encodes the next frame (stamping its presentation time), writing the packets that are ready.
    void encode(AVFrame* frame);
    // Drains the encoder into the movie.
    void flush();

    std::int64_t framesEncoded() const { return m_frames; }
    // The presentation end of the frames encoded so far, in ticks.
    std::int64_t endTicks() const { return m_frames * m_settings.frameDuration; }

    // The encoder's own threads: one and a half per processor the process may run on
    // (usableProcessorCount), as x264 chooses for itself. Frame threads wait for the rows of the frames
    // they refer to, so fewer leave processors idle: on 8 processors (6-photo job) 12 threads against 8
    // gave 50-53 frames per second against 37-40, at 950-965 MB against 835 (about 30 MB a thread at 1080p).
    // x264's two look-ahead threads (its own choice at 12 threads) are its busiest, each about 1.7 times a
    // frame thread, but any other count of them changes the encoded stream, so x264 keeps choosing it.
    // At most MostEncoderThreads, beyond which x264 warns: at 1080p each thread past it held 20-25 MB more
    // (22 threads against 16 on 15 processors: 935 MB against 805 for x264 alone) and sped nothing up.
    static int encoderThreads();
    // The same for that many processors.
    static int encoderThreadsFor(int processors);
    static constexpr int MostEncoderThreads = 16;

private:
    AVFormatContext* m_movie;
    MovieVideoSettings m_settings;
    CodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    PacketPtr m_packet;
    std::int64_t m_frames = 0;
};

} // namespace Kinemora::Platform::FFmpeg
