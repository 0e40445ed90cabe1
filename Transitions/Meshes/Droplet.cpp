/*
 * Composes the transition from two layers: the outgoing picture, drawn as a flat mesh with shifted
 * texture points, and the incoming picture beneath it. dropletRipple builds the mesh through
 * DropletMap, and imageModelWithProperties then cuts the hole. Both take the radius from
 * dropletRingRadius with the same progress and aspect, which keeps the edge of the hole on the
 * inner edge of the ring.
 */
#include "Transitions/Meshes/Droplet.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Meshes/MeshGrid.h"
#include "Transitions/Scenes/SceneConventions.h"
#include "Transitions/Shapes/TransitionsUtility.h"

#include <cmath>

namespace Orbel::Transitions {

using Imaging::DrawingListEntry;
using Imaging::DrawingListTexturePoint;
using Imaging::ImageModelFactory;

namespace {

// The distance from the centre to a corner in half frame widths.
double cornerDistance(float aspect)
{
    // In half frame widths the frame's half height is 1 / aspect; at 16:9 the distance is
    // sqrt(0.5625^2 + 1), about 1.147.
    const double inverse = 1.0 / aspect;
    return std::sqrt(inverse * inverse + 1);
}

} // namespace

float dropletRingRadius(float progress, float aspect)
{
    // Linear in progress. At 16:9 it is about 0.449 at progress 0.5 and passes 0 near progress
    // 0.18, when the hole starts to open.
    return float(cornerDistance(aspect) + 0.25) * progress - 0.25f;
}

geometry::Point DropletMap(const geometry::Point& p, float progress, float aspect)
{
    const float x = float(2.0 * p.x() - 1);
    const float y = float(2.0 * p.y() - 1);
    // y runs from -1 to 1 over the height, so it is brought to half frame widths before r is
    // taken; without this the ring would be an ellipse on any frame that is not square.
    const double scaledY = y / aspect;
    const float r = float(std::sqrt(double(x) * x + scaledY * scaledY));
    const float inner = dropletRingRadius(progress, aspect);
    // Points outside the ring, which is 0.25 wide, sample the picture at their own place.
    if (!(inner < r && r < inner + 0.25f))
        return p;
    // The factor 4 stretches the ring's width to 0..1, so the sine is 0 at both edges and the
    // picture joins without a jump. For inner = 0.375 and p = (0.75, 0.5), r is 0.5, h is 0.5 and
    // the texture point becomes (1, 0.5).
    const float h = float(0.5 * std::sin(M_PI * double(4 * (r - inner))));
    return geometry::Point(((x * h) / r + x + 1) * 0.5f, ((h * y) / r + y + 1) * 0.5f);
}

std::list<DrawingListEntry> dropletRipple(const boost::shared_ptr<Imaging::ImageModel>& from, float progress,
                                          const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const float aspect = size.width / size.height;
    // The picture's extent, and with it the mesh's texture square, becomes the whole frame.
    const auto picture = factory->imageModelCompositedOver(from, factory->nullImageModelWithSize(size),
                                                           Imaging::CompositionModeSourceOver);

    std::list<DrawingListEntry> entries;
    DrawingListEntry& entry = entries.emplace_back(picture, flatMeshModelView(), Scene::projection(5));
    // At six points a cell this makes 55296 points for a preview and 393216 otherwise, rebuilt on
    // each call.
    const unsigned int cells = outputModeInput(properties) == Foundation::String(L"preview") ? 96 : 256;
    // The mesh keeps its shape; only the sampled picture is displaced.
    entry.m_texture_points = meshGrid(cells, true, [&](float px, float py) {
        const geometry::Point texture = DropletMap(geometry::Point(px, py), progress, aspect);
        const MeshVertex vertex = PointTo3D(px, py);
        return DrawingListTexturePoint{texture.x(), texture.y(), vertex.x, vertex.y, vertex.z};
    });
    return entries;
}

DropletTransition::DropletTransition()
    : CataloguedTransition(L"Droplet")
{
}

boost::shared_ptr<Imaging::ImageModel>
DropletTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const auto ripple = factory->imageModelFromDrawingList(dropletRipple(from, progress, properties), size);

    // The hole inside the ring: a circle about the centre of radius R W / 2, cut out of the frame.
    const float aspect = size.width / size.height;
    const float inner = dropletRingRadius(progress, aspect);
    // Until the ring's inner edge has left the centre there is no circle to cut, and the ripple
    // covers the whole frame.
    if (!(inner > 0))
        return factory->imageModelCompositedOver(ripple, to, Imaging::CompositionModeSourceOver);
    const geometry::Rectangle frame = geometry::Rectangle::fromSize(size);
    Graphics::BezierPath outside = Graphics::BezierPath::fromRectangle(frame);
    // The division turns the radius into a fraction of the corner distance: about 0.391 at 16:9
    // and progress 0.5. At progress 1 it is 1, so the circle reaches the corners and only the
    // incoming picture remains.
    outside.subtract(bezierPathWithCircleInRect(frame, float(inner / cornerDistance(aspect))));
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(ripple, outside), to,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
