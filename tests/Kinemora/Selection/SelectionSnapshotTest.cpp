// Snapshots of a selection by absolute indexes: taking them, restoring them onto the document as it
// then stands (after undo, in the photo track they were counted in, or not at all), and printing them.
#include <gtest/gtest.h>

#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "SelectionSupport.h"

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

namespace {

using Indexes = std::vector<std::uint32_t>;

// Snapshots are compared by kind, anchor and indexes. Those taken from a selection also remember
// which photo track they were counted in; those built by handWritten leave every field but these
// three at its default.
class SelectionSnapshotTest : public Kinemora::Testing::SelectionTest {
protected:
    // The snapshot restored inside a bracket, as its callers do.
    void restore(const SelectionDescription& description)
    {
        // The bracket gathers all changes of the restore into one notification, and sends none if
        // the restore changed nothing. The tests below count on both.
        selection->beginChanges();
        selection->copyFromSelectionDescription(description);
        selection->endChanges();
    }
    static SelectionDescription handWritten(SelectionKind kind, std::uint32_t anchor, Indexes indexes)
    {
        SelectionDescription description;
        description.kind = static_cast<std::int32_t>(kind);
        description.anchor_index = anchor;
        description.indexes = std::move(indexes);
        return description;
    }
    Indexes sortedIndexes() const
    {
        // The order in which a snapshot lists its indexes is not part of what these tests promise,
        // so it is sorted before comparing. The anchor is checked separately through anchor_index.
        auto indexes = selection->selectionDescription().indexes;
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
};

TEST_F(SelectionSnapshotTest, TheEmptySnapshotRestoresNothing)
{
    const auto empty = selection->selectionDescription();
    EXPECT_EQ(empty, handWritten(SelectionKind::None, 0x7fffffff, {}));
    const auto track = addPhotoTrack("(A4 1 B4)");
    selection->setSingleSelectedTransition(track->transitionAtAbsoluteIndex(0));
    // Restoring an empty snapshot does not clear the selection: the transition picked just before
    // stays selected, and observers hear nothing.
    EXPECT_EQ(notificationsOf([&] { restore(empty); }), 0);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::Transitions);
}

// A hand-written snapshot names no track and resolves in the first photo track: an anchor past its end
// restores nothing, not even the indexes that exist; otherwise the anchor first, then the rest.
TEST_F(SelectionSnapshotTest, AnAnchorThatFindsNoItemRestoresNothing)
{
    photoWithKeyFrames("F", 4);
    photoWithKeyFrames("S", 6);
    const auto title = std::make_shared<Orbel::MotionFramework::NewShapeClip>();
    model->addObjectTrack()->compositedClip()->addClip(title, Unit(0, 0, 1, 1), MediaTime(0));
    const auto four = addPhotoTrack("(F)");
    // F has key frames 0 to 3, so anchor 4 finds nothing there, and index 2 is not selected either
    // although it exists. In S, with key frames 0 to 5, both are found. The anchor also appears in
    // the index list and must not be toggled off again when the rest is added.
    const auto snapshot = handWritten(SelectionKind::KeyFrames, 4, {2, 4});

    selection->setSingleSelectedObjectClip(title);
    EXPECT_EQ(notificationsOf([&] { restore(snapshot); }), 0);
    // The selected object clip shows that a failed restore leaves a selection of another kind
    // untouched, rather than clearing it before looking for the anchor.
    EXPECT_EQ(selection->singleSelectedObjectClip(), title);

    // The shorter track has to go before S is added, so that S becomes the first photo track and
    // the same snapshot resolves in it.
    model->removeTracks({four});
    const auto six = addPhotoTrack("(S)");
    EXPECT_EQ(notificationsOf([&] { restore(snapshot); }), 1);
    EXPECT_TRUE(selection->selectedObjectClips().empty());
    EXPECT_EQ(selection->firstKeyFrame(), six->keyFrameAtAbsoluteIndex(4));
    EXPECT_EQ(sortedIndexes(), (Indexes{2, 4}));

    // Tracks: an index past the last track is skipped.
    restore(handWritten(SelectionKind::Tracks, 0, {0, 2}));
    EXPECT_EQ(selection->selectedTracks(), Selection::TrackSet{model->allTracks().front()});
}

TEST_F(SelectionSnapshotTest, DeletedItemsComeBackByIndexAfterUndo)
{
    photoWithKeyFrames("P", 3);
    const auto track = addPhotoTrack("(A4 1 P 1 B4 1 C4)");
    struct Kind {
        const char* name;
        std::function<void()> select;
    };
    // P has three key frames and so two paths. The segments are A 0, P 1 and 2, B 3, C 4; the key
    // frames are A 0, P 1 to 3, B 4, C 5; transition 1 leads from P to B. Each selection includes
    // something that disappears when P is removed.
    const Kind kinds[] = {
        {"segments",
         [&] {
             selection->setSingleSelectedSegment(track->segmentAtIndex(3));
             selection->toggleSelectionOfSegment(track->segmentAtIndex(1));
         }},
        {"key frames",
         [&] {
             selection->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(2));
             selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(3));
         }},
        {"transitions", [&] { selection->setSingleSelectedTransition(track->transitionAtAbsoluteIndex(1)); }},
    };
    model->beginObserving();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        kind.select();
        // The snapshot must be taken before the edit, because it holds only absolute indexes, and
        // these shift when P leaves. The copied selection beside it keeps the items themselves, so
        // the result can be checked by item as well as by number.
        const auto before = selection->selectionDescription();
        const auto items = std::make_shared<Selection>(selection);
        // Grouping the edit makes it a single undo step, so that one undo call brings P back.
        // aboutToClear comes before the removal, while the items to be deleted still have a place
        // in the track from which a surviving neighbour can be found.
        model->beginUndoGroup();
        selection->aboutToClear();
        track->removeSequenceClip(fixture["P"]);
        model->endUndoGroup();
        selection->validate();
        const auto sameItems = [&] {
            return selection->selectedSegments() == items->selectedSegments()
                && selection->selectedKeyFrames() == items->selectedKeyFrames()
                && selection->selectedTransitions() == items->selectedTransitions();
        };
        // Without this check the final one could pass merely because the selection had never
        // moved.
        EXPECT_FALSE(sameItems()) << "the edit moved the selection off its items";
        model->undo();
        // The selection is first brought in line with the document after the undo, and only then
        // are the old indexes restored, since they fit the document again only now that P is back.
        // Each round ends with the track as it began, so the next round can use the same indexes.
        selection->validate();
        restore(before);
        const auto after = selection->selectionDescription();
        EXPECT_EQ(after.kind, before.kind);
        EXPECT_EQ(after.anchor_index, before.anchor_index);
        EXPECT_EQ(sortedIndexes(), [&] {
            auto indexes = before.indexes;
            std::sort(indexes.begin(), indexes.end());
            return indexes;
        }());
        EXPECT_TRUE(sameItems());
    }
    model->endObserving();
    EXPECT_EQ(selection->firstTransition(), track->transitionForSequenceClip(fixture["P"]));
}

// Many selected segments are numbered in one walk of the track: each gets the index the track gives it
// alone, the anchor its own, and a segment the track no longer holds the answer for an absent one.
TEST_F(SelectionSnapshotTest, ManySelectedSegmentsGetTheIndexesTheTrackGivesEach)
{
    photoWithKeyFrames("P", 3);
    photoWithKeyFrames("Q", 4);
    const auto track = addPhotoTrack("(A4 1 P 1 B4) 1 (Q 1 C4)");
    // A has one segment, P two, B one, Q three and C one. That makes A 0, P 1 and 2, B 3, Q 4 to 6
    // and C 7, spread over two layouts, so the numbering has to carry on across the layout
    // boundary.
    ASSERT_EQ(track->segmentCount(), 8u);
    struct Case {
        const char* name;
        std::vector<unsigned int> picked; // the first is the anchor
    };
    const Case cases[] = {
        {"one", {5}},
        {"in order", {0, 1, 2, 3}},
        {"out of order", {7, 0, 4, 2, 3}},
        {"every one", {3, 0, 1, 2, 4, 5, 6, 7}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The first pick sets the anchor and the others are toggled in afterwards, so in the case
        // starting with 7 the anchor is the last segment of the track, not the lowest selected
        // one.
        selection->setSingleSelectedSegment(track->segmentAtIndex(test.picked.front()));
        for (std::size_t i = 1; i < test.picked.size(); ++i)
            selection->toggleSelectionOfSegment(track->segmentAtIndex(test.picked[i]));
        Indexes expected(test.picked.begin(), test.picked.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedIndexes(), expected);
        EXPECT_EQ(selection->selectionDescription().anchor_index, test.picked.front());
    }

    // The selected segments of B stay in the set while B leaves the track.
    selection->setSingleSelectedSegment(track->segmentAtIndex(3));
    selection->toggleSelectionOfSegment(track->segmentAtIndex(0));
    // The segment of B is fetched before the removal, as index 3 means another segment afterwards.
    // The selection is not validated here on purpose of the check: a snapshot has to cope with a
    // segment that is still selected but no longer in the track.
    const auto gone = track->segmentAtIndex(3);
    model->beginUndoGroup();
    track->removeSequenceClip(gone->clip());
    model->endUndoGroup();
    // The expected value is whatever the track itself answers for the absent segment, so the
    // snapshot and the track must agree. It is listed after 0 because the indexes are sorted.
    EXPECT_EQ(sortedIndexes(), (Indexes{0, track->indexOfSegment(gone)}));
}

TEST_F(SelectionSnapshotTest, ASnapshotOfASecondPhotoTrackNeverSelectsItemsOfTheFirst)
{
    photoWithKeyFrames("F", 4);
    photoWithKeyFrames("S", 4);
    // Both tracks have the same shape: four key frames and three paths, then a photo. Every index
    // of the second track therefore exists in the first too, and a restore that looked in the
    // wrong track would find items and be noticed only by comparing them.
    const auto first = addPhotoTrack("(F 1 A4)");
    const auto second = addPhotoTrack("(S 1 B4)");
    selection->setSingleSelectedKeyFrame(second->keyFrameAtAbsoluteIndex(1));
    selection->toggleSelectionOfKeyFrame(second->keyFrameAtAbsoluteIndex(2));
    const auto keyFrames = selection->selectionDescription();
    // Segment 3 comes after the three paths of S, so it is the photo B.
    selection->setSingleSelectedSegment(second->segmentAtIndex(3));
    const auto paths = selection->selectionDescription();

    selection->removeAllSelections();
    restore(keyFrames);
    EXPECT_EQ(selection->selectedKeyFrames(),
              (Selection::KeyFrameSet{second->keyFrameAtAbsoluteIndex(1), second->keyFrameAtAbsoluteIndex(2)}));
    restore(paths);
    EXPECT_TRUE(selection->singleSelectedSegment()->isEqual(second->segmentAtIndex(3)));

    // The first track is selected so that an unwanted change would show. With the second track
    // gone the snapshots have nowhere to resolve, and there is no falling back to the first photo
    // track as there is for a hand-written snapshot.
    selection->setSingleSelectedTrack(first);
    model->removeTracks({second});
    for (const auto& snapshot : {keyFrames, paths}) {
        EXPECT_EQ(notificationsOf([&] { restore(snapshot); }), 0);
        EXPECT_EQ(selection->selectedKind(), SelectionKind::Tracks);
    }
}

TEST_F(SelectionSnapshotTest, PrintingSnapshotsAndTheSelection)
{
    // The printing functions write to standard output, so it is captured around the call.
    // Capturing cannot be nested; each call must finish before the next starts.
    const auto printed = [](const std::function<void()>& print) {
        testing::internal::CaptureStdout();
        print();
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(printed([] {
                  // The indexes are separated by commas and the anchor is marked with a star. No
                  // line end is printed for a bare snapshot, unlike for the selection itself.
                  describeSelectionDescription(handWritten(SelectionKind::AudioClips, 1, {0, 1}));
              }),
              "0, 1*");
    // When the anchor is the value an empty snapshot carries, nothing is printed, not even index 3
    // from the list.
    EXPECT_EQ(printed([] { describeSelectionDescription(handWritten(SelectionKind::Paths, 0x7fffffff, {3})); }), "");
    EXPECT_EQ(printed([&] { selection->describe(); }), "Selection \n");

    photoWithKeyFrames("K", 6);
    const auto track = addPhotoTrack("(K)");
    selection->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(3));
    selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(2));
    selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(5));
    std::string expected = "Selection (Key Frames) ";
    const char* separator = "";
    // The expected text follows the order of the snapshot's own index list, so the test does not
    // depend on how the selected key frames are stored. Only 3, picked first, gets the star.
    for (const auto index : selection->selectionDescription().indexes) {
        expected += separator + std::to_string(index) + (index == 3 ? "*" : "");
        separator = ", ";
    }
    EXPECT_EQ(printed([&] { selection->describe(); }), expected + "\n");
}

} // namespace
