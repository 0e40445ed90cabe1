/*
 * Turns points, sizes and rectangles into archive nodes and back. Each writer tags its node with a
 * type attribute and then adds named children; the matching reader asks for the same names and
 * builds the value from them. A rectangle goes through the point and size forms as two nested
 * children, so a change to either form changes stored rectangles too.
 */
#include "OrbelFoundation/GeometryArchiving.h"

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GraphicsArchiveNames.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::Foundation {

namespace Names = GraphicsArchiveNames;

template <>
void archive<geometry::Point>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Point& value)
{
    node->attributes[Names::Type] = Names::PointType;
    node->addChildValue<float>(Names::X, value.x());
    node->addChildValue<float>(Names::Y, value.y());
}

template <>
void archive<geometry::Size>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Size& value)
{
    node->attributes[Names::Type] = Names::SizeType;
    node->addChildValue<float>(Names::Width, value.width);
    node->addChildValue<float>(Names::Height, value.height);
}

template <>
void archive<geometry::Rectangle>(const boost::shared_ptr<ArchiverNode>& node, const geometry::Rectangle& value)
{
    // Children are an origin and a size, not four numbers.
    node->attributes[Names::Type] = Names::RectangleType;
    node->addChildValue<geometry::Point>(Names::Origin, value.origin);
    node->addChildValue<geometry::Size>(Names::SizeChild, value.size);
}

template <>
geometry::Point unarchive<geometry::Point>(const boost::shared_ptr<UnarchiverNode>& node)
{
    // Named locals fix the read order, x before y; reads placed directly in the constructor call
    // could run in either order. The type attribute is not consulted here.
    const float x = node->childValue<float>(Names::X);
    const float y = node->childValue<float>(Names::Y);
    return geometry::Point(x, y);
}

template <>
geometry::Size unarchive<geometry::Size>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const float width = node->childValue<float>(Names::Width);
    const float height = node->childValue<float>(Names::Height);
    return geometry::Size(width, height);
}

template <>
geometry::Rectangle unarchive<geometry::Rectangle>(const boost::shared_ptr<UnarchiverNode>& node)
{
    const geometry::Point origin = node->childValue<geometry::Point>(Names::Origin);
    const geometry::Size size = node->childValue<geometry::Size>(Names::SizeChild);
    return geometry::Rectangle(origin, size);
}

} // namespace Orbel::Foundation
