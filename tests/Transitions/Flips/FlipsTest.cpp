// Flip turns the card's edge named by the direction away from the viewer while keeping its nearer edge
// just behind the near plane.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

TEST(Flip, EachDirectionTurnsItsEdgeAwayAndKeepsTheNearerEdgeAtTheNearPlane)
{
    // The edge that recedes, as its middle in the card's square, and the opposite edge.
    const struct {
        int side;
        double recedingX, recedingY;
    } cases[] = {{1, 1, 0}, {2, -1, 0}, {3, 0, -1}, {4, 0, 1}};
    const auto transition = sceneTransition(L"Flip").make();
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        for (const float progress : {0.25f, 0.75f}) {
            const auto& entries =
                drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
            ASSERT_EQ(entries.size(), 1u);
            const DrawingListEntry& card = entries.front();
            EXPECT_EQ(card.m_image_model, progress < 0.5f ? fromPicture() : toPicture());
            const double receding = eyePoint(card, c.recedingX, c.recedingY).z;
            const double nearer = eyePoint(card, -c.recedingX, -c.recedingY).z;
            // Before the middle the outgoing edge recedes; after it the incoming card turns back, so the
            // edge on that side of the frame comes forward again.
            if (progress < 0.5f)
                EXPECT_LT(receding, nearer) << c.side;
            else
                EXPECT_GT(receding, nearer) << c.side;
            EXPECT_NEAR(std::max(receding, nearer), -3 - 1.0 / 8192, 1e-5) << c.side << " at " << progress;
        }
    }
}

} // namespace
