/*
 * Turns packed 32-bit RGB pictures into the pixel format and colour tags the chosen codec needs.
 * An H.264 picture already at the movie's size may take a direct conversion; others go through a
 * swscale context that is rebuilt when the source size changes. A picture of another shape is
 * scaled to fit and centred on black. The scaler and target position are kept between calls, so
 * each converter serves one thread at a time.
 */
#include "Platform/Media/FFmpeg/VideoFrameConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

// BT.709 primaries and transfer everywhere; JPEG keeps the full-range BT.601 matrix JFIF defines, which
// FFmpeg's decoder (and every player over it) applies to a JPEG frame whatever the movie's tag says.
VideoColourSetup videoColourSetup(MovieVideoCodec codec)
{
    // ProRes gets 10-bit samples with chroma halved only across; the others get 8-bit samples with
    // chroma halved both ways. H.264 leaves the switch for the final return, which also gives any
    // other value a result.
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

void checkMovieFrame(const MovieFrame& picture)
{
    // A pixel takes four bytes, so a 1920-pixel line needs at least 7680. A longer line is
    // accepted as padding; a negative length is refused.
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || picture.bytesPerLine < picture.width * 4)
        throw Error("converting a frame", AVERROR(EINVAL));
}

// The direct path is settled here for the movie's size, and convert() still compares each picture
// with that size.
VideoFrameConverter::VideoFrameConverter(const MovieVideoSettings& settings)
    : m_settings(settings)
    , m_colours(videoColourSetup(settings.codec))
    , m_direct(settings.codec == MovieVideoCodec::H264 && Rgb32ToYuv420::converts(settings.width, settings.height))
{
}

FramePtr VideoFrameConverter::newFrame() const
{
    FramePtr frame(allocated(av_frame_alloc(), "allocating a video frame"));
    allocateBuffers(frame.get());
    return frame;
}

// Format and size must be set before FFmpeg can size the buffers. The colour tags are set here
// too, because convert() calls this after an unref that resets every field of the frame.
void VideoFrameConverter::allocateBuffers(AVFrame* frame) const
{
    frame->format = m_colours.format;
    frame->width = m_settings.width;
    frame->height = m_settings.height;
    check(av_frame_get_buffer(frame, 0), "allocating a video frame");
    frame->color_primaries = AVCOL_PRI_BT709;
    frame->color_trc = AVCOL_TRC_BT709;
    frame->colorspace = m_colours.matrix;
    frame->color_range = m_colours.range;
}

void VideoFrameConverter::prepareScaler(int sourceWidth, int sourceHeight)
{
    // The target size and offsets depend only on the source size, as the settings are fixed, so
    // the stored ones still hold.
    if (m_scaler && sourceWidth == m_source_width && sourceHeight == m_source_height)
        return;
    const int width = m_settings.width;
    const int height = m_settings.height;
    int targetWidth = width;
    int targetHeight = height;
    if (sourceWidth != width || sourceHeight != height) {
        // The whole picture inside the frame, aspect kept, on even positions for the chroma planes.
        const double scale = std::min(double(width) / sourceWidth, double(height) / sourceHeight);
        // A 1001x1000 source in a 1920x1080 movie gets scale 1.08: the width 1081.08 rounds to
        // 1081 and drops to 1080, and the height is 1080. The lower bound of 2 keeps a very thin
        // picture from vanishing.
        targetWidth = std::clamp(int(std::lround(sourceWidth * scale)) & ~1, 2, width);
        targetHeight = std::clamp(int(std::lround(sourceHeight * scale)) & ~1, 2, height);
    }
    m_scaler.reset(
        allocated(sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_RGB32, targetWidth, targetHeight,
                                 m_colours.format, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr),
                  "setting up the pixel conversion"));
    const int* coefficients = sws_getCoefficients(m_colours.scalerMatrix);
    const int fullRange = m_colours.range == AVCOL_RANGE_JPEG ? 1 : 0;
    // The source is full-range RGB, and the output is full range only for JPEG. Brightness 0 with
    // contrast and saturation at 1 << 16, which is 1.0 in fixed point, leaves the picture's levels
    // unadjusted.
    sws_setColorspaceDetails(m_scaler.get(), coefficients, 1, coefficients, fullRange, 0, 1 << 16, 1 << 16);
    m_source_width = sourceWidth;
    m_source_height = sourceHeight;
    m_target_width = targetWidth;
    m_target_height = targetHeight;
    // Centred, then moved to an even position: a 1080-wide target in 1920 starts at 420. An odd
    // start would fall between two chroma samples.
    m_target_x = ((width - targetWidth) / 2) & ~1;
    m_target_y = ((height - targetHeight) / 2) & ~1;
}

void VideoFrameConverter::convert(const MovieFrame& picture, AVFrame* frame)
{
    checkMovieFrame(picture);
    const bool direct = m_direct && picture.width == m_settings.width && picture.height == m_settings.height;
    if (!direct)
        prepareScaler(picture.width, picture.height);
    if (!av_frame_is_writable(frame)) {
        // The encoder still holds the last picture: new buffers, not a copy, since every pixel is written.
        av_frame_unref(frame);
        allocateBuffers(frame);
    }
    if (direct) {
        m_direct_conversion.convert(picture.topRow(), picture.rowStep(), picture.width, picture.height,
                                    {frame->data[0], frame->data[1], frame->data[2], frame->linesize[0],
                                     frame->linesize[1], frame->linesize[2]});
        return;
    }
    std::uint8_t* planes[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    const bool letterboxed = m_target_width != m_settings.width || m_target_height != m_settings.height;
    // The scaler writes only inside the target rectangle, and a reused frame still holds an older
    // picture, so the bars are painted each time. Black depends on the colour range.
    if (letterboxed) {
        const ptrdiff_t lineSizes[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], frame->linesize[3]};
        check(av_image_fill_black(frame->data, lineSizes, AVPixelFormat(frame->format), frame->color_range,
                                  frame->width, frame->height),
              "converting a frame");
        const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
        for (int plane = 0; plane < 3; ++plane) {
            const int shiftX = plane ? description->log2_chroma_w : 0;
            const int shiftY = plane ? description->log2_chroma_h : 0;
            // Moves each plane's start to the target's corner. With x = 420 in 10-bit 4:2:2, luma
            // moves 420 samples of 2 bytes, or 840 bytes, and chroma 210 samples, or 420 bytes.
            planes[plane] += (m_target_y >> shiftY) * frame->linesize[plane]
                + (m_target_x >> shiftX) * description->comp[plane].step;
        }
    }
    const std::uint8_t* source[4] = {picture.topRow(), nullptr, nullptr, nullptr};
    const int sourceStrides[4] = {picture.rowStep(), 0, 0, 0};
    // The whole picture goes in as one slice. The line sizes stay those of the full frame, so each
    // row lands below the last inside the bars.
    sws_scale(m_scaler.get(), source, sourceStrides, 0, picture.height, planes, frame->linesize);
}

} // namespace Kinemora::Platform::FFmpeg
