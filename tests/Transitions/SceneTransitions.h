#pragma once
// The transitions of the library that draw 3-D scenes, made fresh for a test, and what a test reads from
// the drawing list they return: where an entry's model-view puts the points and axes of its picture's
// square (-1, -1) to (1, 1), and where its projection puts them on the frame.
#include "BuiltTransitions.h"

#include <list>
#include <vector>

namespace Orbel::Imaging {
class DrawingListEntry;
class ImageModel;
} // namespace Orbel::Imaging

namespace TransitionTest {

const std::vector<BuiltTransition>& sceneTransitions();
const BuiltTransition& sceneTransition(const wchar_t* name);

// A copy of the entries of a model made by imageModelFromDrawingList; a failed test assertion (and an
// empty list) for any other model.
std::list<Orbel::Imaging::DrawingListEntry> drawingListOf(const boost::shared_ptr<Orbel::Imaging::ImageModel>& model);
const Orbel::Imaging::DrawingListEntry& entryAt(const std::list<Orbel::Imaging::DrawingListEntry>& entries,
                                                std::size_t index);

struct Vector3 {
    double x, y, z;
};

// The point (x, y) of the picture's square in eye space, and a direction of the square in eye space.
Vector3 eyePoint(const Orbel::Imaging::DrawingListEntry& entry, double x, double y);
Vector3 eyeDirection(const Orbel::Imaging::DrawingListEntry& entry, double x, double y, double z);

// The point (x, y) of the picture's square on the frame: (-1, -1) bottom left to (1, 1) top right.
struct FramePoint {
    double x, y;
};
FramePoint framePoint(const Orbel::Imaging::DrawingListEntry& entry, double x, double y);

// The picture's turn in degrees, 0 to 360, about y (its x axis R(a; 0, 1, 0) (1, 0, 0)) or about x (its y
// axis R(a; 1, 0, 0) (0, 1, 0)), with a uniform scale of the model-view's x and y taken out.
double turnAboutY(const Orbel::Imaging::DrawingListEntry& entry, double scale = 1);
double turnAboutX(const Orbel::Imaging::DrawingListEntry& entry, double scale = 1);

// The angle difference a - b brought into -180 to 180.
double angleBetween(double a, double b);

} // namespace TransitionTest
