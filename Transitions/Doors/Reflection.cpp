#include "Transitions/Doors/Reflection.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Scenes/FloorReflection.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>
#include <list>

namespace Orbel::Transitions {

using geometry::AffineTransform;
using Graphics::Color;
using Imaging::DrawingListEntry;
using Imaging::ImageModelFactory;

namespace {

// 1.05 in single precision: from the shared edge to a face's centre, leaving 0.05 between the faces.
constexpr double FaceOffset = 1.0499999523162842;

// A face turned `angle` about the vertical shared edge at (x, 0, z), its centre `offset` from the edge.
AffineTransform face(float x, float z, float angle, double offset)
{
    AffineTransform transform;
    transform.translate(x, 0, z);
    transform.rotate(angle, 0, 1, 0);
    transform.translate(offset, 0, 0);
    return transform;
}

// The same face's floor reflection: hung upside down below its bottom edge.
AffineTransform reflected(float x, float z, float angle, double offset)
{
    AffineTransform transform;
    transform.translate(x, -2, z);
    transform.rotate(angle, 0, 1, 0);
    transform.translate(offset, 0, 0);
    transform.scale(1, -1, 0);
    return transform;
}

} // namespace

ReflectionTransition::ReflectionTransition()
    : CataloguedTransition(L"Reflection")
{
}

boost::shared_ptr<Imaging::ImageModel>
ReflectionTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                               boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                               const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const float t = progress;
    const double s = std::sin(M_PI * t);
    const double c = std::cos(M_PI * t);
    const auto fromReflection = Scene::floorReflection(from, size, Color::black(), Color::transparentWhite());
    const auto toReflection = Scene::floorReflection(to, size, Color::black(), Color::transparentWhite());
    const AffineTransform projection = Scene::projection(6);
    const unsigned int direction = ORBEL_UNSIGNED_INPUT(properties, L"inputHorizontalDirection");

    // The shared edge crosses the frame from just outside one side to just outside the other, receding
    // to depth 5.8 halfway.
    const float x = static_cast<float>(c * -FaceOffset);
    const float z = static_cast<float>(s * -2.7965505668562134 - 3 - Scene::DepthNudge);

    std::list<DrawingListEntry> entries;
    if (direction == 1) {
        const float toAngle = (1 - t) * 90, fromAngle = t * -90;
        entries.emplace_back(toReflection, reflected(x, z, toAngle, -FaceOffset), projection);
        entries.emplace_back(fromReflection, reflected(x, z, fromAngle, FaceOffset), projection);
        entries.emplace_back(to, face(x, z, toAngle, -FaceOffset), projection);
        entries.emplace_back(from, face(x, z, fromAngle, FaceOffset), projection);
    } else if (direction == 2) {
        const float fromAngle = t * 90, toAngle = (1 - t) * -90;
        entries.emplace_back(fromReflection, reflected(-x, z, fromAngle, -FaceOffset), projection);
        entries.emplace_back(toReflection, reflected(-x, z, toAngle, FaceOffset), projection);
        entries.emplace_back(from, face(-x, z, fromAngle, -FaceOffset), projection);
        entries.emplace_back(to, face(-x, z, toAngle, FaceOffset), projection);
    }
    // Any other direction draws nothing: a transparent frame.
    return factory->imageModelFromDrawingList(entries, size);
}

} // namespace Orbel::Transitions
