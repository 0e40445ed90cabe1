#pragma once
// Colour operators applied per pixel by the graphics context (see PixelOperation.h). Each is a small immutable
// value, callable from any thread; x and y are ignored. Results are clamped to 0..255 (ChannelClamp.h).
#include "Imaging/Images/RGBA.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orbel::Imaging {

// Each channel times its factor, in float.
struct ColorMultipliedOperation {
    float m_red = 1.0f;
    float m_green = 1.0f;
    float m_blue = 1.0f;
    float m_alpha = 1.0f;

    RGBA operator()(RGBA pixel, int x, int y) const;
};

// c' = (c - 127) * contrast + 127 + brightness * 255 for red, green and blue; alpha is kept.
struct BrightnessContrastOperation {
    float m_brightness = 0.0f;
    float m_contrast = 1.0f;

    RGBA operator()(RGBA pixel, int x, int y) const;
};

// c' = (c / 255)^power * 255 for red, green and blue, in double; alpha is kept. The 256 results are
// computed once, so a frame costs a table lookup per channel.
class GammaAdjustOperation {
public:
    explicit GammaAdjustOperation(float power = 1.0f);

    RGBA operator()(RGBA pixel, int x, int y) const;

private:
    std::array<std::uint8_t, 256> m_table;
};

// Each output channel is its row dotted with (R, G, B, A) plus offsets[4]; the same offset for all four
// channels. Short rows and offsets are padded with zeros so the call never reads past them.
class ColorMatrixOperation {
public:
    ColorMatrixOperation(std::vector<float> red_row, std::vector<float> green_row, std::vector<float> blue_row,
                         std::vector<float> alpha_row, std::vector<float> offsets);
    ColorMatrixOperation(const ColorMatrixOperation& other) = default;

    RGBA operator()(RGBA pixel, int x, int y) const;

private:
    std::vector<float> m_red_row;
    std::vector<float> m_green_row;
    std::vector<float> m_blue_row;
    std::vector<float> m_alpha_row;
    std::vector<float> m_offsets;
};

} // namespace Orbel::Imaging
