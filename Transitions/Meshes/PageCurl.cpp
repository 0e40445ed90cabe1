/*
 * Bends the outgoing picture, as a grid of triangles, around a moving fold and draws it over the
 * flat incoming picture. The transition turns its inputs into an angle, a curl length and an
 * aspect, and builds one PageCurlFold from them for the frame. The grid callback asks that fold
 * for the position of each point, and the triangles are then sorted by depth. Nothing is kept
 * between frames.
 */
#include "Transitions/Meshes/PageCurl.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Meshes/MeshGrid.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Imaging::DrawingListEntry;
using Imaging::DrawingListTexturePoint;
using Imaging::ImageModelFactory;

namespace {

// Small enough to fold the page flat at any frame size, large enough that a point on the fold line
// divides by a normal number.
constexpr float MinimumCurlLength = 1e-6f;

} // namespace

float pageCurlLength(float radius)
{
    const float length = radius / 240;
    return length > 0 ? length : MinimumCurlLength;
}

// Transform calls reach a point in reverse order: the final translate centres the unit square
// first and the rotation comes last. With aspect 2 the page spans -1 to 1 by -0.5 to 0.5 before it
// turns, so the turn does not skew it.
PageCurlFold::PageCurlFold(float angle, float length, float progress, float aspect)
    : m_length(length)
{
    // The unit square onto the frame square, its units made equal and turned about its centre.
    m_turn.rotate(angle, 0, 0, 1);
    if (aspect > 1)
        m_turn.scale(1, 1 / aspect, 1);
    else
        m_turn.scale(aspect, 1, 1);
    m_turn.scale(2, 2, 1);
    m_turn.translate(-0.5, -0.5, 0);
    // Two corners are enough: the other two are their mirror images through the centre.
    const float halfWidth = std::max(std::fabs(geometry::Point(1, 0).transform(m_turn).x()),
                                     std::fabs(geometry::Point(1, 1).transform(m_turn).x()));

    // The fold line runs from the right-most corner at 0 to a cylinder radius past the left-most at 1.
    m_radius = length / M_PI;
    // The cylinder bulges one radius to the right of the fold, so stopping at -halfWidth would
    // leave the curl over the frame's edge.
    m_fold = float((-2 * halfWidth - m_radius) * progress + halfWidth);

    // Undoes the rotation and the aspect but not the doubling and centring, so positions span -1
    // to 1 where the page lies flat.
    if (aspect > 1)
        m_back.scale(1, aspect, 1);
    else
        m_back.scale(1 / aspect, 1, 1);
    m_back.rotate(-angle, 0, 0, 1);
}

MeshVertex PageCurlFold::vertexOf(const geometry::Point& p) const
{
    const geometry::Point q = p.transform(m_turn);
    float x = q.x();
    float z = 0;
    // With the fold at 0 and length 0.5 (radius about 0.159), x = 0.8 lands at -0.3 with z 0.318,
    // while x = 0.25 gives theta pi / 2 and lands at 0.159 with z 0.159. The pieces meet at both
    // ends of the wrap.
    if (x > m_fold + m_length) {
        z = float(2 * m_radius);
        x = m_fold - (x - (m_fold + m_length));
    } else if (!(x < m_fold)) {
        const double theta = double((x - m_fold) / m_length) * M_PI;
        z = float((1 - std::cos(theta)) * m_radius);
        x = float(std::sin(theta) * m_radius + m_fold);
    }
    const geometry::Point result = geometry::Point(x, q.y()).transform(m_back);
    return {result.x(), result.y(), z};
}

MeshVertex PageCurlMap(const geometry::Point& p, float angle, float length, float progress, float aspect)
{
    return PageCurlFold(angle, length, progress, aspect).vertexOf(p);
}

PageCurlTransition::PageCurlTransition()
    : CataloguedTransition(L"PageCurl")
{
}

boost::shared_ptr<Imaging::ImageModel>
PageCurlTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    // The picture's extent, and with it the mesh's texture square, becomes the whole frame.
    from = factory->imageModelCompositedOver(from, factory->nullImageModelWithSize(size),
                                             Imaging::CompositionModeSourceOver);
    const float inputAngle = Foundation::loose_real_cast<float>(properties.propertyForKey(L"inputAngle"));
    const float inputRadius = Foundation::loose_real_cast<float>(properties.propertyForKey(L"inputRadius"));
    const AffineTransform projection = Scene::projection(5);

    DrawingListEntry page(from, flatMeshModelView(), projection);

    const unsigned int cells = outputModeInput(properties) == Foundation::String(L"preview") ? 18 : 72;
    const float aspect = size.width / size.height;
    // An input angle of 180 leaves the page unturned, so the curl starts at the px = 1 edge; 0
    // turns it half round and starts at px = 0.
    const float angle = 180 - inputAngle;
    const float length = pageCurlLength(inputRadius);
    const PageCurlFold fold(angle, length, progress, aspect);
    const std::vector<DrawingListTexturePoint> points = meshGrid(cells, false, [&](float px, float py) {
        const MeshVertex vertex = fold.vertexOf(geometry::Point(px, py));
        return DrawingListTexturePoint{px, py, vertex.x, vertex.y, vertex.z};
    });

    // Farthest first, so the flat page comes first and the curl nearest the eye last; equal depths keep
    // their grid order.
    std::vector<Triangle> triangles(points.size() / 3);
    for (std::size_t i = 0; i < triangles.size(); ++i)
        std::copy_n(points.begin() + std::ptrdiff_t(3 * i), 3, triangles[i].points);
    std::stable_sort(triangles.begin(), triangles.end(), TriangleLess());
    page.m_texture_points.reserve(points.size());
    for (const Triangle& triangle : triangles)
        page.m_texture_points.insert(page.m_texture_points.end(), triangle.points, triangle.points + 3);

    // Depth 5 is the far plane, so the nudge keeps the background just inside it.
    AffineTransform backgroundView;
    backgroundView.scale(Scene::FillScaleAt5, Scene::FillScaleAt5, 1);
    backgroundView.translate(0, 0, -(5 - Scene::DepthNudge));
    std::list<DrawingListEntry> entries;
    entries.emplace_back(to, backgroundView, projection);
    entries.back().m_behind_later_entries = true;
    entries.push_back(std::move(page));
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
