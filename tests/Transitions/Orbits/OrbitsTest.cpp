// The cube's two faces meet at its leading edge; the carousel's cards turn over as they travel, each by its
// own turn.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"

#include <gtest/gtest.h>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

TEST(Cube, HalfwayTheFacesStandAt45DegreesSharingTheEdgeInTheMiddle)
{
    const auto transition = sceneTransition(L"Cube").make();
    const auto& entries = drawingListOf(
        transition->imageModelWithProperties(fromPicture(), toPicture(), 0.5f, defaultProperties(*transition)));
    ASSERT_EQ(entries.size(), 2u);
    const DrawingListEntry& outgoing = entryAt(entries, 0);
    const DrawingListEntry& incoming = entryAt(entries, 1);
    EXPECT_EQ(outgoing.m_image_model, fromPicture());
    EXPECT_EQ(incoming.m_image_model, toPicture());
    EXPECT_NEAR(angleBetween(turnAboutY(outgoing), 45), 0, 1e-3);
    EXPECT_NEAR(angleBetween(turnAboutY(incoming), -45), 0, 1e-3);
    // The outgoing face's left edge is the incoming face's right edge, at depth 3 in the middle.
    for (const double y : {-1.0, 1.0}) {
        const Vector3 a = eyePoint(outgoing, -1, y);
        const Vector3 b = eyePoint(incoming, 1, y);
        EXPECT_NEAR(a.x, 0, 1e-5);
        EXPECT_NEAR(a.z, -3, 1e-5);
        EXPECT_NEAR(b.x, a.x, 1e-5);
        EXPECT_NEAR(b.y, a.y, 1e-5);
        EXPECT_NEAR(b.z, a.z, 1e-5);
    }
}

TEST(Carousel, AtTheEndTheLastCardsFaceTheViewerAndCardZeroStandsEdgeOn)
{
    // The card angles at t = 1 (about -y for the horizontal layout, x for the vertical one).
    const double angles[] = {270, 300, 330, 360, 360, 360, 360};
    const struct {
        int side;
        float progress; // t = 1
        bool secondIsTo; // the picture the cards turn to
    } cases[] = {{2, 1, true}, {1, 0, false}, {3, 1, true}, {4, 0, false}};
    const auto transition = sceneTransition(L"Carousel").make();
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), c.progress, properties));
        ASSERT_EQ(entries.size(), 7u);
        const bool vertical = c.side >= 3;
        for (int card = 0; card < 7; ++card) {
            const DrawingListEntry& entry = entryAt(entries, card);
            EXPECT_EQ(entry.m_image_model, c.secondIsTo ? toPicture() : fromPicture()) << c.side << " card " << card;
            const double turn = vertical ? turnAboutX(entry) : -turnAboutY(entry);
            EXPECT_NEAR(angleBetween(turn, angles[card]), 0, 1e-3) << c.side << " card " << card;
        }
        // Card 6 has come to the front, where card 0 started.
        const Vector3 front = eyePoint(entryAt(entries, 6), 0, 0);
        EXPECT_NEAR(front.x, 0, 1e-5);
        EXPECT_NEAR(front.y, 0, 1e-5);
        EXPECT_NEAR(front.z, -3, 1e-5);
    }
}

} // namespace
