#pragma once
// What the mesh transitions share: the unit square of a picture cut into n x n cells of two triangles
// each, the vertex of a flat point in the frame square, and the order of triangles by depth.
// Pure functions: thread-safe.
#include "Imaging/Models/DrawingListEntry.h"

#include <cstddef>
#include <vector>

namespace Orbel::Transitions {

// A vertex in an entry's model space, where the frame is the square (-1, -1)..(1, 1) at z = 0.
struct MeshVertex {
    float x = 0;
    float y = 0;
    float z = 0;
};

// One mesh triangle.
struct Triangle {
    Imaging::DrawingListTexturePoint points[3];
};

// Smaller mean depth ((z0 + z1) + z2) / 3 first. Total: a triangle whose mean is not a number comes after
// every other, and two such triangles are equivalent.
struct TriangleLess {
    bool operator()(const Triangle& a, const Triangle& b) const;
};

// The model-view that puts a flat mesh of the frame square at depth 4 so that it fills the frame:
// S(4/3, 4/3, 1) T(0, 0, -4), with 4/3 in double precision.
geometry::AffineTransform flatMeshModelView();

// The unit-square point (px, py) in the frame square: (2 px - 1, 2 py - 1, 0).
MeshVertex PointTo3D(float px, float py);

// The six points of each of the n x n cells of the unit square, row by row from the bottom and from the
// left in each row: (x0, y0), (x1, y1), (x0, y1), then (x0, y0), (x1, y0), (x1, y1). `point` (px, py)
// makes the mesh point of a unit-square position. With `accumulated` the corners run on by adding the
// cell size 1 / n in single precision; otherwise they are the cell's index times it.
template <typename PointMaker>
std::vector<Imaging::DrawingListTexturePoint> meshGrid(unsigned int cells, bool accumulated, PointMaker point)
{
    const float d = float(1.0 / cells);
    std::vector<Imaging::DrawingListTexturePoint> points;
    points.reserve(std::size_t(cells) * cells * 6);
    float y0 = 0;
    for (unsigned int j = 0; j < cells; ++j) {
        if (!accumulated)
            y0 = float(j) * d;
        const float y1 = y0 + d;
        float x0 = 0;
        for (unsigned int i = 0; i < cells; ++i) {
            if (!accumulated)
                x0 = float(i) * d;
            const float x1 = x0 + d;
            points.push_back(point(x0, y0));
            points.push_back(point(x1, y1));
            points.push_back(point(x0, y1));
            points.push_back(point(x0, y0));
            points.push_back(point(x1, y0));
            points.push_back(point(x1, y1));
            x0 = x1;
        }
        y0 = y1;
    }
    return points;
}

} // namespace Orbel::Transitions
