// The cube as drawn halfway: the incoming picture has come half in from the side its direction names.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Platform/GL/GLTestSupport.h"

#include <gtest/gtest.h>

using namespace TransitionTest;

namespace {

class CubeFrames : public Kinemora::Testing::GLTest {};

TEST_F(CubeFrames, HalfwayTheIncomingPictureFillsTheHalfOnItsSide)
{
    // The side the incoming face fills: left, right, top, bottom.
    const struct {
        int side;
        bool acrossWidth;
        bool incomingFirst; // on the left (bottom) half
    } cases[] = {{1, true, true}, {2, true, false}, {3, false, false}, {4, false, true}};
    const auto transition = sceneTransition(L"Cube").make();
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        const QImage frame = renderTransition(*transition, 0.5f, properties);
        for (int step = 1; step < 20; ++step) {
            if (step == 10)
                continue; // the shared edge
            const int along = (c.acrossWidth ? Width : Height) * step / 20;
            const QColor pixel = c.acrossWidth ? pixelAt(frame, along, Height / 2) : pixelAt(frame, Width / 2, along);
            EXPECT_EQ(pixel.alpha(), 255) << c.side << " at " << along;
            // Blue tells the pictures apart: 0 in "from", 255 in "to".
            EXPECT_EQ(pixel.blue() > 128, (step < 10) == c.incomingFirst) << c.side << " at " << along;
        }
    }
}

} // namespace
