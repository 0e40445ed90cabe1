// Snapping objects onto guides: the first match per axis in a fixed order, not the nearest.
#include "Kinemora/Preview/SnapBehavior.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

SnapGuide::~SnapGuide() = default;

// The base class answers with empty lists, which make snapAxis loop zero times. A guide therefore
// overrides only the axes on which it has something to snap to.
SnapValues SnapGuide::horizontalPositions() const
{
    return {};
}

SnapValues SnapGuide::verticalPositions() const
{
    return {};
}

SnapValues SnapGuide::horizontalCenters() const
{
    return {};
}

SnapValues SnapGuide::verticalCenters() const
{
    return {};
}

SnapGuideHorizontal::SnapGuideHorizontal(float y)
    : m_y(y)
{
}

SnapValues SnapGuideHorizontal::verticalPositions() const
{
    return {m_y};
}

// The row's y serves as edge and as centre, so either an object's edge or the middle of the
// objects can land on it.
SnapValues SnapGuideHorizontal::verticalCenters() const
{
    return verticalPositions();
}

SnapGuideVertical::SnapGuideVertical(float x)
    : m_x(x)
{
}

SnapValues SnapGuideVertical::horizontalPositions() const
{
    return {m_x};
}

SnapValues SnapGuideVertical::horizontalCenters() const
{
    return horizontalPositions();
}

SnapGuideRectangle::SnapGuideRectangle(const Rectangle& rectangle)
    : m_rectangle(rectangle)
{
}

SnapValues SnapGuideRectangle::horizontalPositions() const
{
    return {m_rectangle.origin.x(), m_rectangle.origin.x() + m_rectangle.size.width};
}

SnapValues SnapGuideRectangle::verticalPositions() const
{
    return {m_rectangle.origin.y(), m_rectangle.origin.y() + m_rectangle.size.height};
}

SnapValues SnapGuideRectangle::horizontalCenters() const
{
    // Left edge and right edge added, then halved: x 10 and width 100 give 120 * 0.5 = 60.
    // SnappableRectangleObject uses the same formula, so equal rectangles have equal centres.
    return {(m_rectangle.size.width + m_rectangle.origin.x() + m_rectangle.origin.x()) * 0.5f};
}

SnapValues SnapGuideRectangle::verticalCenters() const
{
    return {(m_rectangle.size.height + m_rectangle.origin.y() + m_rectangle.origin.y()) * 0.5f};
}

SnappableRectangleObject::SnappableRectangleObject(const Rectangle& rectangle)
    : m_rectangle(rectangle)
{
}

SnappableRectangleObject::~SnappableRectangleObject() = default;

SnapValues SnappableRectangleObject::horizontalPositions() const
{
    return {m_rectangle.origin.x(), m_rectangle.origin.x() + m_rectangle.size.width};
}

SnapValues SnappableRectangleObject::verticalPositions() const
{
    return {m_rectangle.origin.y(), m_rectangle.origin.y() + m_rectangle.size.height};
}

float SnappableRectangleObject::horizontalCenter() const
{
    return (m_rectangle.size.width + m_rectangle.origin.x() + m_rectangle.origin.x()) * 0.5f;
}

float SnappableRectangleObject::verticalCenter() const
{
    return (m_rectangle.size.height + m_rectangle.origin.y() + m_rectangle.origin.y()) * 0.5f;
}

void SnapBehavior::addGuideAtRow(float y)
{
    m_guides.push_back(std::make_shared<SnapGuideHorizontal>(y));
}

void SnapBehavior::addGuideAtColumn(float x)
{
    m_guides.push_back(std::make_shared<SnapGuideVertical>(x));
}

void SnapBehavior::addRectangleGuide(const Rectangle& rectangle)
{
    m_guides.push_back(std::make_shared<SnapGuideRectangle>(rectangle));
}

namespace {

// Every guide value against every object value, guide values outside; the first pair within the
// threshold sets the axis.
void snapAxis(const SnapValues& guideValues, const SnapValues& objectValues, bool& snapped, float& offset)
{
    // The snapped flag outlives the call: once it is set, later calls for that axis change
    // nothing. With guide value 100 and object values 103 and 98 the offset is -3, although 98 is
    // nearer.
    for (const float g : guideValues) {
        for (const float p : objectValues) {
            if (!snapped && std::fabs(g - p) < SnapBehavior::Threshold) {
                offset = g - p;
                snapped = true;
            }
        }
    }
}

} // namespace

// Works out one shared offset, so the objects keep their places relative to one another. The two
// axes are decided separately and may follow different guides or objects.
Point SnapBehavior::snapObjects(const std::vector<std::shared_ptr<SnappableObject>>& objects) const
{
    if (objects.empty())
        return Point(0.0f, 0.0f);
    // The maxima start at -FLT_MAX because centres may be negative; FLT_MIN is the smallest
    // positive normal float and would be wrong here.
    float minX = FLT_MAX, maxX = -FLT_MAX, minY = FLT_MAX, maxY = -FLT_MAX;
    for (const auto& object : objects) {
        minX = std::min(minX, object->horizontalCenter());
        maxX = std::max(maxX, object->horizontalCenter());
        minY = std::min(minY, object->verticalCenter());
        maxY = std::max(maxY, object->verticalCenter());
    }
    // Centres snap only when the objects' centres lie close together; then their middle is aligned.
    const bool centresX = maxX - minX < Threshold;
    // Centres at 50 and 53 are 3 apart, so their middle 51.5 may snap; at 50 and 54 the spread is
    // exactly 4 and centres are ignored. A single object has spread 0 and so qualifies.
    const bool centresY = maxY - minY < Threshold;
    const SnapValues midX{(minX + maxX) * 0.5f};
    const SnapValues midY{(minY + maxY) * 0.5f};

    float offsetX = 0.0f, offsetY = 0.0f;
    bool snappedX = false, snappedY = false;
    // The loop order is the priority. All guides are tried for the first object, centres included,
    // before the second object's edges are looked at.
    for (const auto& object : objects) {
        const SnapValues objectX = object->horizontalPositions();
        const SnapValues objectY = object->verticalPositions();
        for (const auto& guide : m_guides) {
            // Edges beat centres only within one guide. Take an object from 103 to 153, a
            // rectangle guide from 0 to 250 and then a column at 102: no edge of the rectangle is
            // near, but its centre 125 matches 128 and gives -3, so the column, only 1 away, comes
            // too late.
            snapAxis(guide->horizontalPositions(), objectX, snappedX, offsetX);
            snapAxis(guide->verticalPositions(), objectY, snappedY, offsetY);
            if (centresX)
                snapAxis(guide->horizontalCenters(), midX, snappedX, offsetX);
            if (centresY)
                snapAxis(guide->verticalCenters(), midY, snappedY, offsetY);
        }
    }
    return Point(offsetX, offsetY);
}
