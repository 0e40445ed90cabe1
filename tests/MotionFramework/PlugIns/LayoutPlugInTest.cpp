// The layout registry, the grid layout's cells and shapes, and the layout and background a new group
// starts with.
#include "ClipStructureSupport.h"
#include "Support/FailedCheck.h"

#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Color.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;

namespace {

// A clip that records the ratios its group offers it.
class ShapedClip : public TimedClip {
public:
    using TimedClip::TimedClip;
    // The base version is not called; the ratio is just recorded. The newest offer is at the back,
    // which is where the tests read it.
    void changeAspectRatio(float ratio) override { offered.push_back(ratio); }
    std::vector<float> offered;
};

} // namespace

TEST(LayoutPlugInManagerTest, TheGridIsRegisteredAndADuplicateFailsWithTheRegistryText)
{
    auto* manager = LayoutPlugInManager::instance();
    const auto grid = manager->layoutPlugInForIdentifier(GridLayoutIdentifier);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->displayName(), String(L"Grid"));
    // Lookup is exact, so an all-lower-case spelling of the name finds nothing.
    EXPECT_EQ(manager->layoutPlugInForIdentifier(L"com.orbelworks.motion.layout.gridlayout"), nullptr);

    const std::string text = Kinemora::Testing::failedCheckText(
        [&] { manager->registerLayoutPlugIn(std::make_shared<GridLayoutPlugIn>()); });
    EXPECT_EQ(text,
              "MotionFramework/Layout:334: ASSERT FAILED m_layout_plug_ins.find(identifier) == "
              "m_layout_plug_ins.end()");
    // Comparing pointers shows that the first grid object stays registered and was not replaced by
    // the refused one.
    EXPECT_EQ(manager->layoutPlugInForIdentifier(GridLayoutIdentifier), grid);
}

TEST(LayoutPlugInManagerTest, ANewGroupHasTheGridAndTheSolidBackgroundWithTheirDefaults)
{
    const auto group = std::make_shared<NewConnectedClip>();
    EXPECT_EQ(group->layoutEffect()->identifier(), String(GridLayoutIdentifier));
    // The any_cast needs the exact type, so this also pins that the default is held as unsigned
    // int; a stored int would throw here.
    EXPECT_EQ(boost::any_cast<unsigned int>(group->layoutEffect()->parameterForKey(GridLayoutPlugIn::GridSizeKey)), 0u);
    EXPECT_EQ(boost::any_cast<unsigned int>(group->layoutEffect()->parameterForKey(GridLayoutPlugIn::SpacingStyleKey)),
              0u);
    EXPECT_TRUE(group->layoutEffect()->containsParameterForKey(GridLayoutPlugIn::GridSizeKey));
    EXPECT_EQ(group->backgroundEffect()->identifier(), String(SolidBackgroundIdentifier));
    EXPECT_TRUE(group->backgroundEffect()->containsParameterForKey(SolidBackgroundPlugIn::ColorKey));
    // The frame is given in fractions of the whole area, so (0, 0, 1, 1) fills it.
    EXPECT_EQ(group->frame(), Rectangle(0, 0, 1, 1));
    EXPECT_NE(group->layoutEffect()->behavior(), nullptr);
    EXPECT_NE(group->backgroundEffect()->behavior(), nullptr);
    // An identifier no layout answers reads as the grid.
    group->layoutEffect()->setIdentifier(L"com.example.layout.Missing");
    EXPECT_EQ(group->layoutEffect()->identifier(), String(GridLayoutIdentifier));
}

TEST(GridCellsTest, GridSizesAndSpacingsGiveTheirCells)
{
    // gridSize and spacing are stored codes, and columns and rows are the grid a code stands for.
    // Cells count row by row from the top left: in the 3 x 2 grid, cell 4 is row 1, column 1.
    struct Case {
        unsigned int gridSize, spacing;
        unsigned int columns, rows;
        unsigned int cell;
        Rectangle expected;
    };
    // Frame (0, 0, 640, 480); row 0 is the top row.
    const Case cases[] = {
        {0, 0, 1, 1, 0, Rectangle(0, 0, 640, 480)},
        {3, 0, 2, 2, 0, Rectangle(0, 240, 320, 240)},
        {3, 0, 2, 2, 3, Rectangle(320, 0, 320, 240)},
        {1, 0, 2, 1, 1, Rectangle(320, 0, 320, 480)},
        {2, 0, 1, 2, 1, Rectangle(0, 0, 640, 240)},
        {5, 0, 3, 2, 4, Rectangle(640.0f / 3, 0, 640.0f / 3, 240)},
        {9, 7, 1, 1, 0, Rectangle(0, 0, 640, 480)},
        // Small spacing: gap 8 of 480 lines.
        {3, 1, 2, 2, 1, Rectangle(8 + 308 + 8, 8 + 228 + 8, 308, 228)},
    };
    for (const auto& c : cases) {
        // The vertical axis points up: in the 2 x 2 grid, cell 0 in the top row starts at y = 240
        // and cell 3 at y = 0. The unlisted codes 9 and 7 give a single cell without gaps.
        const GridCells cells(c.gridSize, c.spacing, Rectangle(0, 0, 640, 480));
        EXPECT_EQ(cells.columns, c.columns) << c.gridSize;
        EXPECT_EQ(cells.rows, c.rows) << c.gridSize;
        // With spacing 1, the gap of 8 lies at the outer edges as well as between cells. Two
        // columns leave (640 - 3 * 8) / 2 = 308 and two rows (480 - 3 * 8) / 2 = 228, so cell 1
        // starts at (324, 244).
        const Rectangle cell = cells.cell(c.cell);
        // A tolerance is needed because a third of 640 has no exact float value.
        EXPECT_NEAR(cell.origin.x(), c.expected.origin.x(), 1e-3) << c.gridSize << " " << c.cell;
        EXPECT_NEAR(cell.origin.y(), c.expected.origin.y(), 1e-3) << c.gridSize << " " << c.cell;
        EXPECT_NEAR(cell.size.width, c.expected.size.width, 1e-3) << c.gridSize;
        EXPECT_NEAR(cell.size.height, c.expected.size.height, 1e-3) << c.gridSize;
    }
}

// A group in a track, with two photos that record the shapes they are offered.
class GroupShapes : public testing::Test {
protected:
    // By the end of this set-up each photo must have been offered a ratio, since the test begins
    // with offered.back(), which is undefined on an empty vector.
    void SetUp() override
    {
        group->setClipContainer(track);
        for (auto& photo : photos) {
            photo = std::make_shared<ShapedClip>(3.0f);
            const auto connector = std::make_shared<ClipConnector>();
            connector->initialize(photo, nullptr);
            // Using the current clip count as the index appends, so photos[0] stays in front of
            // photos[1].
            group->insertClipConnector(connector, group->clipCount());
        }
    }

    // Members are built in order and destroyed in reverse, so the fixture's hold on the track
    // outlasts its hold on the group.
    std::shared_ptr<TestConnectedClip> track = std::make_shared<TestConnectedClip>();
    std::shared_ptr<NewConnectedClip> group = std::make_shared<NewConnectedClip>(16.0f / 9.0f);
    std::shared_ptr<ShapedClip> photos[2];
};

TEST_F(GroupShapes, TheFrameAndTheGridSizeDecideTheShapeOfferedToEveryPhoto)
{
    // A new group has one cell that fills its frame, so the photo is offered the group's own 16:9.
    EXPECT_NEAR(photos[0]->offered.back(), 16.0f / 9.0f, 1e-5);
    group->setFrame(Rectangle(0, 0, 0.5f, 1));
    // Half the width at full height halves the ratio: 16/9 * 0.5 = 8/9. Both photos are checked
    // because each one must hear of the change.
    EXPECT_NEAR(photos[0]->offered.back(), 8.0f / 9.0f, 1e-5);
    EXPECT_NEAR(photos[1]->offered.back(), 8.0f / 9.0f, 1e-5);

    // The full frame is restored first, so the ratios that follow depend on the grid alone.
    group->setFrame(Rectangle(0, 0, 1, 1));
    group->setLayoutParameterForKey(3u, GridLayoutPlugIn::GridSizeKey);
    // A 2 x 2 grid halves width and height alike, which leaves the ratio at 16/9.
    EXPECT_NEAR(photos[1]->offered.back(), 16.0f / 9.0f, 1e-5);
    // A 3 x 1 grid (stored as int by the editors): a third of the width, the full height.
    group->setLayoutParameterForKey(4, GridLayoutPlugIn::GridSizeKey);
    // A third of 16/9 is 16/27. The value was set as an int although the default is unsigned int,
    // so the layout has to accept both types.
    EXPECT_NEAR(photos[0]->offered.back(), 16.0f / 27.0f, 1e-5);
}
