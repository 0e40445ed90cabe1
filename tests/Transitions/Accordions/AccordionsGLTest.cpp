// The accordions as drawn: halfway the two pictures share the frame, and a light from the left darkens the
// strips turned away from it.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Platform/GL/GLTestSupport.h"

#include <gtest/gtest.h>

using namespace TransitionTest;

namespace {

class AccordionFrames : public Kinemora::Testing::GLTest {};

QImage pushFrame(int side, int lighting)
{
    const auto transition = sceneTransition(L"AccordianPush").make();
    auto properties = defaultProperties(*transition);
    properties.setPropertyForKey(side, L"inputSideDirection");
    properties.setPropertyForKey(lighting, L"inputLighting");
    return renderTransition(*transition, 0.5f, properties);
}

TEST_F(AccordionFrames, HalfwayTheIncomingPictureFillsTheFirstHalfAndTheOutgoingTheSecond)
{
    const struct {
        int side;
        bool incomingFirst; // the incoming picture on the left (bottom) half
        bool acrossWidth;
    } cases[] = {{1, true, true}, {2, false, true}, {3, false, false}, {4, true, false}};
    for (const auto& c : cases) {
        const QImage frame = pushFrame(c.side, 1);
        for (int step = 1; step < 20; ++step) {
            const int along = (c.acrossWidth ? Width : Height) * step / 20;
            const bool firstHalf = step < 10;
            const QColor pixel = c.acrossWidth ? pixelAt(frame, along, Height / 2) : pixelAt(frame, Width / 2, along);
            EXPECT_EQ(pixel.alpha(), 255) << c.side << " at " << along;
            // Blue tells the pictures apart: 0 in "from", 255 in "to".
            EXPECT_EQ(pixel.blue() > 128, firstHalf == c.incomingFirst) << c.side << " at " << along;
        }
    }
}

TEST_F(AccordionFrames, LightFromTheLeftDarkensTheEvenStripsOnly)
{
    // Halfway each strip of the incoming accordion is 25 pixels wide: strip 0 (even, turned away from
    // the light) spans 0 to 25, strip 1 (odd, facing it) 25 to 50.
    const QImage unlit = pushFrame(1, 1);
    const QImage lit = pushFrame(1, 4);
    for (const int y : {60, 150, 240}) {
        const QColor evenUnlit = pixelAt(unlit, 12, y);
        const QColor evenLit = pixelAt(lit, 12, y);
        EXPECT_NEAR(evenLit.blue(), evenUnlit.blue() * 0.567, 2) << y;
        EXPECT_NEAR(evenLit.green(), evenUnlit.green() * 0.567, 2) << y;
        EXPECT_NEAR(pixelAt(lit, 37, y).blue(), pixelAt(unlit, 37, y).blue(), 1) << y;
        EXPECT_NEAR(pixelAt(lit, 37, y).green(), pixelAt(unlit, 37, y).green(), 1) << y;
    }
}

} // namespace
