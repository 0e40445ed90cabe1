/*
 * Turns a frame into packed BGRA through swscale without changing its size. The scaler is kept
 * between calls and rebuilt when the size or pixel format changes, while the colour matrix and
 * range are set on it separately, and only when they differ from the last ones. Frames of one
 * stream therefore pay for the setup once.
 */
#include "Platform/Media/FFmpeg/ArgbFrameConverter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

// Pictures of this many lines or more are HD: BT.709 when the file does not say.
constexpr int HighDefinitionLines = 720;

int scalerMatrix(const AVFrame* frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return SWS_CS_ITU601;
    case AVCOL_SPC_FCC:
        return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M:
        return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        break;
    }
    // With no usable matrix in the frame the height decides: 1280x720 is read as BT.709, 720x576
    // as BT.601.
    return frame->height >= HighDefinitionLines ? SWS_CS_ITU709 : SWS_CS_ITU601;
}

// The JPEG formats are their plain counterparts at full range: the scaler is told the range instead.
AVPixelFormat withoutJpegRange(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

bool isFullRange(const AVFrame* frame)
{
    // A range stated by the frame wins; the JPEG formats imply full range only when it is
    // unspecified.
    if (frame->color_range != AVCOL_RANGE_UNSPECIFIED)
        return frame->color_range == AVCOL_RANGE_JPEG;
    const auto format = static_cast<AVPixelFormat>(frame->format);
    return withoutJpegRange(format) != format;
}

} // namespace

void ArgbFrameConverter::convert(const AVFrame* frame, std::uint8_t* pixels, int bytesPerLine)
{
    const AVPixelFormat format = withoutJpegRange(static_cast<AVPixelFormat>(frame->format));
    const int matrix = scalerMatrix(frame);
    // This looks at the frame's own format, since the local one has already lost its JPEG mark.
    const int fullRange = isFullRange(frame) ? 1 : 0;
    if (!m_scaler || frame->width != m_width || frame->height != m_height || format != m_format) {
        m_scaler.reset(allocated(sws_getContext(frame->width, frame->height, format, frame->width, frame->height,
                                                AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr),
                                 "setting up the pixel conversion"));
        m_width = frame->width;
        m_height = frame->height;
        m_format = format;
        // A new scaler knows nothing of the earlier colour settings, so -1, which matches no real
        // value, forces them to be set again below.
        m_matrix = m_full_range = -1;
    }
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    // RGB sources have no YUV matrix to apply, so they skip this step.
    if (description && !(description->flags & AV_PIX_FMT_FLAG_RGB)
        && (matrix != m_matrix || fullRange != m_full_range)) {
        // The output is full range. Brightness 0 and 1 << 16, which is 1.0 in 16.16 fixed point,
        // for contrast and saturation leave the picture unadjusted.
        sws_setColorspaceDetails(m_scaler.get(), sws_getCoefficients(matrix), fullRange,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        m_matrix = matrix;
        m_full_range = fullRange;
    }
    std::uint8_t* const target[4] = {pixels, nullptr, nullptr, nullptr};
    const int targetStrides[4] = {bytesPerLine, 0, 0, 0};
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, target, targetStrides);
}

} // namespace Kinemora::Platform::FFmpeg
