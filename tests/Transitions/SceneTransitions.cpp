/*
 * Makes transitions by name from one fixed table and reads geometry back out of the drawing lists
 * they return. A test looks up a transition, makes its model, copies the entries out and asks
 * about one of them. Points pass through the entry's model-view into eye space and then through
 * its projection onto the frame, while the turn helpers need the model-view alone. The table is
 * the only state kept, filled at the first call.
 */
#include "SceneTransitions.h"

#include "Imaging/Models/DrawingListImageModel.h"
#include "Transitions/Accordions/AccordianPush.h"
#include "Transitions/Accordions/AccordianSlide.h"
#include "Transitions/Blades/Shutter.h"
#include "Transitions/Cards/SlideAway.h"
#include "Transitions/Cards/Swoosh.h"
#include "Transitions/Cards/ZoomFly.h"
#include "Transitions/Doors/Reflection.h"
#include "Transitions/Doors/RevolvingDoor.h"
#include "Transitions/Doors/SwingDoor.h"
#include "Transitions/Flips/ColorPlanes.h"
#include "Transitions/Flips/Flip.h"
#include "Transitions/Meshes/Droplet.h"
#include "Transitions/Meshes/PageCurl.h"
#include "Transitions/Orbits/Carousel.h"
#include "Transitions/Orbits/Cube.h"
#include "Transitions/Panels/Door.h"
#include "Transitions/Panels/Rotate.h"
#include "Transitions/Panels/Tumble.h"
#include "Transitions/Slats/Blinds.h"
#include "Transitions/Slats/CrossBar.h"
#include "Transitions/Tiles/Mosaic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace TransitionTest {

using namespace Orbel::Transitions;
using Orbel::Imaging::DrawingListEntry;

namespace {

// The type is fixed in a lambda that captures nothing, so each call makes a new T and no two tests
// share an instance.
template <typename T>
BuiltTransition builtScene(const wchar_t* name)
{
    return {name, [] { return boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>(new T); }};
}

// M v for the column-major matrix.
Vector3 applied(const float* m, double x, double y, double z, double w)
{
    // Elements 12 to 14 hold the translation: w = 1 moves a point by it, w = 0 leaves a direction
    // unmoved. The fourth row is left out, so a caller that needs the resulting w computes it
    // itself.
    return {m[0] * x + m[4] * y + m[8] * z + m[12] * w, m[1] * x + m[5] * y + m[9] * z + m[13] * w,
            m[2] * x + m[6] * y + m[10] * z + m[14] * w};
}

double degrees(double y, double x)
{
    const double angle = std::atan2(y, x) * 180 / M_PI;
    // atan2 gives -180 to 180, so -90 becomes 270. Rounding noise just below zero becomes 0 rather
    // than nearly 360.
    return angle < -1e-9 ? angle + 360 : std::max(angle, 0.0);
}

} // namespace

const std::vector<BuiltTransition>& sceneTransitions()
{
    static const std::vector<BuiltTransition> all = {
        builtScene<FlipTransition>(L"Flip"),
        builtScene<ColorPlanesTransition>(L"ColorPlanes"),
        builtScene<CubeTransition>(L"Cube"),
        builtScene<CarouselTransition>(L"Carousel"),
        builtScene<DoorTransition>(L"Door"),
        builtScene<RotateTransition>(L"Rotate"),
        builtScene<TumbleTransition>(L"Tumble"),
        builtScene<AccordianPushTransition>(L"AccordianPush"),
        builtScene<AccordianSlideTransition>(L"AccordianSlide"),
        builtScene<BlindsTransition>(L"Blinds"),
        builtScene<CrossBarTransition>(L"CrossBar"),
        builtScene<MosaicTransition>(L"Mosaic"),
        builtScene<ReflectionTransition>(L"Reflection"),
        builtScene<RevolvingDoorTransition>(L"RevolvingDoor"),
        builtScene<SwingDoorTransition>(L"SwingDoor"),
        builtScene<SlideAwayTransition>(L"SlideAway"),
        builtScene<ZoomFlyTransition>(L"ZoomFly"),
        builtScene<SwooshTransition>(L"Swoosh"),
        builtScene<ShutterTransition>(L"Shutter"),
        builtScene<DropletTransition>(L"Droplet"),
        builtScene<PageCurlTransition>(L"PageCurl"),
    };
    return all;
}

const BuiltTransition& sceneTransition(const wchar_t* name)
{
    for (const BuiltTransition& transition : sceneTransitions()) {
        if (std::wstring(transition.name) == name)
            return transition;
    }
    // A reference cannot stand for "none", so a misspelt name ends the test here.
    throw std::logic_error("no such scene transition");
}

std::list<DrawingListEntry> drawingListOf(const boost::shared_ptr<Orbel::Imaging::ImageModel>& model)
{
    // The cast gives null for a null model as well as for one of another type.
    const auto* list = dynamic_cast<const Orbel::Imaging::DrawingListImageModel*>(model.get());
    EXPECT_NE(list, nullptr) << "not a drawing list";
    return list ? list->drawingList() : std::list<DrawingListEntry>();
}

const DrawingListEntry& entryAt(const std::list<DrawingListEntry>& entries, std::size_t index)
{
    // Stepping past the end of a list is undefined, so the index is checked first. The result
    // refers into the caller's list, which must outlive it.
    if (index >= entries.size())
        throw std::out_of_range("no such entry");
    return *std::next(entries.begin(), static_cast<std::ptrdiff_t>(index));
}

Vector3 eyePoint(const DrawingListEntry& entry, double x, double y)
{
    return applied(entry.m_model_view.matrixFloats(), x, y, 0, 1);
}

Vector3 eyeDirection(const DrawingListEntry& entry, double x, double y, double z)
{
    return applied(entry.m_model_view.matrixFloats(), x, y, z, 0);
}

FramePoint framePoint(const DrawingListEntry& entry, double x, double y)
{
    const Vector3 eye = eyePoint(entry, x, y);
    const float* p = entry.m_projection.matrixFloats();
    // The fourth row of the projection, for an eye point whose own w is 1. Dividing by it makes
    // the perspective: clip x 2 with w 4 lands at 0.5.
    const double w = p[3] * eye.x + p[7] * eye.y + p[11] * eye.z + p[15];
    const Vector3 clip = applied(p, eye.x, eye.y, eye.z, 1);
    return {clip.x / w, clip.y / w};
}

double turnAboutY(const DrawingListEntry& entry, double scale)
{
    // Turned by a, the x axis is (cos a, 0, -sin a), hence the minus on z. The scale stretches x
    // but not z: at 60 degrees and scale 5/3, x is 0.833 and comes back to 0.5.
    const Vector3 axis = eyeDirection(entry, 1, 0, 0);
    return degrees(-axis.z, axis.x / scale);
}

double turnAboutX(const DrawingListEntry& entry, double scale)
{
    // Here the turned axis is (0, cos a, sin a), so z keeps its sign.
    const Vector3 axis = eyeDirection(entry, 0, 1, 0);
    return degrees(axis.z, axis.y / scale);
}

double angleBetween(double a, double b)
{
    // fmod keeps the sign of a - b and stays within one turn, so one correction is enough: 350 -
    // 10 = 340 gives -20, and 10 - 350 gives 20. Exactly 180 and -180 both stay as they are.
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

} // namespace TransitionTest
