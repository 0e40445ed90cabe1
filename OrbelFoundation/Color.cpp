/*
 * Stores a colour as a QColor and presents its channels as floats from 0 to 1. Floats are rounded
 * to 0 to 255 on the way in and divided by 255 on the way out, so comparing, printing and
 * archiving see the rounded values. Archiving writes the four components under one child node, and
 * reading passes them through the same rounding constructor.
 */
#include "OrbelFoundation/Color.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"
#include "OrbelFoundation/UnarchiverNode.h"

#include <QColor>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Orbel::Graphics {

// Copied colours share this block through the implicit copy, which works because it is not written
// to once a colour holds it. A method that changed it in place would alter the copies too.
struct Color::PrivateData {
    QColor color;
};

namespace {

// A component outside 0 to 1 would make the Qt colour invalid, which draws and archives as black.
int channelOf(float component)
{
    // NaN has to be caught first: clamp would pass it through, and converting NaN to int is
    // undefined.
    const float clamped = std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
    // Adding a half rounds to the nearest step: 0.5 gives 127.5, stored as 128 and read back as
    // about 0.502.
    return static_cast<int>(clamped * 255 + 0.5f);
}

boost::shared_ptr<Color::PrivateData> dataOf(const QColor& color)
{
    auto data = boost::make_shared<Color::PrivateData>();
    data->color = color;
    return data;
}

} // namespace

Color::Color()
    : m_data(dataOf(QColor(255, 255, 255, 0)))
{
}

Color::Color(float red, float green, float blue, float alpha)
    : m_data(dataOf(QColor(channelOf(red), channelOf(green), channelOf(blue), channelOf(alpha))))
{
}

// Truncates where the float constructor rounds: alpha 255 with factor 0.5 becomes 127, not 128. A
// factor above 1 can raise alpha up to 255, so 200 doubled stops there.
Color::Color(const Color& color, float factor)
{
    QColor scaled = color.m_data->color;
    const float alpha = static_cast<float>(scaled.alpha()) * factor;
    // An alpha of 0 times an infinite factor is NaN, which becomes 0 here.
    scaled.setAlpha(std::isnan(alpha) ? 0 : static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)));
    m_data = dataOf(scaled);
}

// Copies the colour into a new block, so a caller that keeps the pointer cannot change this object
// through it. The pointer must not be null.
Color::Color(const boost::shared_ptr<PrivateData>& data)
    : m_data(dataOf(data->color))
{
}

float Color::redComponent() const
{
    return static_cast<float>(m_data->color.red() / 255.0);
}

float Color::greenComponent() const
{
    return static_cast<float>(m_data->color.green() / 255.0);
}

float Color::blueComponent() const
{
    return static_cast<float>(m_data->color.blue() / 255.0);
}

float Color::alphaComponent() const
{
    return static_cast<float>(m_data->color.alpha() / 255.0);
}

Color Color::red()
{
    return Color(1, 0, 0, 1);
}
Color Color::green()
{
    return Color(0, 1, 0, 1);
}
Color Color::blue()
{
    return Color(0, 0, 1, 1);
}
Color Color::cyan()
{
    return Color(0, 1, 1, 1);
}
Color Color::magenta()
{
    return Color(1, 0, 1, 1);
}
Color Color::yellow()
{
    return Color(1, 1, 0, 1);
}
Color Color::purple()
{
    return Color(0.5f, 0, 0.5f, 1);
}
Color Color::brown()
{
    // Written as channel values over 255 so that they come back as exactly 150 and 75.
    return Color(150.0f / 255, 75.0f / 255, 0, 1);
}
Color Color::orange()
{
    return Color(1, 0.5f, 0, 1);
}
Color Color::lightGray()
{
    return Color(0.75f, 0.75f, 0.75f, 1);
}
Color Color::gray()
{
    return Color(0.5f, 0.5f, 0.5f, 1);
}
Color Color::darkGray()
{
    return Color(0.25f, 0.25f, 0.25f, 1);
}
// The level is clamped like other components; 0.5 gives the same colour as the version without an
// argument.
Color Color::gray(float level)
{
    return Color(level, level, level, 1);
}
Color Color::white()
{
    return Color(1, 1, 1, 1);
}
Color Color::black()
{
    return Color(0, 0, 0, 1);
}
Color Color::transparentWhite()
{
    return Color(1, 1, 1, 0);
}

// Takes the QColor as it is, without the clamping and rounding applied to floats.
Color makeColor(const QColor& color)
{
    auto data = boost::make_shared<Color::PrivateData>();
    data->color = color;
    return Color(data);
}

QColor getQColor(const Color& color)
{
    return color.m_data->color;
}

// Compares the stored Qt colours, so floats that round to the same channel are equal: 0.5 and
// 0.501 both become 128.
bool operator==(const Color& a, const Color& b)
{
    return getQColor(a) == getQColor(b);
}

bool operator!=(const Color& a, const Color& b)
{
    return !(a == b);
}

// Prints the rounded components, so a red given as 0.5 appears as 0.501961 at default stream
// precision.
std::ostream& operator<<(std::ostream& stream, const Color& color)
{
    return stream << "rgb(" << color.redComponent() << "," << color.greenComponent() << "," << color.blueComponent()
                  << "," << color.alphaComponent() << ")";
}

} // namespace Orbel::Graphics

namespace Orbel::Foundation {

namespace Names = GraphicsArchiveNames;

template <>
void archive<Graphics::Color>(const boost::shared_ptr<ArchiverNode>& node, const Graphics::Color& value)
{
    node->attributes[Names::Type] = Names::ColorType;
    const auto components = boost::make_shared<ArchiverNode>(Names::RgbComponents);
    // The node is shared, so the values added after this line still end up under the parent.
    node->children.push_back(components);
    components->addChildValue<float>(Names::Red, value.redComponent());
    components->addChildValue<float>(Names::Green, value.greenComponent());
    components->addChildValue<float>(Names::Blue, value.blueComponent());
    components->addChildValue<float>(Names::Alpha, value.alphaComponent());
}

template <>
Graphics::Color unarchive<Graphics::Color>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const auto components = node->child(Names::RgbComponents);
    if (!components)
        return Graphics::Color::white();
    const float red = components->childValue<float>(Names::Red);
    const float green = components->childValue<float>(Names::Green);
    const float blue = components->childValue<float>(Names::Blue);
    const float alpha = components->childValue<float>(Names::Alpha);
    // Rounding restores the channel that was archived: 128 is written as about 0.50196 and becomes
    // 128 again. Values outside the range are clamped.
    return Graphics::Color(red, green, blue, alpha);
}

} // namespace Orbel::Foundation
