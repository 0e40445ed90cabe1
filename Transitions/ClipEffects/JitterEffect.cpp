/*
 * Shakes the whole picture or distorts what is inside it, and returns the result as a new model.
 * Jitter turns the clip time into three numbers and makes one shift and rotation of them. Pinch
 * lays a regular grid over the output and asks PinchMap which texture point each corner shows, so
 * the grid stays put while the picture within it bends.
 */
#include "Transitions/ClipEffects/JitterEffect.h"

#include <cmath>
#include <list>
#include <utility>
#include <vector>

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ClipEffects/ClipEffectInputs.h"
#include "Transitions/Timing/DiscreteParameters.h"

namespace Orbel::Effects {

using geometry::Point;
using MotionFramework::ImageModelPtr;

namespace {

// |c|^exponent with the sign of c.
float signedPower(float c, float exponent)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the magnitude is
    // raised and the sign put back afterwards.
    const double magnitude = std::pow(std::fabs(double(c)), double(exponent));
    return static_cast<float>(c < 0.0f ? -magnitude : magnitude);
}

Point mapped(const Point& point, float a, float b, bool pinch)
{
    // Each axis is bent by an exponent that depends on the other axis; where the other coordinate
    // is at an edge, the exponent is 1 and nothing moves. With a and b at 1, the point (0.75, 0.5)
    // has cx 0.5 and cy 0: pinching gives ex 0.25, u 0.84 and x 0.92, bulging gives ex 4, u 0.0625
    // and x 0.53. In both, y stays 0.5.
    const float cx = static_cast<float>(2.0 * double(point.x()) - 1.0);
    const float cy = static_cast<float>(2.0 * double(point.y()) - 1.0);
    const float strength = a * b;
    float ex;
    float ey;
    if (pinch) {
        const double k = double(strength) * 0.75;
        ex = static_cast<float>(1.0 - (1.0 - std::fabs(double(cy))) * k);
        ey = static_cast<float>(1.0 - (1.0 - std::fabs(double(cx))) * k);
    } else {
        const double k = double(strength) * 3.0;
        ex = static_cast<float>((1.0 - std::fabs(double(cy))) * k + 1.0);
        ey = static_cast<float>((1.0 - std::fabs(double(cx))) * k + 1.0);
    }
    const float u = signedPower(cx, ex);
    const float v = signedPower(cy, ey);
    return Point((u + 1.0f) * 0.5f, (v + 1.0f) * 0.5f);
}

} // namespace

Point PinchMap(const Point& point, float a, float b)
{
    return mapped(point, a, b, true);
}

Point BulgeMap(const Point& point, float a, float b)
{
    return mapped(point, a, b, false);
}

MeshVertex PointTo3D(const Point& point)
{
    return {static_cast<float>(2.0 * double(point.x()) - 1.0), static_cast<float>(2.0 * double(point.y()) - 1.0), 0.0f};
}

JitterEffect::JitterEffect()
    : CataloguedClipEffect(L"JitterEffect")
{
}

ImageModelPtr JitterEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                     const Foundation::Properties& properties,
                                                     const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    const float amount = strength * modulatedWeight(properties, progress);
    if (amount < 0.001f)
        return input;
    const float time = clipTimeInput(properties);
    // 0 at amount 0, 1 at amount 1, faster than linear between.
    const double k = std::pow(2.0, double(amount)) - 1.0;
    // One number each for the x shift, the y shift and the angle. They follow the clip time, not
    // progress, so the amount scales the shake without changing its rhythm.
    std::vector<float> values(3);
    Transitions::CalculateDiscreteParameters(0, 5, false, values, MotionFramework::MediaTime(time),
                                             MotionFramework::MediaTime(0.15f));
    // Up to 16 output pixels along each axis and 1 degree about the output's centre, at every size.
    const float shift = static_cast<float>(16.0 * k);
    geometry::AffineTransform transform;
    // At amount 0.5, k is about 0.41 and shift about 6.6 pixels. The shift is called first and so
    // applied last, after the turn about the centre.
    transform.translate(values[0] * shift, values[1] * shift, 0);
    transform.translate(size.width / 2.0f, size.height / 2.0f, 0);
    transform.rotate(static_cast<float>(k) * values[2], 0, 0, 1);
    transform.translate(-size.width / 2.0f, -size.height / 2.0f, 0);
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(input, transform);
}

PinchEffect::PinchEffect()
    : CataloguedClipEffect(L"PinchEffect")
{
}

ImageModelPtr PinchEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                    const Foundation::Properties& properties,
                                                    const MotionFramework::MotionSessionPtr&)
{
    const geometry::Size size = Transitions::outputSizeInput(properties);
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");
    if (strength < 0.001f)
        return input;
    // Only the strength is tested above, so at weight 0 the mesh is still drawn, with exponents of
    // 1 that leave the texture unmoved.
    const float weight = modulatedWeight(properties, progress);

    // The square (-1, -1) to (1, 1) at depth 4 fills the frustum's view exactly after the scale by 4/3.
    geometry::AffineTransform projection;
    // The view reaches 1 to each side at the near plane 3, hence 4/3 at depth 4, which lies in
    // front of the far plane 5.
    projection.frustum(-1, 1, -1, 1, 3, 5);
    geometry::AffineTransform modelView;
    modelView.scale(1.3333333333333333, 1.3333333333333333, 1);
    modelView.translate(0, 0, -4);

    // A preview takes 96 x 96 cells, or 55,296 vertices; other modes take 256 x 256, or 393,216.
    const int cells = isPreviewInput(properties) ? 96 : 256;
    const float step = static_cast<float>(1.0 / cells);
    Imaging::DrawingListEntry entry(input, modelView, projection);
    // Refers into the entry, and the lambda below captures it, so the entry may be moved only
    // after the last vertex is added.
    std::vector<Imaging::DrawingListTexturePoint>& points = entry.m_texture_points;
    points.reserve(std::size_t(cells) * cells * 6);
    const auto add = [&points, weight, strength](float x, float y) {
        const Point corner(x, y);
        const Point texture = PinchMap(corner, weight, strength);
        const MeshVertex vertex = PointTo3D(corner);
        points.push_back({texture.x(), texture.y(), vertex.x, vertex.y, vertex.z});
    };
    // Positions advance by repeated addition of the step, row by row.
    float y0 = 0.0f;
    for (int row = 0; row < cells; ++row) {
        // Each cell's end becomes the next one's start, so neighbours share identical coordinates
        // and rounding opens no gaps, even though 1/96 is not exact in binary.
        const float y1 = y0 + step;
        float x0 = 0.0f;
        for (int column = 0; column < cells; ++column) {
            const float x1 = x0 + step;
            // Triangles (A, B, C) and (A, D, B) of the corners A (x0, y0), B (x1, y1), C (x0, y1), D (x1, y0).
            add(x0, y0);
            add(x1, y1);
            add(x0, y1);
            add(x0, y0);
            add(x1, y0);
            add(x1, y1);
            x0 = x1;
        }
        y0 = y1;
    }
    std::list<Imaging::DrawingListEntry> entries;
    entries.push_back(std::move(entry));
    return Imaging::ImageModelFactory::instance()->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Effects
