#pragma once
// Shared helpers of the transition tests: two 400 x 300 pictures whose pixels tell which picture and which
// place they come from, a frame renderer, the defaults of a transition as properties, the cell transitions
// of the grids registered, and probes in the transitions' y-up coordinates.
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class TransitionPlugIn;
}

namespace TransitionTest {

using ModelPtr = Orbel::Imaging::ImageModelFactory::ImageModelPtr;

constexpr int Width = 400;
constexpr int Height = 300;

// The pixel whose lower-left corner is (x, y), y upwards, of picture "from": (x / 2, y / 2, 0); of "to":
// (x / 2, y / 2, 255); both opaque.
QColor fromColor(int x, int y);
QColor toColor(int x, int y);
ModelPtr fromPicture();
ModelPtr toPicture();

// The model drawn over the frame (0, 0, Width, Height): what lies outside is cut off, what the model
// leaves empty is transparent.
QImage renderFrame(const ModelPtr& model);

// The pixel whose lower-left corner is (x, y), y upwards.
QColor pixelAt(const QImage& frame, int x, int y);

// Every described default under its key, and "inputOutputSize" (Width, Height) and "inputMode".
Orbel::Foundation::Properties defaultProperties(const Orbel::Imaging::TransitionPlugIn& transition);

// The transition's picture of the pictures above at the progress, drawn.
QImage renderTransition(Orbel::Imaging::TransitionPlugIn& transition, float progress,
                        const Orbel::Foundation::Properties& properties);

// The transitions the grid transitions run in their cells (Iris, Wipe, Push and Slide), registered with
// the manager for the object's life.
class RegisteredCellTransitions {
public:
    RegisteredCellTransitions();
    ~RegisteredCellTransitions();
    RegisteredCellTransitions(const RegisteredCellTransitions&) = delete;
    RegisteredCellTransitions& operator=(const RegisteredCellTransitions&) = delete;
};

// Channels within the tolerance (alpha included).
::testing::AssertionResult colorNear(const QColor& actual, const QColor& expected, int tolerance = 2);

} // namespace TransitionTest
