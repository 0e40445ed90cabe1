#include "Platform/Media/FFmpeg/VideoTrackEncoder.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "Platform/Media/FFmpeg/EncodedPackets.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"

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

struct ColourSetup {
    AVPixelFormat format;
    AVColorSpace matrix;
    AVColorRange range;
    int scalerMatrix;
};

// BT.709 primaries and transfer everywhere; JPEG keeps the full-range BT.601 matrix JFIF defines.
ColourSetup colourSetup(MovieVideoCodec codec)
{
    switch (codec) {
    case MovieVideoCodec::PhotoJpeg:
        return {AV_PIX_FMT_YUV420P, AVCOL_SPC_BT470BG, AVCOL_RANGE_JPEG, SWS_CS_ITU601};
    case MovieVideoCodec::ProRes422:
        return {AV_PIX_FMT_YUV422P10LE, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, SWS_CS_ITU709};
    case MovieVideoCodec::H264:
        break;
    }
    return {AV_PIX_FMT_YUV420P, AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, SWS_CS_ITU709};
}

void tagColours(AVCodecContext* encoder, AVFrame* frame)
{
    frame->color_primaries = encoder->color_primaries;
    frame->color_trc = encoder->color_trc;
    frame->colorspace = encoder->colorspace;
    frame->color_range = encoder->color_range;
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
    const ColourSetup colours = colourSetup(settings.codec);
    encoder->width = settings.width;
    encoder->height = settings.height;
    encoder->pix_fmt = colours.format;
    encoder->time_base = AVRational{1, settings.timescale};
    av_reduce(&encoder->framerate.num, &encoder->framerate.den, settings.timescale, settings.frameDuration, INT32_MAX);
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->colorspace = colours.matrix;
    encoder->color_range = colours.range;
    // The codecs' own threads, as many as there are processors.
    encoder->thread_count = 0;
    if (settings.codec == MovieVideoCodec::ProRes422) {
        check(av_opt_set(encoder->priv_data, "profile", "standard", 0), "choosing the ProRes profile");
    } else {
        if (settings.averageBitRate != 0)
            encoder->bit_rate = settings.averageBitRate;
        else if (settings.codec == MovieVideoCodec::PhotoJpeg) {
            encoder->flags |= AV_CODEC_FLAG_QSCALE;
            encoder->global_quality = FF_QP2LAMBDA * JpegQuality;
        }
        if (settings.maxKeyFrameInterval > 0)
            encoder->gop_size = settings.maxKeyFrameInterval;
    }
    if (movie->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(encoder, codec, nullptr), "opening the video encoder");

    m_stream = allocated(avformat_new_stream(movie, nullptr), "adding the video track");
    m_stream->time_base = encoder->time_base;
    m_stream->avg_frame_rate = encoder->framerate;
    check(avcodec_parameters_from_context(m_stream->codecpar, encoder), "describing the video track");

    m_frame.reset(allocated(av_frame_alloc(), "allocating a video frame"));
    m_frame->format = encoder->pix_fmt;
    m_frame->width = encoder->width;
    m_frame->height = encoder->height;
    check(av_frame_get_buffer(m_frame.get(), 0), "allocating a video frame");
    tagColours(encoder, m_frame.get());
    m_packet.reset(allocated(av_packet_alloc(), "allocating a packet"));
}

void VideoTrackEncoder::prepareScaler(int sourceWidth, int sourceHeight)
{
    if (m_scaler && sourceWidth == m_source_width && sourceHeight == m_source_height)
        return;
    const int width = m_settings.width;
    const int height = m_settings.height;
    int targetWidth = width;
    int targetHeight = height;
    if (sourceWidth != width || sourceHeight != height) {
        // The whole picture inside the frame, aspect kept, on even positions for the chroma planes.
        const double scale = std::min(double(width) / sourceWidth, double(height) / sourceHeight);
        targetWidth = std::clamp(int(std::lround(sourceWidth * scale)) & ~1, 2, width);
        targetHeight = std::clamp(int(std::lround(sourceHeight * scale)) & ~1, 2, height);
    }
    const ColourSetup colours = colourSetup(m_settings.codec);
    m_scaler.reset(allocated(sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_RGB32, targetWidth, targetHeight,
                                            colours.format, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr),
                             "setting up the pixel conversion"));
    const int* coefficients = sws_getCoefficients(colours.scalerMatrix);
    const int fullRange = colours.range == AVCOL_RANGE_JPEG ? 1 : 0;
    sws_setColorspaceDetails(m_scaler.get(), coefficients, 1, coefficients, fullRange, 0, 1 << 16, 1 << 16);
    m_source_width = sourceWidth;
    m_source_height = sourceHeight;
    m_target_width = targetWidth;
    m_target_height = targetHeight;
    m_target_x = ((width - targetWidth) / 2) & ~1;
    m_target_y = ((height - targetHeight) / 2) & ~1;
}

void VideoTrackEncoder::convert(const MovieFrame& picture)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || picture.bytesPerLine < picture.width * 4)
        throw Error("converting a frame", AVERROR(EINVAL));
    prepareScaler(picture.width, picture.height);
    // The encoder may still hold the last frame's buffers.
    check(av_frame_make_writable(m_frame.get()), "converting a frame");
    AVFrame* frame = m_frame.get();
    std::uint8_t* planes[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    const bool letterboxed = m_target_width != m_settings.width || m_target_height != m_settings.height;
    if (letterboxed) {
        const ptrdiff_t lineSizes[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], frame->linesize[3]};
        check(av_image_fill_black(frame->data, lineSizes, AVPixelFormat(frame->format), frame->color_range,
                                  frame->width, frame->height),
              "converting a frame");
        const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
        for (int plane = 0; plane < 3; ++plane) {
            const int shiftX = plane ? description->log2_chroma_w : 0;
            const int shiftY = plane ? description->log2_chroma_h : 0;
            planes[plane] += (m_target_y >> shiftY) * frame->linesize[plane]
                + (m_target_x >> shiftX) * description->comp[plane].step;
        }
    }
    const std::uint8_t* source[4] = {picture.pixels, nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {picture.bytesPerLine, 0, 0, 0};
    sws_scale(m_scaler.get(), source, sourceStrides, 0, picture.height, planes, frame->linesize);
}

void VideoTrackEncoder::encode(const MovieFrame& picture)
{
    convert(picture);
    m_frame->pts = m_frames * m_settings.frameDuration;
    check(avcodec_send_frame(m_encoder.get(), m_frame.get()), "encoding a frame");
    ++m_frames;
    writeEncodedPackets(m_encoder.get(), m_movie, m_stream, m_packet.get(), m_settings.frameDuration);
}

void VideoTrackEncoder::flush()
{
    check(avcodec_send_frame(m_encoder.get(), nullptr), "finishing the video");
    writeEncodedPackets(m_encoder.get(), m_movie, m_stream, m_packet.get(), m_settings.frameDuration);
}

} // namespace Kinemora::Platform::FFmpeg
