// Blinds turn their slats in a wave whose overlap the concurrency sets; Cross Bar spins neighbouring bars
// in opposite senses.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TransitionTest;
using Orbel::Imaging::DrawingListEntry;

namespace {

// Checks position and turn from one drawing list per case, not from pixels. Slat n owns entries 2n
// and 2n + 1, its two faces, counted from the left whichever way the wave runs.
TEST(Blinds, EachSlatTurnsInItsOwnShareOfTheProgress)
{
    const auto transition = sceneTransition(L"Blinds").make();
    // Tile size 3: four vertical slats; the turn of each slat's first face, 0 to 120 degrees.
    const struct {
        int side;
        // At 0 the four slats turn one after another, a quarter of the progress each: 0.125 is
        // half of slat 0's quarter, so it stands at 60 of 120 degrees. At 1 they share the whole
        // progress, so 0.5 puts all four at 60.
        float concurrency;
        float progress;
        // Indexed by place from the left, not by turning order, so direction 2 at 0.125 lists the
        // same turns as direction 1 at 0.875.
        std::vector<double> turns;
    } cases[] = {
        {1, 0, 0.125f, {60, 0, 0, 0}},
        {1, 0, 0.25f, {120, 0, 0, 0}},
        {1, 0, 0.5f, {120, 120, 0, 0}},
        {1, 0, 0.75f, {120, 120, 120, 0}},
        {1, 0, 0.875f, {120, 120, 120, 60}},
        {1, 1, 0.5f, {60, 60, 60, 60}},
        // Direction 2 runs backwards from the right edge: early on only slat 3 is still turning.
        {2, 0, 0.125f, {120, 120, 120, 60}},
    };
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.side, L"inputSideDirection");
        properties.setPropertyForKey(3, L"inputTileSize");
        properties.setPropertyForKey(c.concurrency, L"inputMotionConcurrency");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), c.progress, properties));
        // Two faces for four slats. The loop below reads up to entry 7, so a shorter list has to
        // stop the test here.
        ASSERT_EQ(entries.size(), 8u);
        for (std::size_t slat = 0; slat < 4; ++slat) {
            const DrawingListEntry& first = entryAt(entries, 2 * slat);
            const DrawingListEntry& second = entryAt(entries, 2 * slat + 1);
            EXPECT_EQ(first.m_image_model->extent().origin.x(), 100.0f * slat);
            const double turn = turnAboutY(first, Orbel::Transitions::Scene::FillScaleAt4);
            EXPECT_NEAR(angleBetween(turn, c.turns[slat]), 0, 1e-3)
                << "side " << c.side << " at " << c.progress << ", slat " << slat;
            // The second face stands 120 degrees on.
            EXPECT_NEAR(angleBetween(turnAboutY(second, Orbel::Transitions::Scene::FillScaleAt4), turn - 120), 0, 1e-3);
        }
    }
}

// Unlike a blind's slat, a bar has a single entry, so the list index is also the bar number.
TEST(CrossBar, NeighbouringBarsSpinInOppositeSensesAndStandEdgeOnHalfway)
{
    const auto transition = sceneTransition(L"CrossBar").make();
    const struct {
        int orientation;
        unsigned int count;
        float progress;
        // Even bars go from 0 towards 90 degrees, then from 270 to 360; odd bars mirror this. The
        // turn thus jumps by 180 degrees at halfway, where the bar is edge on, and the 0.5 row
        // expects the value after the jump.
        double even, odd; // the turns of bars 0 and 1
    } cases[] = {
        {1, 8, 0.25f, 45, -45},
        {1, 8, 0.5f, 270, 90},
        {1, 8, 0.75f, 315, 45},
        {2, 6, 0.25f, 45, -45},
    };
    for (const auto& c : cases) {
        auto properties = defaultProperties(*transition);
        properties.setPropertyForKey(c.orientation, L"inputOrientation");
        properties.setPropertyForKey(2, L"inputTileSize");
        const auto& entries =
            drawingListOf(transition->imageModelWithProperties(fromPicture(), toPicture(), c.progress, properties));
        ASSERT_EQ(entries.size(), c.count);
        const bool vertical = c.orientation == 2;
        for (std::size_t bar = 0; bar < c.count; ++bar) {
            const DrawingListEntry& entry = entryAt(entries, bar);
            // Bars start on whole pixels.
            const float start = std::floor(float(bar) * (vertical ? Width : Height) / c.count + 0.5f);
            // Eight bars over 300 rows are 37.5 high, so bar 1 starts at 38 and bar 2 at 75; six
            // over 400 columns put bar 1 at 67.
            EXPECT_EQ(entry.m_image_model->extent().origin.x(), vertical ? start : 0.0f);
            EXPECT_EQ(entry.m_image_model->extent().origin.y(), vertical ? 0.0f : start);
            // Vertical bars turn about -x.
            const double turn = vertical ? -turnAboutX(entry) : turnAboutY(entry);
            EXPECT_NEAR(angleBetween(turn, bar % 2 == 0 ? c.even : c.odd), 0, 1e-3)
                << c.orientation << " at " << c.progress << ", bar " << bar;
        }
    }
}

} // namespace
