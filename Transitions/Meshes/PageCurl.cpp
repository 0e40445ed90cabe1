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

MeshVertex PageCurlMap(const geometry::Point& p, float angle, float length, float progress, float aspect)
{
    // The unit square onto the frame square, its units made equal and turned about its centre.
    AffineTransform turn;
    turn.rotate(angle, 0, 0, 1);
    if (aspect > 1)
        turn.scale(1, 1 / aspect, 1);
    else
        turn.scale(aspect, 1, 1);
    turn.scale(2, 2, 1);
    turn.translate(-0.5, -0.5, 0);
    const geometry::Point q = p.transform(turn);
    const float halfWidth = std::max(std::fabs(geometry::Point(1, 0).transform(turn).x()),
                                     std::fabs(geometry::Point(1, 1).transform(turn).x()));

    // The fold line runs from the right-most corner at 0 to a cylinder radius past the left-most at 1.
    const double radius = length / M_PI;
    const float fold = float((-2 * halfWidth - radius) * progress + halfWidth);
    float x = q.x();
    float z = 0;
    if (x > fold + length) {
        z = float(2 * radius);
        x = fold - (x - (fold + length));
    } else if (!(x < fold)) {
        const double theta = double((x - fold) / length) * M_PI;
        z = float((1 - std::cos(theta)) * radius);
        x = float(std::sin(theta) * radius + fold);
    }

    AffineTransform back;
    if (aspect > 1)
        back.scale(1, aspect, 1);
    else
        back.scale(1 / aspect, 1, 1);
    back.rotate(-angle, 0, 0, 1);
    const geometry::Point result = geometry::Point(x, q.y()).transform(back);
    return {result.x(), result.y(), z};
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
    const float angle = 180 - inputAngle;
    const float length = pageCurlLength(inputRadius);
    const std::vector<DrawingListTexturePoint> points = meshGrid(cells, false, [&](float px, float py) {
        const MeshVertex vertex = PageCurlMap(geometry::Point(px, py), angle, length, progress, aspect);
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

    AffineTransform backgroundView;
    backgroundView.scale(Scene::FillScaleAt5, Scene::FillScaleAt5, 1);
    backgroundView.translate(0, 0, -(5 - Scene::DepthNudge));
    std::list<DrawingListEntry> entries;
    entries.emplace_back(to, backgroundView, projection);
    entries.push_back(std::move(page));
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
