/*
 * Supplies arithmetic for 3-D scenes: a camera projection, a frame cut into strips with
 * whole-number edges, and the roles of two pictures in a turn.
 */
#include "Transitions/Scenes/SceneConventions.h"

#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Transitions::Scene {

geometry::AffineTransform projection(double farPlane)
{
    geometry::AffineTransform projection;
    projection.frustum(-1, 1, -1, 1, 3, farPlane);
    return projection;
}

std::vector<geometry::Rectangle> roundedStrips(const geometry::Size& frame, unsigned int count, bool vertical)
{
    const float length = vertical ? frame.width : frame.height;
    // Both edges of a strip come from this function, so neighbours share one boundary: a length of
    // 10 in 4 strips gives edges 0, 3, 5, 8, 10 and extents 3, 2, 3, 2.
    const auto rounded = [&](unsigned int i) {
        const float start = float(i) * length / float(count);
        return float(static_cast<long long>(double(start) + 0.5));
    };
    std::vector<geometry::Rectangle> strips;
    strips.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        const float start = rounded(i);
        const float extent = rounded(i + 1) - start;
        strips.push_back(vertical ? geometry::Rectangle(start, 0, extent, frame.height)
                                  : geometry::Rectangle(0, start, frame.width, extent));
    }
    return strips;
}

TurnOver turnOver(unsigned int sideDirection, const boost::shared_ptr<Imaging::ImageModel>& from,
                  const boost::shared_ptr<Imaging::ImageModel>& to, float progress)
{
    // Direction 4 at progress 0.25 gives the incoming picture as first, t = 0.75 and the axis (1,
    // 0).
    const bool reversed = sideDirection != 2 && sideDirection != 3;
    const bool vertical = sideDirection == 3 || sideDirection == 4;
    return {reversed ? to : from, reversed ? from : to, reversed ? 1 - progress : progress, vertical,
            vertical ? 1.0 : 0.0, vertical ? 0.0 : -1.0};
}

} // namespace Orbel::Transitions::Scene
