#include "Imaging/Images/MonochromeOperation.h"

#include "Imaging/Images/ChannelClamp.h"

namespace Orbel::Imaging {

MonochromeOperation::MonochromeOperation(const Graphics::Color& color, float amount)
    : m_color(color)
    , m_amount(amount)
    , m_tint{color.redComponent(), color.greenComponent(), color.blueComponent()}
{
}

RGBA MonochromeOperation::operator()(RGBA pixel, int, int) const
{
    const int channels[3] = {redOf(pixel), greenOf(pixel), blueOf(pixel)};
    const float luminance =
        static_cast<float>((0.2125 * channels[0] + 0.7154 * channels[1] + 0.0721 * channels[2]) * (1.0 / 255));
    // The overlay and the mix are evaluated in double on the float luminance and components: exact enough
    // that a white tint screens every pixel above half luminance to 255.
    const double l = luminance;
    int result[3];
    for (int i = 0; i < 3; ++i) {
        const double t = m_tint[i];
        const double overlay = l <= 0.5 ? 255.0 * t * 2.0 * l : 255.0 * (2.0 * l + 2.0 * t - 2.0 * l * t - 1.0);
        result[i] = clampChannel(channels[i] * (1.0 - m_amount) + m_amount * overlay);
    }
    return makeRGBA(alphaOf(pixel), result[0], result[1], result[2]);
}

} // namespace Orbel::Imaging
