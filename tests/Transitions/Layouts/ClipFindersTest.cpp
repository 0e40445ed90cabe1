// Which connectors the finders sort into their lists: by time with a window, and by position with
// neighbours, wrapping or not.
#include "LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "Support/FailedCheck.h"
#include "Transitions/Layouts/ClipFinders.h"

using namespace LayoutTest;
using Orbel::Layouts::ConnectorList;
using Orbel::Layouts::ContinuousClipFinder;
using Orbel::Layouts::DiscreteClipFinder;
using Indexes = std::vector<int>;

namespace {

// Connector indexes of the group, -1 for an empty entry.
Indexes indexesOf(const LayoutGroup& group, const ConnectorList& list)
{
    Indexes indexes;
    for (const auto& connector : list)
        indexes.push_back(connector ? static_cast<int>(group.group->indexOfClipConnector(connector)) : -1);
    return indexes;
}

int indexOf(const LayoutGroup& group, const std::shared_ptr<Orbel::MotionFramework::ClipConnector>& connector)
{
    return connector ? static_cast<int>(group.group->indexOfClipConnector(connector)) : -1;
}

} // namespace

TEST(ContinuousClipFinderTest, ClipsAreSortedByTimeAndWindow)
{
    // 0: [0, 4) leading by a 1 s transition into 1: [3, 7); 2: [7, 9); 3: [9, 10).
    LayoutGroup group;
    group.add(4, Qt::red, 1);
    group.add(4, Qt::green);
    group.add(2, Qt::blue);
    group.add(1, Qt::white);

    struct Case {
        float t, window;
        Indexes next, currentAndNext, previous, previousAndCurrent, all;
        int current;
    };
    const Case cases[] = {
        // Inside the transition both contain t and the incoming clip is the current one.
        {3.5f, 30, {2, 3}, {0, 1, 2, 3}, {}, {0, 1}, {0, 1, 2, 3}, 1},
        // At a clip's start it contains t; at its end it does not, and with a window longer than the clip
        // it is a previous clip.
        {7, 1, {}, {2}, {}, {2}, {2}, 2},
        {9, 30, {}, {3}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}, 3},
        // A short window: only the clip that contains t.
        {5, 1, {}, {1}, {}, {1}, {1}, 1},
        // After the last clip no clip contains t.
        {20, 5, {}, {}, {}, {}, {}, -1},
        {20, 30, {}, {}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, -1},
    };
    for (const Case& c : cases) {
        const ContinuousClipFinder finder(group.group, c.t, c.window);
        SCOPED_TRACE(testing::Message() << "t " << c.t << " window " << c.window);
        EXPECT_EQ(indexesOf(group, finder.m_next_connectors), c.next);
        EXPECT_EQ(indexesOf(group, finder.m_current_and_next_connectors), c.currentAndNext);
        EXPECT_EQ(indexesOf(group, finder.m_previous_connectors), c.previous);
        EXPECT_EQ(indexesOf(group, finder.m_previous_and_current_connectors), c.previousAndCurrent);
        EXPECT_EQ(indexesOf(group, finder.m_all_connectors), c.all);
        EXPECT_EQ(indexOf(group, finder.m_current_connector), c.current);
    }
}

TEST(DiscreteClipFinderTest, NeighboursAreCountedByPositionWithAndWithoutWrap)
{
    // Five clips of 2 s: clip i holds [2i, 2i + 2).
    LayoutGroup group;
    for (int i = 0; i < 5; ++i)
        group.add(2, Qt::red);

    struct Case {
        float t;
        unsigned int count;
        bool wrap;
        Indexes previous, next, all;
        int before, current, after;
    };
    const Case cases[] = {
        {0, 1, false, {}, {}, {0}, -1, 0, 1},
        {0, 2, true, {3, 4}, {1}, {3, 4, 0, 1}, 2, 0, 2},
        {5, 2, false, {0, 1}, {3}, {0, 1, 2, 3}, -1, 2, 4},
        {9, 3, true, {1, 2, 3}, {0, 1}, {1, 2, 3, 4, 0, 1}, 0, 4, 2},
        // No clip contains t: the current index is the count of connectors and an empty entry stands
        // for the current connector.
        {20, 2, false, {3, 4}, {}, {3, 4, -1}, 2, -1, -1},
    };
    for (const Case& c : cases) {
        const DiscreteClipFinder finder(group.group, c.t, c.count, c.wrap);
        SCOPED_TRACE(testing::Message() << "t " << c.t << " count " << c.count << " wrap " << c.wrap);
        EXPECT_EQ(indexesOf(group, finder.m_previous_connectors), c.previous);
        EXPECT_EQ(indexesOf(group, finder.m_next_connectors), c.next);
        EXPECT_EQ(indexesOf(group, finder.m_all_connectors), c.all);
        EXPECT_EQ(indexOf(group, finder.m_before_connector), c.before);
        EXPECT_EQ(indexOf(group, finder.m_current_connector), c.current);
        EXPECT_EQ(indexOf(group, finder.m_after_connector), c.after);
        Indexes previousAndCurrent = c.previous;
        previousAndCurrent.push_back(c.current);
        EXPECT_EQ(indexesOf(group, finder.m_previous_and_current_connectors), previousAndCurrent);
        Indexes currentAndNext{c.current};
        currentAndNext.insert(currentAndNext.end(), c.next.begin(), c.next.end());
        EXPECT_EQ(indexesOf(group, finder.m_current_and_next_connectors), currentAndNext);
    }
}

TEST(DiscreteClipFinderTest, ACountOfZeroFailsAndAnEmptyGroupWithWrapFindsNothing)
{
    LayoutGroup group;
    EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { DiscreteClipFinder(group.group, 0, 0, true); }),
              "Transitions/TransitionsUtility:424: ASSERT FAILED count > 0");

    const DiscreteClipFinder finder(group.group, 1, 3, true);
    EXPECT_TRUE(finder.m_all_connectors.empty());
    EXPECT_TRUE(finder.m_previous_connectors.empty());
    EXPECT_TRUE(finder.m_current_and_next_connectors.empty());
    EXPECT_EQ(finder.m_before_connector, nullptr);
    EXPECT_EQ(finder.m_after_connector, nullptr);
    EXPECT_EQ(finder.m_current_connector, nullptr);
}
