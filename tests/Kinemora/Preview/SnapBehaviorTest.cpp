// The snapping engine: the threshold of 4 (strict), centres only when the objects' centres lie close
// together, the first match per axis in guide order, and rows and columns on their own axis only.
#include "Kinemora/Preview/SnapBehavior.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// Gives guides and object rectangles to the snapping engine and checks the offset it answers for
// each axis. Each table row runs on its own engine: a function adds the guides, the rectangles are
// wrapped as snappable objects, and the result is compared with the expected move. A second test
// reads the edges and centres that the guides themselves report. The movie's centre, used by the
// centre cases, is (320, 180).
const Rectangle Movie(0, 0, 640, 360);
// The title-safe rectangles of the movie: 10 %, then 5 %.
const Rectangle TenPercent(64, 36, 512, 288);
const Rectangle FivePercent(32, 18, 576, 324);

std::vector<std::shared_ptr<SnappableObject>> objects(const std::vector<Rectangle>& rectangles)
{
    std::vector<std::shared_ptr<SnappableObject>> list;
    for (const Rectangle& rectangle : rectangles)
        list.push_back(std::make_shared<SnappableRectangleObject>(rectangle));
    return list;
}

void movieOnly(SnapBehavior& behavior)
{
    behavior.addRectangleGuide(Movie);
}

// The order of these calls is part of the test: an earlier guide within the threshold beats a
// nearer later one.
void titleSafeAndMovie(SnapBehavior& behavior)
{
    behavior.addRectangleGuide(TenPercent);
    behavior.addRectangleGuide(FivePercent);
    behavior.addRectangleGuide(Movie);
}

TEST(SnapBehavior, EachAxisTakesTheFirstMatchWithinTheThreshold)
{
    // Centres 318 and 328 average 323, only 3 from 320, but lie too far apart to count. Centres
    // 316.5 and 320 are close enough, and their middle, 318.25, needs 1.75.
    const struct {
        const char* name;
        std::function<void(SnapBehavior&)> guides;
        std::vector<Rectangle> objects;
        // The expected move is guide position minus object position: an edge at 3.5 against 0
        // gives -3.5.
        Point offset;
    } cases[] = {
        {"no guides", [](SnapBehavior&) {}, {{1, 1, 100, 50}}, {0, 0}},
        {"no objects", movieOnly, {}, {0, 0}},
        {"left edge 3.5 inside the movie's", movieOnly, {{3.5f, 100, 100, 50}}, {-3.5f, 0}},
        {"left edge exactly 4 away", movieOnly, {{4, 100, 100, 50}}, {0, 0}},
        {"right edge 3.9 outside the movie's", movieOnly, {{543.9f, 100, 100, 50}}, {-3.9f, 0}},
        {"centre 2 left of the movie's", movieOnly, {{268, 100, 100, 50}}, {2, 0}},
        {"centre 2 below the movie's, edges far", movieOnly, {{100, 153, 100, 50}}, {0, 2}},
        {"both axes at once", movieOnly, {{2, 357, 100, 50}}, {-2, 3}},
        {"two centres 10 apart never snap by centre", movieOnly, {{268, 100, 100, 50}, {278, 100, 100, 50}}, {0, 0}},
        {"two centres 10 apart still snap by edge", movieOnly, {{2, 100, 100, 50}, {12, 100, 100, 50}}, {-2, 0}},
        {"centres spread exactly 4: no centre snap", movieOnly, {{266, 100, 100, 50}, {270, 100, 100, 50}}, {0, 0}},
        {"centres spread 3.5: their middle is aligned",
         movieOnly,
         {{266.5f, 100, 100, 50}, {270, 100, 100, 50}},
         {1.75f, 0}},
        {"the 10 % guide comes first though the movie's edge is nearer",
         titleSafeAndMovie,
         {{67, 100, 572, 50}},
         {-3, 0}},
        {"a guide's edges before its centre",
         [](SnapBehavior& b) {
             // The object's edges are 103 and 299 and its centre is 201. The right edge needs only
             // +1 and the centre -1, but the left edge matches first and gives -3.
             b.addRectangleGuide({100, 0, 200, 400});
         },
         {{103, 500, 196, 50}},
         {-3, 0}},
        {"a row moves y only", [](SnapBehavior& b) { b.addGuideAtRow(100); }, {{98, 97, 50, 33}}, {0, 3}},
        {"a column moves x only, before a row added later",
         [](SnapBehavior& b) {
             // The object's y of 97 is 1 away from 98, so a column acting on y would give +1
             // instead of the row's +3.
             b.addGuideAtColumn(98);
             b.addGuideAtRow(100);
         },
         {{300, 97, 50, 33}},
         {0, 3}},
        {"a row's centre", [](SnapBehavior& b) { b.addGuideAtRow(100); }, {{300, 73, 50, 50}}, {0, 2}},
        {"a column's centre", [](SnapBehavior& b) { b.addGuideAtColumn(100); }, {{73, 300, 50, 50}}, {2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guides add up on a behavior, so a shared one would carry them into the next case.
        SnapBehavior behavior;
        c.guides(behavior);
        const Point offset = behavior.snapObjects(objects(c.objects));
        EXPECT_NEAR(offset.x(), c.offset.x(), 1e-4);
        EXPECT_NEAR(offset.y(), c.offset.y(), 1e-4);
    }
}

TEST(SnapBehavior, GuidesAnswerTheirEdgesAndCentres)
{
    const SnapGuideRectangle rectangle(Rectangle(10, 20, 30, 40));
    EXPECT_EQ(rectangle.horizontalPositions(), (SnapValues{10, 40}));
    EXPECT_EQ(rectangle.verticalPositions(), (SnapValues{20, 60}));
    EXPECT_EQ(rectangle.horizontalCenters(), (SnapValues{25}));
    EXPECT_EQ(rectangle.verticalCenters(), (SnapValues{40}));
    const SnapGuideHorizontal row(7);
    // With no x positions, a row can't pull an object sideways.
    EXPECT_TRUE(row.horizontalPositions().empty());
    EXPECT_EQ(row.verticalCenters(), (SnapValues{7}));
    const SnapGuideVertical column(9);
    EXPECT_TRUE(column.verticalCenters().empty());
    EXPECT_EQ(column.horizontalCenters(), (SnapValues{9}));
}

} // namespace
