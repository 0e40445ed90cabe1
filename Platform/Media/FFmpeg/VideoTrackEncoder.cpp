/*
 * Turns converted pictures into encoded packets of one movie track, at a constant frame rate. The
 * constructor configures and opens the codec first, then copies the opened codec's parameters to a
 * new stream. After that each encode call stamps a frame from the running count, sends it and
 * passes on whatever packets are ready; flush comes last, once, to get those the codec still
 * holds. Failures surface as Error from the checks.
 */
#include "Platform/Media/FFmpeg/VideoTrackEncoder.h"

#include <algorithm>

extern "C" {
#include <libavutil/opt.h>
}

#include "Platform/Media/FFmpeg/EncodedPackets.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/VideoFrameConverter.h"
#include "Platform/Processors/UsableProcessors.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

// JPEG's own quantiser when no bit rate is set; without one FFmpeg's default rate target drives it to the
// coarsest quality.
constexpr int JpegQuality = 2;

const char* encoderName(MovieVideoCodec codec)
{
    switch (codec) {
    case MovieVideoCodec::PhotoJpeg:
        return "mjpeg";
    case MovieVideoCodec::ProRes422:
        return "prores_ks";
    case MovieVideoCodec::H264:
        break;
    }
    return "libx264";
}

} // namespace

VideoTrackEncoder::VideoTrackEncoder(AVFormatContext* movie, const MovieVideoSettings& settings)
    : m_movie(movie)
    , m_settings(settings)
{
    if (settings.width <= 0 || settings.height <= 0 || settings.timescale <= 0 || settings.frameDuration <= 0)
        throw Error("setting up the video track", AVERROR(EINVAL));
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName(settings.codec));
    if (!codec)
        throw Error(std::string("finding the encoder ") + encoderName(settings.codec), AVERROR_ENCODER_NOT_FOUND);
    m_encoder.reset(allocated(avcodec_alloc_context3(codec), "setting up the video encoder"));
    AVCodecContext* encoder = m_encoder.get();
    const VideoColourSetup colours = videoColourSetup(settings.codec);
    encoder->width = settings.width;
    encoder->height = settings.height;
    encoder->pix_fmt = colours.format;
    encoder->time_base = AVRational{1, settings.timescale};
    // Ticks per second over ticks per frame, in lowest terms: 600 and 20 give 30/1, while 30000
    // and 1001 stay as they are.
    av_reduce(&encoder->framerate.num, &encoder->framerate.den, settings.timescale, settings.frameDuration, INT32_MAX);
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->colorspace = colours.matrix;
    encoder->color_range = colours.range;
    encoder->thread_count = encoderThreads();
    if (settings.codec == MovieVideoCodec::ProRes422) {
        check(av_opt_set(encoder->priv_data, "profile", "standard", 0), "choosing the ProRes profile");
    } else {
        // A set bit rate wins over the fixed JPEG quality; H.264 without one keeps the encoder's
        // default rate control. ProRes takes neither this nor the key frame interval.
        if (settings.averageBitRate != 0)
            encoder->bit_rate = settings.averageBitRate;
        else if (settings.codec == MovieVideoCodec::PhotoJpeg) {
            encoder->flags |= AV_CODEC_FLAG_QSCALE;
            encoder->global_quality = FF_QP2LAMBDA * JpegQuality;
        }
        if (settings.maxKeyFrameInterval > 0)
            encoder->gop_size = settings.maxKeyFrameInterval;
    }
    // Must be set before the codec opens: it then puts its headers in extradata, which the
    // parameter copy below hands to the stream.
    if (movie->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(encoder, codec, nullptr), "opening the video encoder");

    m_stream = allocated(avformat_new_stream(movie, nullptr), "adding the video track");
    m_stream->time_base = encoder->time_base;
    m_stream->avg_frame_rate = encoder->framerate;
    check(avcodec_parameters_from_context(m_stream->codecpar, encoder), "describing the video track");

    m_packet.reset(allocated(av_packet_alloc(), "allocating a packet"));
}

int VideoTrackEncoder::encoderThreads()
{
    return encoderThreadsFor(usableProcessorCount());
}

int VideoTrackEncoder::encoderThreadsFor(int processors)
{
    // Integer arithmetic: 1 processor gives 1 thread, 8 give 12, and 15 give 22, cut to 16.
    return std::clamp(processors * 3 / 2, 1, MostEncoderThreads);
}

void VideoTrackEncoder::encode(AVFrame* frame)
{
    // Ticks of 1/timescale second: with a frameDuration of 20 the frames start at 0, 20, 40.
    frame->pts = m_frames * m_settings.frameDuration;
    check(avcodec_send_frame(m_encoder.get(), frame), "encoding a frame");
    // Counted only once the encoder has accepted the frame, so a throw above leaves endTicks
    // unchanged.
    ++m_frames;
    writeEncodedPackets(m_encoder.get(), m_movie, m_stream, m_packet.get(), m_settings.frameDuration);
}

void VideoTrackEncoder::flush()
{
    // A null frame starts draining; the encoder accepts no more frames afterwards.
    check(avcodec_send_frame(m_encoder.get(), nullptr), "finishing the video");
    writeEncodedPackets(m_encoder.get(), m_movie, m_stream, m_packet.get(), m_settings.frameDuration);
}

} // namespace Kinemora::Platform::FFmpeg
