// The pinch as drawn through OpenGL: the edges and the centre stay in place while the picture between is
// squeezed toward the middle lines, the same in the preview and in the movie but for the mesh.
#include <gtest/gtest.h>

#include "ClipEffectTestSupport.h"
#include "TransitionTestSupport.h"

#include "OrbelFoundation/String.h"
#include "Platform/GL/GLTestSupport.h"
#include "Transitions/ClipEffects/JitterEffect.h"

namespace {

using namespace Orbel;
using namespace ClipEffectTest;
using TransitionTest::colorNear;
using TransitionTest::fromColor;
using TransitionTest::pixelAt;

class PinchFrames : public Kinemora::Testing::GLTest {};

QImage pinched(const wchar_t* mode)
{
    Effects::PinchEffect effect;
    auto properties = effectProperties(effect, geometry::Size(400, 300));
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(Foundation::String(mode), L"inputMode");
    return TransitionTest::renderFrame(
        effect.imageModelWithProperties(TransitionTest::fromPicture(), 0.5f, properties, newSession()));
}

TEST_F(PinchFrames, TheMiddleLinesShowThePictureFromFartherOut)
{
    const QImage frame = pinched(L"export");
    ASSERT_EQ(frame.size(), QSize(400, 300));
    // The centre and the corners in place.
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 150), fromColor(200, 150), 3));
    EXPECT_TRUE(colorNear(pixelAt(frame, 1, 1), fromColor(1, 1), 3));
    EXPECT_TRUE(colorNear(pixelAt(frame, 398, 298), fromColor(398, 298), 3));
    // Three quarters across on the middle row shows 0.9204 of the way: x 368.
    EXPECT_TRUE(colorNear(pixelAt(frame, 300, 150), fromColor(368, 150), 3))
        << pixelAt(frame, 300, 150).name().toStdString();
    // Three quarters up on the middle column shows y 276.
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 225), fromColor(200, 276), 3))
        << pixelAt(frame, 200, 225).name().toStdString();

    // The preview's coarser mesh draws nearly the same picture.
    const QImage preview = pinched(L"preview");
    for (const auto& [x, y] : {std::pair{300, 150}, {200, 225}, {120, 80}, {350, 260}})
        EXPECT_TRUE(colorNear(pixelAt(preview, x, y), pixelAt(frame, x, y), 2)) << x << "," << y;
}

} // namespace
