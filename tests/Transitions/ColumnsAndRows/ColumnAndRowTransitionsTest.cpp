// The column and row transitions: the strips cut at whole pixels and widened by half a pixel, their three
// orders (the shuffled one the same in every process), and strips drawn in place.
#include "TransitionTestSupport.h"

#include "Support/ChildRun.h"
#include "Transitions/ColumnsAndRows/ColumnPush.h"
#include "Transitions/ColumnsAndRows/ColumnWipe.h"
#include "Transitions/ColumnsAndRows/RowSlide.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

using namespace TransitionTest;
using namespace Orbel;
using Foundation::Properties;
using geometry::Rectangle;
using Kinemora::Testing::ChildRun;
using Kinemora::Testing::passesInChildProcess;

namespace {

const geometry::Size Wide(1000, 600);

TEST(ColumnAndRowTransitions, StripsEndAtWholePixelsAndOverlapByOne)
{
    const Transitions::ColumnPushTransition columns;
    const std::vector<Rectangle> leftToRight = columns.cells(Wide, 1);
    const float edges[] = {0, 83, 166, 250, 333, 416, 500, 583, 666, 750, 833, 916, 1000};
    ASSERT_EQ(leftToRight.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_TRUE(leftToRight[k] == Rectangle(edges[k] - 0.5f, 0, edges[k + 1] - edges[k] + 1, 600)) << k;
    }
    EXPECT_TRUE(leftToRight.front() == Rectangle(-0.5f, 0, 84, 600));
    EXPECT_TRUE(leftToRight.back() == Rectangle(915.5f, 0, 85, 600));

    const Transitions::RowSlideTransition rows;
    const std::vector<Rectangle> topToBottom = rows.cells(Wide, 1);
    const float heights[] = {0, 66, 133, 200, 266, 333, 400, 466, 533, 600};
    ASSERT_EQ(topToBottom.size(), 9u);
    for (std::size_t j = 0; j < 9; ++j) {
        const std::size_t k = 8 - j;
        EXPECT_TRUE(topToBottom[j] == Rectangle(0, heights[k] - 0.5f, 1000, heights[k + 1] - heights[k] + 1)) << j;
    }
    EXPECT_TRUE(topToBottom.front() == Rectangle(0, 532.5f, 1000, 68));
    EXPECT_TRUE(topToBottom.back() == Rectangle(0, -0.5f, 1000, 67));

    // Order 2 runs the other way; a value the editors never store gives no strips.
    std::vector<Rectangle> reversed = columns.cells(Wide, 2);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(reversed == leftToRight);
    reversed = rows.cells(Wide, 2);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(reversed == topToBottom);
    EXPECT_TRUE(columns.cells(Wide, 4).empty());
    EXPECT_TRUE(rows.cells(Wide, 0).empty());
}

// The strip numbers (0 the leftmost column or the bottom row) in the order of the shuffle.
std::string numbered(const std::vector<Rectangle>& shuffled, const std::vector<Rectangle>& ascending)
{
    std::string text;
    for (const Rectangle& cell : shuffled)
        text += std::to_string(std::find(ascending.begin(), ascending.end(), cell) - ascending.begin()) + " ";
    return text;
}

std::string shuffledOrders()
{
    const Transitions::ColumnWipeTransition columns;
    const Transitions::RowSlideTransition rows;
    return "columns " + numbered(columns.cells(Wide, 3), columns.cells(Wide, 1)) + "rows "
        + numbered(rows.cells(Wide, 3), rows.cells(Wide, 2));
}

constexpr char parentOrders[] = "KINEMORA_TEST_PARENT_STRIP_ORDERS";

TEST(ColumnAndRowTransitions, RandomOrderIsOneShuffleTheSameInEveryProcess)
{
    const std::string orders = shuffledOrders();
    if (qEnvironmentVariableIsSet(parentOrders)) {
        EXPECT_EQ(orders, qEnvironmentVariable(parentOrders).toStdString());
        return;
    }
    // A permutation of the strips, not one of the other two orders, and the same for every object.
    const Transitions::ColumnPushTransition columns;
    std::vector<Rectangle> shuffled = columns.cells(Wide, 3);
    EXPECT_FALSE(shuffled == columns.cells(Wide, 1));
    EXPECT_FALSE(shuffled == columns.cells(Wide, 2));
    std::sort(shuffled.begin(), shuffled.end(),
              [](const Rectangle& a, const Rectangle& b) { return a.origin.x() < b.origin.x(); });
    EXPECT_TRUE(shuffled == columns.cells(Wide, 1));
    EXPECT_EQ(orders, shuffledOrders());
    EXPECT_EQ(orders, "columns 0 8 7 10 4 5 9 3 6 1 2 11 rows 4 5 7 3 1 2 6 8 0 ");

    ChildRun run;
    run.environment.insert(parentOrders, QString::fromStdString(orders));
    QByteArray output;
    EXPECT_TRUE(passesInChildProcess(run, &output)) << output.toStdString();
}

TEST(ColumnAndRowTransitions, EachColumnWipesInItsPlace)
{
    const RegisteredCellTransitions cells;
    Transitions::ColumnWipeTransition wipe;
    Properties properties = defaultProperties(wipe);
    properties.setPropertyForKey(2, L"inputColumnOrder");
    properties.setPropertyForKey(1.0f, L"inputMotionConcurrency");
    properties.setPropertyForKey(3, L"inputSideDirection");
    // Right to left, one column after another: the rightmost has ended and the next is wiped halfway
    // down from the top. The columns of the 400 pixels end at 33, 66, ..., 366.
    const QImage frame = renderTransition(wipe, 1.5f / 12, properties);
    EXPECT_TRUE(colorNear(pixelAt(frame, 380, 10), toColor(380, 10), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 200), toColor(350, 200), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 350, 100), fromColor(350, 100), 0));
    EXPECT_TRUE(colorNear(pixelAt(frame, 320, 200), fromColor(320, 200), 0));
}

} // namespace
