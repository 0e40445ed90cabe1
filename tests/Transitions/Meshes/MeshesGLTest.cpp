// The mesh transitions drawn through OpenGL (with or without a display): Droplet's hole halfway on a 4:3
// frame, and a page folded with no curl at all lying over itself, mirrored.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Platform/GL/GLTestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

using namespace TransitionTest;
using namespace Orbel;

namespace {

class MeshFrames : public Kinemora::Testing::GLTest {};

QString place(int x, int y)
{
    return QString("(%1, %2)").arg(x).arg(y);
}

TEST_F(MeshFrames, HalfwayOnAFourByThreeFrameTheDropletsHoleHasAQuarterWidthRadius)
{
    static_assert(Width * 3 == Height * 4, "a 4:3 frame");
    const auto transition = sceneTransition(L"Droplet").make();
    const QImage frame = renderTransition(*transition, 0.5f, defaultProperties(*transition));
    ASSERT_FALSE(frame.isNull());
    const double hole = Width / 4.0;
    // The ring around the hole is a quarter of the hole's radius wide; beyond it the picture is untouched.
    const double ring = hole * 1.5;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double distance = std::hypot(x + 0.5 - Width / 2.0, y + 0.5 - Height / 2.0);
            const QColor pixel = pixelAt(frame, x, y);
            if (distance < hole - 2) {
                ASSERT_TRUE(colorNear(pixel, toColor(x, y))) << place(x, y).toStdString();
            } else if (distance > hole + 2 && distance < ring - 2) {
                // The outgoing picture (no blue), sampled farther out.
                ASSERT_LE(pixel.blue(), 2) << place(x, y).toStdString();
                ASSERT_EQ(pixel.alpha(), 255) << place(x, y).toStdString();
            } else if (distance > ring + 2) {
                ASSERT_TRUE(colorNear(pixel, fromColor(x, y))) << place(x, y).toStdString();
            }
        }
    }
}

TEST_F(MeshFrames, APageWithoutACurlFoldsOverFlatShowingItsBackMirrored)
{
    // Angle 180 leaves the fold line upright; halfway it stands at the centre, and the right half of the
    // page lies over the left half, mirrored, uncovering the incoming picture.
    const auto transition = sceneTransition(L"PageCurl").make();
    auto properties = defaultProperties(*transition);
    properties.setPropertyForKey(180.0f, L"inputAngle");
    properties.setPropertyForKey(0.0f, L"inputRadius");
    const QImage frame = renderTransition(*transition, 0.5f, properties);
    ASSERT_FALSE(frame.isNull());
    for (int y = 10; y < Height - 10; y += 7) {
        for (int x = 10; x < Width - 10; x += 3) {
            if (std::abs(x - Width / 2) < 4)
                continue;
            const QColor expected = x < Width / 2 ? fromColor(Width - 1 - x, y) : toColor(x, y);
            ASSERT_TRUE(colorNear(pixelAt(frame, x, y), expected)) << place(x, y).toStdString();
        }
    }
}

} // namespace
