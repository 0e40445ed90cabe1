/*
 * Computes the new colour of one pixel at a time for four colour operators. Each unpacks the
 * 0xAARRGGBB value, does its arithmetic per channel, clamps and packs the result again. The gamma
 * operator clamps while building its table, so its per-pixel call only looks values up. The matrix
 * operator pads its rows in the constructor, which lets the call index them unchecked.
 */
#include "Imaging/Images/PixelOperations.h"

#include "Imaging/Images/ChannelClamp.h"

#include <cmath>
#include <utility>

namespace Orbel::Imaging {

RGBA ColorMultipliedOperation::operator()(RGBA pixel, int, int) const
{
    return makeRGBA(clampChannel(alphaOf(pixel) * m_alpha), clampChannel(redOf(pixel) * m_red),
                    clampChannel(greenOf(pixel) * m_green), clampChannel(blueOf(pixel) * m_blue));
}

RGBA BrightnessContrastOperation::operator()(RGBA pixel, int, int) const
{
    // 127 is the fixed point of the contrast: 200 at contrast 2 and brightness 0 gives 73 * 2 +
    // 127 = 273, clamped to 255.
    const auto adjust = [this](int c) { return clampChannel((c - 127) * m_contrast + 127 + m_brightness * 255); };
    return makeRGBA(alphaOf(pixel), adjust(redOf(pixel)), adjust(greenOf(pixel)), adjust(blueOf(pixel)));
}

GammaAdjustOperation::GammaAdjustOperation(float power)
{
    for (int c = 0; c < 256; ++c) {
        const float x = static_cast<float>(c / 255.0);
        m_table[c] = static_cast<std::uint8_t>(
            clampChannel(std::pow(static_cast<double>(x), static_cast<double>(power)) * 255.0));
    }
}

RGBA GammaAdjustOperation::operator()(RGBA pixel, int, int) const
{
    return makeRGBA(alphaOf(pixel), m_table[redOf(pixel)], m_table[greenOf(pixel)], m_table[blueOf(pixel)]);
}

namespace {

std::vector<float> paddedTo(std::vector<float> values, std::size_t size)
{
    // Only grows the list; entries past the size are kept but not read.
    if (values.size() < size)
        values.resize(size, 0.0f);
    return values;
}

} // namespace

ColorMatrixOperation::ColorMatrixOperation(std::vector<float> red_row, std::vector<float> green_row,
                                           std::vector<float> blue_row, std::vector<float> alpha_row,
                                           std::vector<float> offsets)
    : m_red_row(paddedTo(std::move(red_row), 4))
    , m_green_row(paddedTo(std::move(green_row), 4))
    , m_blue_row(paddedTo(std::move(blue_row), 4))
    , m_alpha_row(paddedTo(std::move(alpha_row), 4))
    , m_offsets(paddedTo(std::move(offsets), 5))
{
}

RGBA ColorMatrixOperation::operator()(RGBA pixel, int, int) const
{
    const int r = redOf(pixel);
    const int g = greenOf(pixel);
    const int b = blueOf(pixel);
    const int a = alphaOf(pixel);
    // Added in channel units, not as a fraction: 25.5 shifts a channel by a tenth of its range.
    const float offset = m_offsets[4];
    const auto apply = [&](const std::vector<float>& row) {
        return clampChannel(((row[0] * r + row[1] * g) + row[2] * b) + row[3] * a + offset);
    };
    return makeRGBA(apply(m_alpha_row), apply(m_red_row), apply(m_green_row), apply(m_blue_row));
}

} // namespace Orbel::Imaging
