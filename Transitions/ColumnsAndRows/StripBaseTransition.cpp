/*
 * Turns a frame size and an order value into a list of strip rectangles and passes them to the
 * grid base, which draws the strip transition in them. The order tables are made once per object;
 * the rectangles are computed anew for each call.
 */
#include "Transitions/ColumnsAndRows/StripBaseTransition.h"

#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ColumnsAndRows/StripOrders.h"

namespace Orbel::Transitions {

using geometry::Rectangle;

StripBaseTransition::StripBaseTransition(const wchar_t* name, Axis axis, int count)
    : GridBaseTransition(name)
    , m_axis(axis)
    , m_count(count)
    , m_orders(stripOrders(count, axis == Axis::Rows))
{
}

std::vector<Rectangle> StripBaseTransition::cells(const geometry::Size& size, int order) const
{
    std::vector<Rectangle> result;
    // Must come before the table access: order 0 would wrap to a huge index, and the array does
    // not check its bounds.
    if (order < 1 || order > 3)
        return result;
    const bool columns = m_axis == Axis::Columns;
    const std::vector<Strip> strips = widenedStrips(columns ? size.width : size.height, m_count);
    // Order 2 reads table 1. The tables and the strips are built from the same count, which keeps
    // each index within the strips.
    for (const int index : m_orders[static_cast<std::size_t>(order - 1)]) {
        const Strip& strip = strips[static_cast<std::size_t>(index)];
        if (columns)
            result.emplace_back(strip.start, 0.0f, strip.extent, size.height);
        else
            result.emplace_back(0.0f, strip.start, size.width, strip.extent);
    }
    return result;
}

boost::shared_ptr<Imaging::ImageModel> StripBaseTransition::imageModelWithProperties3(
    boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to, float progress,
    const Foundation::Properties& properties, const Foundation::String& stripTransition)
{
    const geometry::Size size = outputSizeInput(properties);
    const int order = orderInput(properties);
    return imageModelWithProperties2(from, to, progress, properties, stripTransition, cells(size, order));
}

} // namespace Orbel::Transitions
