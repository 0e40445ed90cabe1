#pragma once
// Tints a pixel by its luminance with an overlay of the colour (multiply below half luminance, screen above),
// then mixes the tint with the unchanged pixel by the amount. Alpha is kept. Results are clamped to 0..255,
// so an amount outside 0..1 from a document saturates instead of wrapping. Immutable; any thread.
#include "Imaging/Images/RGBA.h"
#include "OrbelFoundation/Color.h"

namespace Orbel::Imaging {

class MonochromeOperation {
public:
    MonochromeOperation(const Graphics::Color& color, float amount);

    RGBA operator()(RGBA pixel, int x, int y) const;
    // The same pixels as operator() over a row, four at a time where the processor has AVX2.
    void applyToRow(RGBA* row, int count) const;

private:
    Graphics::Color m_color;
    float m_amount;
    // The colour's red, green and blue components, read once rather than per pixel.
    float m_tint[3];
};

} // namespace Orbel::Imaging
