// Reflection turns two faces about their shared edge over a shiny floor; Revolving Door turns two leaves
// about a hinge; Swing Door opens one picture as two halves over the other.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <utility>
#include <vector>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

std::list<DrawingListEntry> entriesOf(const wchar_t* name, float progress,
                                      const std::vector<std::pair<const wchar_t*, int>>& settings)
{
    const auto transition = sceneTransition(name).make();
    auto properties = defaultProperties(*transition);
    for (const auto& setting : settings)
        properties.setPropertyForKey(setting.second, setting.first);
    return drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
}

void expectSameTransforms(const DrawingListEntry& a, const DrawingListEntry& b, const char* what)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(a.m_model_view.matrixFloats()[i], b.m_model_view.matrixFloats()[i], 1e-5)
            << what << " element " << i;
        EXPECT_NEAR(a.m_projection.matrixFloats()[i], b.m_projection.matrixFloats()[i], 1e-6)
            << what << " element " << i;
    }
}

TEST(Reflection, TheSharedEdgeCrossesTheFrameAndOtherDirectionsDrawNothing)
{
    // Halfway the shared edge lies on the centre line at depth 5.8, both faces at 45 degrees.
    for (int direction : {1, 2}) {
        const auto entries = entriesOf(L"Reflection", 0.5f, {{L"inputHorizontalDirection", direction}});
        ASSERT_EQ(entries.size(), 4u);
        // Each face's centre lies 1.05 from the edge, 45 degrees back.
        const Vector3 a = eyePoint(entryAt(entries, 2), 0, 0);
        const Vector3 b = eyePoint(entryAt(entries, 3), 0, 0);
        EXPECT_NEAR(a.x, -b.x, 1e-5);
        EXPECT_NEAR(std::fabs(a.x), 1.05 / std::sqrt(2.0), 1e-5);
        EXPECT_NEAR(a.z, -3 - 2.7965505668562134 - 1.0 / 8192 + 1.05 / std::sqrt(2.0), 1e-4);
        // The reflections hang upside down directly below their faces' bottom edges.
        for (std::size_t face : {0u, 1u}) {
            // The strip's bottom edge, flipped to its top, meets the face's bottom edge; its top hangs below.
            const Vector3 hung = eyePoint(entryAt(entries, face), 0, -1);
            const Vector3 bottom = eyePoint(entryAt(entries, face + 2), 0, -1);
            EXPECT_NEAR(hung.x, bottom.x, 1e-5);
            EXPECT_NEAR(hung.y, bottom.y, 1e-5);
            EXPECT_NEAR(hung.z, bottom.z, 1e-5);
            EXPECT_NEAR(eyePoint(entryAt(entries, face), 0, -0.6).y, -1.4, 1e-5);
        }
    }
    EXPECT_EQ(entriesOf(L"Reflection", 0.5f, {{L"inputHorizontalDirection", 3}}).size(), 0u);
    EXPECT_EQ(entriesOf(L"Reflection", 0.5f, {{L"inputHorizontalDirection", 0}}).size(), 0u);
}

TEST(RevolvingDoor, OnlyAVerticalHingeGivesTheArrivingLeafAFloorReflectionListedFirst)
{
    const struct {
        int edge;
        std::size_t count;
    } cases[] = {{1, 2}, {2, 3}, {3, 2}, {4, 3}};
    for (const auto& c : cases) {
        const auto entries = entriesOf(L"RevolvingDoor", 0.3f, {{L"inputInOut", 1}, {L"inputEdge", c.edge}});
        ASSERT_EQ(entries.size(), c.count) << c.edge;
        if (c.count == 3) {
            // The reflection's flipped bottom edge meets the leaf's bottom edge.
            const DrawingListEntry& reflection = entryAt(entries, 0);
            const DrawingListEntry& leaf = entryAt(entries, 1);
            const Vector3 hung = eyePoint(reflection, 0.5, -1);
            const Vector3 bottom = eyePoint(leaf, 0.5, -1);
            EXPECT_NEAR(hung.x, bottom.x, 1e-5) << c.edge;
            EXPECT_NEAR(hung.y, bottom.y, 1e-5) << c.edge;
            EXPECT_NEAR(hung.z, bottom.z, 1e-5) << c.edge;
        }
    }
}

TEST(Doors, InOutTwoRunsTheFramesOfOneBackwardsWithThePicturesExchanged)
{
    const struct {
        const wchar_t* name;
        const wchar_t* key;
        int value;
    } cases[] = {
        {L"SwingDoor", L"inputTwoSides", 1},
        {L"SwingDoor", L"inputTwoSides", 2},
        {L"RevolvingDoor", L"inputEdge", 2},
        {L"RevolvingDoor", L"inputEdge", 3},
    };
    for (const auto& c : cases) {
        for (float progress : {0.0f, 0.3f, 1.0f}) {
            const auto forwards = entriesOf(c.name, progress, {{L"inputInOut", 1}, {c.key, c.value}});
            const auto backwards = entriesOf(c.name, 1 - progress, {{L"inputInOut", 2}, {c.key, c.value}});
            ASSERT_EQ(forwards.size(), backwards.size());
            for (std::size_t i = 0; i < forwards.size(); ++i)
                expectSameTransforms(entryAt(forwards, i), entryAt(backwards, i), "entry");
        }
    }
}

} // namespace
