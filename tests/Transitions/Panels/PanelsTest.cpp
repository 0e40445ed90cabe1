// The panel transitions: the background lies flat behind, the panel swings about its hinge, turns or
// tumbles edge-on, and shrinks away.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"

#include <gtest/gtest.h>

#include <QString>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

std::list<DrawingListEntry> panelEntries(const wchar_t* name, int inOut, const wchar_t* key, int value, float progress)
{
    const auto transition = sceneTransition(name).make();
    auto properties = defaultProperties(*transition);
    properties.setPropertyForKey(inOut, L"inputInOut");
    properties.setPropertyForKey(value, key);
    return drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
}

TEST(Door, TheHingedEdgeStaysOnTheFramesEdgeWhileTheFreeEdgeRecedes)
{
    // The hinge as two corners of the panel's square, and the middle of the free edge.
    const struct {
        int edge;
        double hingeX[2], hingeY[2];
        double freeX, freeY;
    } cases[] = {
        {1, {-1, 1}, {1, 1}, 0, -1},
        {2, {1, 1}, {-1, 1}, -1, 0},
        {3, {-1, 1}, {-1, -1}, 0, 1},
        {4, {-1, -1}, {-1, 1}, 1, 0},
    };
    for (const auto& c : cases) {
        for (const int inOut : {1, 2}) {
            const auto& entries = panelEntries(L"Door", inOut, L"inputEdge", c.edge, 0.4f);
            ASSERT_EQ(entries.size(), 2u);
            // The background first, the panel second.
            EXPECT_EQ(entryAt(entries, 0).m_image_model, inOut == 1 ? toPicture() : fromPicture());
            const DrawingListEntry& panel = entryAt(entries, 1);
            EXPECT_EQ(panel.m_image_model, inOut == 1 ? fromPicture() : toPicture());
            for (int corner = 0; corner < 2; ++corner) {
                const FramePoint hinge = framePoint(panel, c.hingeX[corner], c.hingeY[corner]);
                EXPECT_NEAR(hinge.x, c.hingeX[corner], 1e-4) << c.edge;
                EXPECT_NEAR(hinge.y, c.hingeY[corner], 1e-4) << c.edge;
            }
            EXPECT_LT(eyePoint(panel, c.freeX, c.freeY).z, -3.5) << c.edge;
        }
    }
}

TEST(PanelTransitions, ThePanelStandsEdgeOnWhereThePathTurnsItAQuarter)
{
    // The panel seen edge-on: all its corners on the frame's vertical centre line (turns about y) or
    // horizontal one (about x).
    const struct {
        const wchar_t* name;
        int inOut;
        int side;
        float progress;
    } cases[] = {
        {L"Rotate", 1, 1, 1},     {L"Rotate", 1, 3, 1},     {L"Rotate", 2, 2, 0},     {L"Rotate", 2, 4, 0},
        {L"Tumble", 1, 1, 0.25f}, {L"Tumble", 1, 4, 0.25f}, {L"Tumble", 2, 2, 0.75f}, {L"Tumble", 2, 3, 0.75f},
    };
    for (const auto& c : cases) {
        const auto& entries = panelEntries(c.name, c.inOut, L"inputSideDirection", c.side, c.progress);
        ASSERT_EQ(entries.size(), 2u);
        const DrawingListEntry& panel = entryAt(entries, 1);
        const bool aboutY = c.side <= 2;
        for (const double x : {-1.0, 1.0}) {
            for (const double y : {-1.0, 1.0}) {
                const FramePoint corner = framePoint(panel, x, y);
                EXPECT_NEAR(aboutY ? corner.x : corner.y, 0, 1e-5)
                    << QString::fromWCharArray(c.name).toStdString() << " " << c.inOut << " " << c.side;
            }
        }
    }
}

TEST(Tumble, ThePanelRecedesToDepthFourSpinsAgainstTheArrivalAndShrinksToNothing)
{
    // A quarter of the way: a quarter turn at depth 4, scale 1.
    const DrawingListEntry quarter = entryAt(panelEntries(L"Tumble", 1, L"inputSideDirection", 1, 0.25f), 1);
    EXPECT_NEAR(eyePoint(quarter, 0, 0).z, -4, 1e-6);
    EXPECT_NEAR(eyePoint(quarter, 0, 1).y, 1, 1e-6);

    // The arriving panel spins about -y: a tenth of the way left (t = 0.1) it has turned -36 degrees
    // about y where the leaving one has turned +36.
    EXPECT_NEAR(angleBetween(turnAboutY(entryAt(panelEntries(L"Tumble", 1, L"inputSideDirection", 1, 0.1f), 1)), 36), 0,
                1e-3);
    EXPECT_NEAR(angleBetween(turnAboutY(entryAt(panelEntries(L"Tumble", 2, L"inputSideDirection", 1, 0.9f), 1)), -36),
                0, 1e-3);

    // At the end the panel has shrunk to its centre.
    const DrawingListEntry gone = entryAt(panelEntries(L"Tumble", 1, L"inputSideDirection", 1, 1), 1);
    for (const double x : {-1.0, 1.0}) {
        const Vector3 corner = eyePoint(gone, x, x);
        EXPECT_NEAR(corner.x, 0, 1e-6);
        EXPECT_NEAR(corner.y, 0, 1e-6);
    }
}

} // namespace
