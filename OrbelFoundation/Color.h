#pragma once
// The colour value: float components 0 to 1 over a Qt colour with 8-bit channels, so a colour made from
// floats reads back quantised to 1/255 steps. Immutable; may be read from any thread.
#include "OrbelFoundation/ArchiveValues.h"

#include <boost/shared_ptr.hpp>

#include <iosfwd>

class QColor;

namespace Orbel::Graphics {

class Color {
public:
    struct PrivateData;

    // White with alpha 0.
    Color();
    // Components outside 0 to 1 are clamped (NaN counts as 0).
    Color(float red, float green, float blue, float alpha);
    // The colour with its alpha channel multiplied by the factor (truncated, kept within 0 to 255).
    Color(const Color& color, float factor);
    explicit Color(const boost::shared_ptr<PrivateData>& data);

    float redComponent() const;
    float greenComponent() const;
    float blueComponent() const;
    float alphaComponent() const;

    static Color red();
    static Color green();
    static Color blue();
    static Color cyan();
    static Color magenta();
    static Color yellow();
    static Color purple();
    static Color brown();
    static Color orange();
    static Color lightGray();
    static Color gray();
    static Color darkGray();
    static Color gray(float level);
    static Color white();
    static Color black();
    static Color transparentWhite();

private:
    boost::shared_ptr<PrivateData> m_data;

    friend QColor getQColor(const Color& color);
};

Color makeColor(const QColor& color);
QColor getQColor(const Color& color);

bool operator==(const Color& a, const Color& b);
bool operator!=(const Color& a, const Color& b);
// rgb(red,green,blue,alpha) with float components.
std::ostream& operator<<(std::ostream& stream, const Color& color);

} // namespace Orbel::Graphics

namespace Orbel::Foundation {

// "color" with an "rgbcomponents" child holding red, green, blue and alpha as floats. An element without
// "rgbcomponents" reads as opaque white.
template <>
void archive<Graphics::Color>(const boost::shared_ptr<ArchiverNode>& node, const Graphics::Color& value);
template <>
Graphics::Color unarchive<Graphics::Color>(const boost::shared_ptr<UnarchiverNode>& node);

} // namespace Orbel::Foundation
