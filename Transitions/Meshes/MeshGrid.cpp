/*
 * Places flat meshes in the frame and orders triangles by mean depth.
 */
#include "Transitions/Meshes/MeshGrid.h"

#include <cmath>

namespace Orbel::Transitions {

namespace {

float meanDepth(const Triangle& t)
{
    return ((t.points[0].z + t.points[1].z) + t.points[2].z) / 3;
}

} // namespace

bool TriangleLess::operator()(const Triangle& a, const Triangle& b) const
{
    const float da = meanDepth(a);
    const float db = meanDepth(b);
    // NaN compares false with everything, so a plain da < db would make such a triangle equivalent
    // to all others and break the strict weak ordering that sorting requires.
    if (std::isnan(da))
        return false;
    return std::isnan(db) || da < db;
}

geometry::AffineTransform flatMeshModelView()
{
    geometry::AffineTransform modelView;
    modelView.scale(4.0 / 3.0, 4.0 / 3.0, 1);
    modelView.translate(0, 0, -4);
    return modelView;
}

MeshVertex PointTo3D(float px, float py)
{
    return {float(2.0 * px - 1), float(2.0 * py - 1), 0};
}

} // namespace Orbel::Transitions
