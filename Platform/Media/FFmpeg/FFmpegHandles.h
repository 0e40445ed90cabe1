#pragma once
// Owners for FFmpeg's handles, each freed by the call FFmpeg pairs with its allocation. Private to
// Platform/Media: include only from its .cpp files, never from a public header.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Kinemora::Platform::FFmpeg {

struct InputFormatClose {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
// Closes the file the context opened (unless its format needs none) and frees the context. A writer
// closes its file itself first to see the error; this is the path for failures.
struct OutputFormatFree {
    void operator()(AVFormatContext* context) const
    {
        if (context->oformat && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
// For an output whose I/O context belongs to someone else: the context is left alone.
struct OutputFormatWithOwnIOFree {
    void operator()(AVFormatContext* context) const
    {
        context->pb = nullptr;
        avformat_free_context(context);
    }
};
struct CodecContextFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct ScalerFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct AudioFifoFree {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};

// From avformat_open_input.
using InputFormatPtr = std::unique_ptr<AVFormatContext, InputFormatClose>;
// From avformat_alloc_output_context2.
using OutputFormatPtr = std::unique_ptr<AVFormatContext, OutputFormatFree>;
// From avformat_alloc_output_context2, writing through an I/O context of ours.
using OutputFormatWithOwnIOPtr = std::unique_ptr<AVFormatContext, OutputFormatWithOwnIOFree>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFree>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFree>;
using AudioFifoPtr = std::unique_ptr<AVAudioFifo, AudioFifoFree>;

// A channel layout that starts empty and frees its custom map when it goes. FFmpeg's copy and default
// calls first free what their destination holds, so a layout on the stack must never start as garbage.
class ChannelLayout {
public:
    ChannelLayout() = default;
    ~ChannelLayout() { av_channel_layout_uninit(&m_layout); }
    ChannelLayout(const ChannelLayout&) = delete;
    ChannelLayout& operator=(const ChannelLayout&) = delete;

    AVChannelLayout* get() { return &m_layout; }
    const AVChannelLayout* get() const { return &m_layout; }
    const AVChannelLayout* operator->() const { return &m_layout; }

private:
    AVChannelLayout m_layout{};
};

} // namespace Kinemora::Platform::FFmpeg
