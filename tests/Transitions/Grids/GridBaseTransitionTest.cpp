// The grid engine: the staggered progress of the cells, what each cell transition is given, where its
// picture lands, and the empty and unknown cases.
#include "RecordingTransition.h"
#include "TransitionTestSupport.h"

#include "Transitions/Grids/GridBaseTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using Foundation::String;
using geometry::Rectangle;

namespace {

const String CellIdentifier = L"test.grid.RecordingCell";

// Hands the engine a cell list and a cell transition picked by the test, so the stagger and
// placement can be checked without a layout of columns, rows or squares computing the cells.
class CellGrid : public Transitions::GridBaseTransition {
public:
    CellGrid(std::vector<Rectangle> cells, String cellTransition = CellIdentifier)
        : GridBaseTransition(L"CheckerboardWipe")
        , m_cells(std::move(cells))
        , m_cellTransition(std::move(cellTransition))
    {
    }

    ModelPtr imageModelWithProperties(ModelPtr from, ModelPtr to, float progress, const Properties& properties) override
    {
        return imageModelWithProperties2(from, to, progress, properties, m_cellTransition, m_cells);
    }

private:
    const std::vector<Rectangle> m_cells;
    const String m_cellTransition;
};

// Cells of 30 by 20 lie edge to edge from x = 0 at y = 10; twelve of them reach x = 360. Their
// order in the list is the order in which they start.
std::vector<Rectangle> rowOfCells(int count)
{
    std::vector<Rectangle> cells;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(float(30 * i), 10.0f, 30.0f, 20.0f);
    return cells;
}

// Sets just the frame size and the concurrency, with no other defaults, so a test adds whatever
// further key it wants to see passed on.
Properties withConcurrency(float concurrency)
{
    Properties properties;
    properties.setPropertyForKey(geometry::Size(Width, Height), L"inputOutputSize");
    properties.setPropertyForKey(concurrency, L"inputMotionConcurrency");
    return properties;
}

// The expected vector holds one local progress per cell, in list order.
struct StaggerCase {
    int cells;
    float concurrency;
    float progress;
    std::vector<float> expected;
};

TEST(GridBaseTransition, CellsStartOneAfterAnotherByTheMotionConcurrency)
{
    // With n cells and concurrency c the whole lasts 1 + (n - 1) x c cell durations, and cell i
    // shows that total x progress - i x c, clamped to 0..1. Twelve cells at 0.25 give 1 + 11 x
    // 0.25 = 3.75; at progress 0.5 that is 1.875, so cell 4 is at 1.875 - 1 = 0.875 and cell 8 has
    // not begun.
    const StaggerCase cases[] = {
        // T = 3.75 x progress: four cells done, four moving, four waiting.
        {12, 0.25f, 0.5f, {1, 1, 1, 1, 0.875f, 0.625f, 0.375f, 0.125f, 0, 0, 0, 0}},
        {12, 0.25f, 0, std::vector<float>(12, 0.0f)},
        {12, 0.25f, 1, std::vector<float>(12, 1.0f)},
        // Concurrency 0: every cell moves with the whole transition.
        {12, 0, 0.5f, std::vector<float>(12, 0.5f)},
        // Concurrency 1: each cell starts when the one before it ends.
        {4, 1, 0.5f, {1, 1, 0, 0}},
        {4, 1, 0.625f, {1, 1, 0.5f, 0}},
    };
    // The grid knows its cell transition only by identifier, so this object has to exist before
    // the grids run and outlive them.
    RecordingTransition recording(CellIdentifier);
    for (const StaggerCase& c : cases) {
        CellGrid grid(rowOfCells(c.cells));
        grid.imageModelWithProperties(fromPicture(), toPicture(), c.progress, withConcurrency(c.concurrency));
        const std::vector<float> progresses = recording.progresses();
        // Cells that wait or have ended are still played, at 0 or 1, so the count equals the
        // number of cells. The assertion also guards the indexing below.
        ASSERT_EQ(progresses.size(), c.expected.size());
        for (std::size_t i = 0; i < progresses.size(); ++i)
            EXPECT_FLOAT_EQ(progresses[i], c.expected[i]) << c.cells << " cells, c " << c.concurrency << ", cell " << i;
        // Without this the next case would also count the calls of this one.
        recording.clear();
    }
}

TEST(GridBaseTransition, EachCellPlaysItsOwnFrameAtTheOriginAndLandsInPlace)
{
    const RecordingTransition recording(CellIdentifier);
    // Two sizes, and a second cell away from the origin, tell a cell's own frame apart from its
    // place in the whole frame.
    const std::vector<Rectangle> cells = {Rectangle(0, 0, 100, 50), Rectangle(250, 100, 30, 150)};
    CellGrid grid(cells);
    Properties properties = withConcurrency(1);
    properties.setPropertyForKey(7, L"inputSideDirection");
    // The first cell has ended (it shows "to"), the second not begun ("from").
    const QImage frame = renderFrame(grid.imageModelWithProperties(fromPicture(), toPicture(), 0.5f, properties));

    ASSERT_EQ(recording.calls().size(), 2u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const RecordedCall& call = recording.calls()[i];
        // any_cast throws when the stored type differs, so these checks cover the type of each
        // property as well as its value.
        EXPECT_TRUE(boost::any_cast<geometry::Size>(call.properties.propertyForKey(L"inputOutputSize"))
                    == cells[i].size);
        // The second cell lies at (250, 100), yet its picture arrives with its corner at (0, 0).
        EXPECT_TRUE(call.fromExtent == Rectangle::fromSize(cells[i].size)) << i;
        EXPECT_EQ(boost::any_cast<int>(call.properties.propertyForKey(L"inputSideDirection")), 7);
        EXPECT_EQ(boost::any_cast<float>(call.properties.propertyForKey(L"inputMotionConcurrency")), 1.0f);
    }
    // The expected colours are taken at whole-frame coordinates: each cell shows the part of the
    // picture that belongs at its place. The pixels tested are the cells' opposite corners, the
    // last at 250 + 30 - 1 and 100 + 150 - 1.
    EXPECT_TRUE(colorNear(pixelAt(frame, 0, 0), toColor(0, 0), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 99, 49), toColor(99, 49), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 250, 100), fromColor(250, 100), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 279, 249), fromColor(279, 249), 0));
    // Outside the cells neither picture shows.
    EXPECT_EQ(pixelAt(frame, 100, 25).alpha(), 0);
    EXPECT_EQ(pixelAt(frame, 265, 250).alpha(), 0);
}

TEST(GridBaseTransition, NoCellsShowNeitherPictureAndAnUnknownCellTransitionDissolves)
{
    CellGrid empty({});
    const QImage nothing =
        renderFrame(empty.imageModelWithProperties(fromPicture(), toPicture(), 0.5f, withConcurrency(0.25f)));
    for (const int x : {0, 200, 399})
        EXPECT_EQ(pixelAt(nothing, x, 150).alpha(), 0) << x;

    // A single cell lasts the whole transition at any concurrency, so its progress is 0.5.
    CellGrid unknown({Rectangle::fromSize(geometry::Size(Width, Height))}, L"test.grid.NoSuchTransition");
    const QImage dissolved =
        renderFrame(unknown.imageModelWithProperties(fromPicture(), toPicture(), 0.5f, withConcurrency(0.25f)));
    // Both pictures have red 200 / 2 and green 150 / 2 here; blue is halfway between 0 and 255.
    EXPECT_TRUE(colorNear(pixelAt(dissolved, 200, 150), QColor(100, 75, 128), 2));
}

} // namespace
