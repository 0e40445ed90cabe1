#include "Transitions/ColumnsAndRows/ColumnBaseTransition.h"

#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ColumnsAndRows/StripOrders.h"

namespace Orbel::Transitions {

using geometry::Rectangle;

namespace {
constexpr int Columns = 12;
} // namespace

ColumnBaseTransition::ColumnBaseTransition(const wchar_t* name)
    : GridBaseTransition(name)
    , m_orders(stripOrders(Columns, false))
{
}

std::vector<Rectangle> ColumnBaseTransition::cells(const geometry::Size& size, int order) const
{
    std::vector<Rectangle> result;
    if (order < 1 || order > 3)
        return result;
    const std::vector<Strip> strips = widenedStrips(size.width, Columns);
    for (const int index : m_orders[static_cast<std::size_t>(order - 1)]) {
        const Strip& strip = strips[static_cast<std::size_t>(index)];
        result.emplace_back(strip.start, 0.0f, strip.extent, size.height);
    }
    return result;
}

boost::shared_ptr<Imaging::ImageModel> ColumnBaseTransition::imageModelWithProperties3(
    boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to, float progress,
    const Foundation::Properties& properties, const Foundation::String& stripTransition)
{
    const geometry::Size size = outputSizeInput(properties);
    const int order = ORBEL_INT_INPUT(properties, L"inputColumnOrder");
    return imageModelWithProperties2(from, to, progress, properties, stripTransition, cells(size, order));
}

} // namespace Orbel::Transitions
