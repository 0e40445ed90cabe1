// The change bracket: one notification per outermost batch that changed something, also when an
// operation fails inside it; snapshots of a selection; the union of index ranges.
#include <functional>

#include <gtest/gtest.h>

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "SelectionSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::failedCheck;
using Orbel::MotionFramework::NewMarker;

namespace {

// Counts how often a Selection's changedSignal fires while markers are selected, toggled, cleared
// and copied. Operations nest in beginChanges and endChanges, and the signal goes out when the
// outermost pair closes with a change marked, so the tests compare call counts rather than only
// contents. The fixture's counter serves its own selection, while tests with a further Selection
// connect a counter of their own.
class SelectionBracketTest : public Kinemora::Testing::SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        // The markers belong to no clip; selecting them by pointer does not need them in the
        // document.
        for (int index = 0; index < 3; ++index)
            markers.push_back(std::make_shared<NewMarker>(static_cast<float>(index)));
    }
    std::vector<std::shared_ptr<NewMarker>> markers;
};

TEST_F(SelectionBracketTest, OneNotificationPerOutermostBatchThatChangedSomething)
{
    struct Case {
        const char* name;
        // The selection is a parameter so that a case acts on the fresh one made in the loop and
        // not on the fixture's.
        std::function<void(Selection&, const std::vector<std::shared_ptr<NewMarker>>&)> run;
        int expected;
    };
    const std::vector<Case> cases = {
        {"three changes in one bracket",
         [](Selection& s, const auto& m) {
             s.beginChanges();
             s.setSingleSelectedMarker(m[0]);
             s.toggleSelectionOfMarker(m[1]);
             s.toggleSelectionOfMarker(m[2]);
             s.endChanges();
         },
         1},
        {"a bracket without change",
         [](Selection& s, const auto&) {
             s.beginChanges();
             s.endChanges();
         },
         0},
        {"clearing an empty selection", [](Selection& s, const auto&) { s.removeAllSelections(); }, 1},
        {"an empty list", [](Selection& s, const auto&) { s.setSelectedMarkers({}); }, 1},
        {"only marking changed", [](Selection& s, const auto&) { s.changed(); }, 0},
        {"sending at once", [](Selection& s, const auto&) { s.sendChanged(); }, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A new selection for each case keeps items and marked changes of one case out of the
        // count of the next.
        const auto fresh = std::make_shared<Selection>(model);
        int heard = 0;
        // Declared after the counter it refers to, so it disconnects before the counter goes out
        // of scope.
        boost::signals2::scoped_connection counting = fresh->changedSignal.connect([&heard] { ++heard; });
        each.run(*fresh, markers);
        EXPECT_EQ(heard, each.expected);
    }
}

TEST_F(SelectionBracketTest, ClickingTheOnlySelectedItemNotifiesAgainButSettingItDoesNot)
{
    selection->setSingleSelectedMarker(markers[0]);
    // The click path counts as a change even when the item is already the only one selected; the
    // setter below sees that nothing differs and stays silent.
    EXPECT_EQ(notificationsOf([&] { selection->adjustSelectionUsingMarker(markers[0], false, false); }), 1);
    EXPECT_EQ(notificationsOf([&] { selection->setSingleSelectedMarker(markers[0]); }), 0);
    EXPECT_EQ(selection->selectedMarkers().size(), 1u);
    // Copying the same items still notifies.
    const auto same = std::make_shared<Selection>(selection);
    EXPECT_EQ(notificationsOf([&] { selection->copyFrom(same); }), 1);
}

TEST_F(SelectionBracketTest, AFailureInsideAnOperationClosesTheBracketAndNotifiesOnce)
{
    selection->setSingleSelectedMarker(markers[0]);
    // The key frames are empty, so the rule of one kind clears the markers before the empty item fails.
    EXPECT_EQ(failedCheck([&] { selection->toggleSelectionOfKeyFrame(nullptr); }), "ASSERT FAILED item != NULL");
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
    // One for selecting the marker and one for the failed toggle, which had already cleared it.
    EXPECT_EQ(notifications, 2);
    // The depth is back at 0: the next change notifies on its own.
    EXPECT_EQ(notificationsOf([&] { selection->setSingleSelectedMarker(markers[1]); }), 1);
}

TEST_F(SelectionBracketTest, ASnapshotKeepsItsItemsAndHasItsOwnSubscribers)
{
    selection->setSelectedMarkers({markers[0], markers[1]});
    const auto snapshot = std::make_shared<Selection>(selection);
    int snapshotHeard = 0;
    boost::signals2::scoped_connection counting = snapshot->changedSignal.connect([&] { ++snapshotHeard; });
    selection->removeAllSelections();
    // The snapshot holds its own sets of items, so clearing the source leaves both markers in it;
    // the document model is shared.
    EXPECT_EQ(snapshot->selectedMarkers().size(), 2u);
    EXPECT_EQ(snapshot->documentModel(), model);
    EXPECT_EQ(snapshotHeard, 0);
    // The snapshot's controllers answer to the snapshot.
    snapshot->toggleSelectionOfMarker(markers[2]);
    EXPECT_EQ(snapshotHeard, 1);
    // Nothing flows back either: the marker added to the snapshot does not appear in the source.
    EXPECT_TRUE(selection->selectedMarkers().empty());
}

TEST(SelectionRangeTest, UnionCoversBothAndAnEmptyRangeStillCounts)
{
    struct Case {
        SelectionRange a, b, expected;
    };
    // Ranges are location and length. {5, 2} ends at 7, so joined with the empty range at 0 it
    // becomes {0, 7}. {1, 1} and {8, 2} end at 10 and give length 9, the gap between them
    // included. A range inside the other adds nothing.
    const Case cases[] = {
        {{5, 2}, {0, 0}, {0, 7}},
        {{0, 0}, {5, 2}, {0, 7}},
        {{2, 3}, {3, 1}, {2, 3}},
        {{1, 1}, {8, 2}, {1, 9}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.a.unionRange(each.b), each.expected) << each.a.location << "," << each.a.length;
}

} // namespace
