#pragma once
// Finds the decoded frame of a video stream displayed at a time: decodes on from the last frame while
// requests move forward within reach, and seeks back to a key frame otherwise. Private to
// Platform/Media. Thread contract: one thread at a time.
#include <cstdint>
#include <string>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"

namespace Kinemora::Platform::FFmpeg {

class VideoStreamDecoder {
public:
    // Opens the file's stream `index`; `origin` is the stream time (seconds) of time 0 and `end` the time
    // the stream's last frame ends. Throws Error.
    VideoStreamDecoder(const std::string& path, int index, double origin, double end);

    // The frame displayed at `seconds` (its start within half a millisecond counts); null before 0, at or
    // past the end, or when nothing can be decoded. Valid until the next call.
    const AVFrame* frameAt(double seconds);

    std::int64_t framesDecoded() const { return m_decoded; }
    // False once the stream's last frame is in hand (decoded ahead, or shown): the codec is closed until a
    // request before the frames in hand opens it again, so a clip played to its end holds no decoder for
    // the rest of a movie, also where every other frame is drawn on another thread.
    bool decoderOpen() const { return m_decoder != nullptr; }
    // Lets go of the codec and the frames in hand; the next request seeks and decodes the same frames again.
    void release();

    // The codec's own threads: one per processor the process may run on, at most MostDecoderThreads. Each
    // frame thread holds a copy of the decoder's state and the frames it decodes (at 1080p H.264 about 4 MB
    // a thread), every copy of a movie has its own decoder, and frames are decoded one at a time as they
    // are drawn: past a frame or two decoded ahead of the drawing, more threads only cost memory.
    static int decoderThreads();
    // The same for that many processors.
    static int decoderThreadsFor(int processors);
    static constexpr int MostDecoderThreads = 4;

private:
    double timeOf(const AVFrame* frame) const;
    std::int64_t ticksAt(double seconds) const;
    bool decodeNext(AVFrame* frame);
    // Moves `current` to the last frame starting by `seconds`, keeping the first later one as `next`.
    void advanceTo(double seconds);
    void seekBefore(double seconds);
    bool worthSeeking(double seconds) const;
    bool settledAt(double seconds) const;
    // Whether the frame ends where the stream does, so that none follows it.
    bool endsTheStream(const AVFrame* frame) const;

    InputFormatPtr m_format;
    const std::string m_path;
    AVStream* m_stream = nullptr;
    CodecContextPtr m_decoder;
    PacketPtr m_packet;
    FramePtr m_current;
    FramePtr m_next;
    bool m_has_current = false;
    bool m_has_next = false;
    bool m_draining = false;
    bool m_at_end = false;
    double m_origin;
    double m_end;
    std::int64_t m_decoded = 0;
};

} // namespace Kinemora::Platform::FFmpeg
