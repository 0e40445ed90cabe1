// Slide Away, Zoom Fly and Swoosh move whole pictures as cards through the scene; Shutter swings nine
// blades about pivots round the frame.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

std::list<DrawingListEntry> entriesOf(const wchar_t* name, float progress, const wchar_t* key = nullptr, int value = 0)
{
    const auto transition = sceneTransition(name).make();
    auto properties = defaultProperties(*transition);
    if (key)
        properties.setPropertyForKey(value, key);
    return drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), progress, properties));
}

void expectPoint(const Vector3& actual, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(actual.x, x, 1e-5) << what;
    EXPECT_NEAR(actual.y, y, 1e-5) << what;
    EXPECT_NEAR(actual.z, z, 1e-5) << what;
}

TEST(SlideAway, TheCardStandsAsASideWallHalfwayAndShrinksAway)
{
    const struct {
        int side;
        double x, y;
        bool aboutY;
        double turn;
    } cases[] = {
        {1, 1, 0, true, 90},
        {2, -1, 0, true, -90},
        {3, 0, -1, false, 90},
        {4, 0, 1, false, -90},
    };
    for (const auto& c : cases) {
        const auto halfway = entriesOf(L"SlideAway", 0.5f, L"inputSideDirection", c.side);
        ASSERT_EQ(halfway.size(), 2u);
        const DrawingListEntry& card = entryAt(halfway, 1);
        expectPoint(eyePoint(card, 0, 0), c.x, c.y, -4, "card centre");
        const double turn = c.aboutY ? turnAboutY(card) : turnAboutX(card);
        EXPECT_NEAR(angleBetween(turn, c.turn), 0, 1e-3) << c.side;
        // Gone at the end.
        const auto end = entriesOf(L"SlideAway", 1, L"inputSideDirection", c.side);
        expectPoint(eyeDirection(entryAt(end, 1), 1, 1, 0), 0, 0, 0, "card at 1");
    }
    // At 0 the card fills the frame at depth exactly 3, unturned.
    expectPoint(eyePoint(entryAt(entriesOf(L"SlideAway", 0), 1), 1, 1), 1, 1, -3, "card corner at 0");
}

TEST(ZoomFly, ThePicturesSwitchExactlyAtTheThresholds)
{
    // The turn about y of the one card and whether it shows the second picture, turned a further half
    // revolution; between thresholds the same pose shows whichever picture faces the eye.
    const struct {
        float progress;
        bool second;
    } cases[] = {
        {std::nextafter(0.110325f, 0.0f), false},
        {0.110325f, true},
        {std::nextafter(0.36365f, 0.0f), true},
        {0.36365f, false},
        {std::nextafter(0.615725f, 0.0f), false},
        {0.615725f, true},
        {0.9f, true},
    };
    for (const auto& c : cases) {
        const auto entries = entriesOf(L"ZoomFly", c.progress);
        ASSERT_EQ(entries.size(), 1u);
        const double t = c.progress;
        const double pose = t < 0.75 ? (1 - std::cos(4 * M_PI * t)) * 90 : 180;
        EXPECT_NEAR(angleBetween(turnAboutY(entryAt(entries, 0)), c.second ? pose + 180 : pose), 0, 1e-2) << c.progress;
    }
    // A quarter of the way the card shows the second picture unmirrored at depth 4, not offset.
    const auto quarter = entriesOf(L"ZoomFly", 0.25f);
    expectPoint(eyePoint(entryAt(quarter, 0), 0, 0), 0, 0, -4, "card centre at 0.25");
    EXPECT_NEAR(angleBetween(turnAboutY(entryAt(quarter, 0)), 0), 0, 1e-3);
}

TEST(Swoosh, TheCardGrowsFromNothingBeyondTheFarPlaneAndStandsHalfSizeEdgeOnHalfway)
{
    // At 0 only the background shows: the card has no size and lies beyond the far plane, 7.
    const auto start = entriesOf(L"Swoosh", 0);
    ASSERT_EQ(start.size(), 3u);
    expectPoint(eyeDirection(entryAt(start, 2), 1, 1, 0), 0, 0, 0, "card at 0");
    EXPECT_LT(eyePoint(entryAt(start, 2), 0, 0).z, -7);

    const struct {
        int corner;
        double x, y;
        double spin; // the card's up direction, turned in the frame's plane
    } cases[] = {
        {1, 0.5, 0.5, -45},
        {2, -0.5, 0.5, 45},
        {3, -0.5, 0.5, -45},
        {4, 0.5, 0.5, 45},
    };
    for (const auto& c : cases) {
        const auto halfway = entriesOf(L"Swoosh", 0.5f, L"inputCorner", c.corner);
        const DrawingListEntry& card = entryAt(halfway, 2);
        expectPoint(eyePoint(card, 0, 0), c.x, c.y, -3 - 1.0 / 8192 - 4 * std::cos(M_PI / 4), "card centre");
        // Half size, edge-on: its x axis points along the line of sight.
        const Vector3 across = eyeDirection(card, 1, 0, 0);
        EXPECT_NEAR(std::hypot(across.x, across.y), 0, 1e-5) << c.corner;
        EXPECT_NEAR(std::fabs(across.z), 0.5, 1e-5) << c.corner;
        const Vector3 up = eyeDirection(card, 0, 1, 0);
        EXPECT_NEAR(std::hypot(up.x, up.y), 0.5, 1e-5) << c.corner;
        EXPECT_NEAR(std::atan2(-up.x, up.y) * 180 / M_PI, c.spin, 1e-3) << c.corner;
    }
}

TEST(Shutter, BladesOpenAtTheEndsAndCloseHalfwayWhileThePictureBehindChanges)
{
    for (float progress : {0.0f, 0.5f, 1.0f}) {
        const auto entries = entriesOf(L"Shutter", progress);
        ASSERT_EQ(entries.size(), 10u);
        for (int j = 0; j < 9; ++j) {
            // The blade's long edge, with the iris's vertical stretch of 4/3 taken out.
            const Vector3 edge = eyeDirection(entryAt(entries, j), 1, 0, 0);
            const double turn = std::atan2(edge.y * 3 / 4, edge.x) * 180 / M_PI;
            const double expected = 40 * j - 110 - 70 * std::sin(M_PI * progress);
            EXPECT_NEAR(angleBetween(turn, expected), 0, 1e-3) << progress << ", blade " << j;
            // Its corner sits on a pivot 1.73 from the centre.
            const Vector3 pivot = eyePoint(entryAt(entries, j), -1, -1);
            EXPECT_NEAR(std::hypot(pivot.x, pivot.y * 3 / 4), 1.73, 1e-5);
        }
    }
}

} // namespace
