#include "Transitions/ColumnsAndRows/RowBaseTransition.h"

#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ColumnsAndRows/StripOrders.h"

namespace Orbel::Transitions {

using geometry::Rectangle;

namespace {
constexpr int Rows = 9;
} // namespace

RowBaseTransition::RowBaseTransition(const wchar_t* name)
    : GridBaseTransition(name)
    , m_orders(stripOrders(Rows, true))
{
}

std::vector<Rectangle> RowBaseTransition::cells(const geometry::Size& size, int order) const
{
    std::vector<Rectangle> result;
    if (order < 1 || order > 3)
        return result;
    const std::vector<Strip> strips = widenedStrips(size.height, Rows);
    for (const int index : m_orders[static_cast<std::size_t>(order - 1)]) {
        const Strip& strip = strips[static_cast<std::size_t>(index)];
        result.emplace_back(0.0f, strip.start, size.width, strip.extent);
    }
    return result;
}

boost::shared_ptr<Imaging::ImageModel> RowBaseTransition::imageModelWithProperties3(
    boost::shared_ptr<Imaging::ImageModel> from, boost::shared_ptr<Imaging::ImageModel> to, float progress,
    const Foundation::Properties& properties, const Foundation::String& stripTransition)
{
    const geometry::Size size = outputSizeInput(properties);
    const int order = ORBEL_INT_INPUT(properties, L"inputRowOrder");
    return imageModelWithProperties2(from, to, progress, properties, stripTransition, cells(size, order));
}

} // namespace Orbel::Transitions
