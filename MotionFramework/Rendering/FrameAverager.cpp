/*
 * Adds frames into four running sums per pixel and divides them at the end. Both passes walk the
 * sums in the same row and pixel order. Colours are divided by the summed alpha, alpha by the
 * number of frames, which turns the result back into unpremultiplied ARGB.
 */
#include "MotionFramework/Rendering/FrameAverager.h"

#include "Imaging/Images/Image.h"
#include "OrbelFoundation/Exception.h"

#include <QImage>

#include <algorithm>

namespace Orbel::MotionFramework {

// Widened before multiplying, so that a large frame does not overflow int.
FrameAverager::FrameAverager(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_sums(std::size_t(width) * std::size_t(height) * 4, 0u)
{
}

void FrameAverager::add(const boost::shared_ptr<Imaging::Image>& frame)
{
    const QImage& image = Imaging::getQImage(frame);
    DoThrowCheck(image.width() == m_width && image.height() == m_height && image.format() == QImage::Format_ARGB32);
    // The sums of colour times alpha stay within 32 bits.
    DoThrowCheck(m_count < 65536);
    std::uint32_t* sum = m_sums.data();
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < m_width; ++x, sum += 4) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            sum[0] += alpha;
            // A term is at most 255 * 255 = 65025, and 65536 of them make 4261478400, just below 2
            // to the 32nd.
            sum[1] += ((pixel >> 16) & 0xffu) * alpha;
            sum[2] += ((pixel >> 8) & 0xffu) * alpha;
            sum[3] += (pixel & 0xffu) * alpha;
        }
    }
    ++m_count;
}

boost::shared_ptr<Imaging::Image> FrameAverager::average() const
{
    QImage result(m_width, m_height, QImage::Format_ARGB32);
    if (result.isNull() || m_count == 0)
        return Imaging::makeImage(result);
    const std::uint32_t* sum = m_sums.data();
    for (int y = 0; y < m_height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        for (int x = 0; x < m_width; ++x, sum += 4) {
            const std::uint32_t coverage = sum[0];
            // Without any coverage there is no colour to recover, and the reciprocal would divide
            // by zero.
            if (coverage == 0) {
                row[x] = 0;
                continue;
            }
            // Half the count is added to round. One opaque red and one transparent frame give (255
            // + 1) / 2 = 128, while red stays 65025 / 255 = 255.
            const std::uint32_t alpha = (coverage + m_count / 2) / m_count;
            // One reciprocal instead of three divisions per pixel.
            const float scale = 1.0f / float(coverage);
            const auto channel = [scale](std::uint32_t value) {
                // The cap keeps a float rounding error from spilling into the neighbouring
                // channel's bits.
                return std::min(255u, std::uint32_t(float(value) * scale + 0.5f));
            };
            const std::uint32_t red = channel(sum[1]);
            const std::uint32_t green = channel(sum[2]);
            const std::uint32_t blue = channel(sum[3]);
            row[x] = (alpha << 24) | (red << 16) | (green << 8) | blue;
        }
    }
    return Imaging::makeImage(result);
}

} // namespace Orbel::MotionFramework
