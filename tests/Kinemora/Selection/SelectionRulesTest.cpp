// The rules of picking items: the click with its modifiers, extending from the anchor, toggling, the
// rule of one kind, list setters, the anchor after a removal, the move off items about to be deleted,
// and handles made separately for one thing counting as one item.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipSegment.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "SelectionSupport.h"

using Orbel::MotionFramework::ClipSegment;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMarker;
using Orbel::MotionFramework::NOT_FOUND;

namespace {

// Six markers on the master clip, numbered 0 to 5.
class SelectionRulesTest : public Kinemora::Testing::SelectionTest {
protected:
    // Each marker is inserted at the index it has in the vector and at that many seconds, so the
    // model's numbering and the test's numbering agree. The helpers below rely on this when they
    // compare anchor_index with plain numbers.
    void SetUp() override
    {
        SelectionTest::SetUp();
        const auto master = model->motionModel()->compositedClip();
        for (unsigned int index = 0; index < 6; ++index) {
            markers.push_back(std::make_shared<NewMarker>(MediaTime(static_cast<float>(index))));
            master->insertObjectAtIndex(markers.back(), index, NewClip::MarkersKey);
        }
    }

    // The markers given by index, the first becoming the anchor.
    void selectMarkers(const std::vector<int>& indexes)
    {
        // Clearing first matters because the loop toggles: a marker left over from the previous
        // case would be switched off instead of on. For the same reason an index must not be
        // repeated in the list.
        selection->removeAllSelections();
        for (const int index : indexes)
            selection->toggleSelectionOfMarker(markers[static_cast<std::size_t>(index)]);
    }
    std::set<int> selectedIndexes() const
    {
        // A selected marker that is not one of the six would appear as index 6, since find then
        // returns the end, and so would fail the comparison instead of being lost.
        std::set<int> indexes;
        for (const auto& marker : selection->selectedMarkers())
            indexes.insert(static_cast<int>(std::find(markers.begin(), markers.end(), marker) - markers.begin()));
        return indexes;
    }
    int anchor() const
    {
        // The anchor is read from a snapshot of the selection. The value -1 stands for no anchor,
        // which keeps the tables free of the large NOT_FOUND value.
        const auto description = selection->selectionDescription();
        return description.anchor_index == NOT_FOUND ? -1 : static_cast<int>(description.anchor_index);
    }

    std::vector<std::shared_ptr<NewMarker>> markers;
};

TEST_F(SelectionRulesTest, TheClickRule)
{
    struct Case {
        const char* name;
        std::vector<int> before; // the first is the anchor
        int clicked;
        bool extend, toggle;
        std::set<int> after;
        int anchor;
    };
    // An extension covers everything between the anchor and the clicked item and leaves the anchor
    // alone: anchor 5 and a click on 2 give 2 to 5, still anchored at 5. A toggle-click removes
    // any selected item except the anchor; on the anchor it drops the others, so {2, 3, 4} becomes
    // {2}. With nothing selected an extending click acts like a plain one.
    const Case cases[] = {
        {"plain click", {2, 3}, 4, false, false, {4}, 4},
        {"toggle the only item, the anchor", {2}, 2, false, true, {2}, 2},
        {"toggle the anchor of three", {2, 3, 4}, 2, false, true, {2}, 2},
        {"toggle another selected item", {2, 3, 4}, 3, false, true, {2, 4}, 2},
        {"toggle an unselected item", {2}, 5, false, true, {2, 5}, 2},
        {"extend downwards", {5}, 2, true, false, {2, 3, 4, 5}, 5},
        {"extend upwards from a range", {1, 2}, 3, true, false, {1, 2, 3}, 1},
        {"extend with nothing selected", {}, 2, true, false, {2}, 2},
        {"extend and toggle the anchor", {2, 3}, 2, true, true, {2}, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        selectMarkers(each.before);
        // The starting selection is made outside the counted call, so only notifications of the
        // click itself are heard.
        const int heard = notificationsOf([&] {
            selection->adjustSelectionUsingMarker(markers[static_cast<std::size_t>(each.clicked)], each.extend,
                                                  each.toggle);
        });
        EXPECT_EQ(selectedIndexes(), each.after);
        EXPECT_EQ(anchor(), each.anchor);
        // Exactly one notification is expected however many items change, and also when the result
        // equals the start, as when the only selected item is toggle-clicked.
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(SelectionRulesTest, RemovingTheAnchorMovesItToTheLowestRemainingIndex)
{
    // The first index given is the anchor, so it starts at 4 although 1 is lower. The direct
    // toggle used here does remove the anchor, unlike the toggle-click in the click rule, which
    // keeps it. The anchor then goes from 4 to 1 to 3, and removing the last item also resets the
    // kind to None.
    selectMarkers({4, 1, 3});
    selection->toggleSelectionOfMarker(markers[4]);
    EXPECT_EQ(anchor(), 1);
    selection->toggleSelectionOfMarker(markers[1]);
    EXPECT_EQ(anchor(), 3);
    selection->toggleSelectionOfMarker(markers[3]);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
    EXPECT_TRUE(selection->selectedMarkers().empty());
}

TEST_F(SelectionRulesTest, ListSettersStartOverAndToggleRepeats)
{
    // The setter toggles the items in turn: 1 goes in, 2 goes in, the second 1 takes the first out
    // again. Only 2 is left and it has become the anchor. Callers must therefore pass lists
    // without repeats if they want every item selected.
    selection->setSelectedMarkers({markers[1], markers[2], markers[1]});
    EXPECT_EQ(selectedIndexes(), std::set<int>{2});
    EXPECT_EQ(selection->singleSelectedMarker(), markers[2]);
    // An empty list clears the selection and tells observers once, like any other change.
    EXPECT_EQ(notificationsOf([&] { selection->setSelectedMarkers({}); }), 1);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
    selection->setSingleSelectedMarker(markers[0]);
    // Passing null as the single item is a valid way to clear the selection.
    selection->setSingleSelectedMarker(nullptr);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
}

TEST_F(SelectionRulesTest, AboutToClearMovesToAnItemThatSurvives)
{
    struct Case {
        std::vector<int> selected;
        std::set<int> after;
    };
    // The search goes upwards from the lowest selected item to the first unselected one: {2, 3}
    // gives 4, and {2, 5} gives 3, the gap between them. If nothing is free above, it goes
    // downwards, so {4, 5} gives 3. With all six selected no item survives and the selection ends
    // up empty.
    const Case cases[] = {
        {{2, 3}, {4}}, {{4, 5}, {3}}, {{2, 5}, {3}}, {{0, 1, 2, 3, 4, 5}, {}}, {{0}, {1}},
    };
    for (const auto& each : cases) {
        selectMarkers(each.selected);
        // This only moves the selection; the markers themselves are not deleted here, so all cases
        // can share the same six.
        selection->aboutToClear();
        EXPECT_EQ(selectedIndexes(), each.after) << each.selected.size() << " selected from " << each.selected[0];
    }
}

TEST_F(SelectionRulesTest, PickingAnotherKindClearsTheFirst)
{
    photoWithKeyFrames("A", 2);
    const auto track = addPhotoTrack("(A 1 B4 1 C4)");
    // A has the key frames 0 and 1, so this is the second key frame of A. It is picked while two
    // transitions are selected, and the plain click must leave none of them behind.
    const auto keyFrame = track->keyFrameAtAbsoluteIndex(1);
    selection->setSelectedTransitions({track->transitionAtAbsoluteIndex(0), track->transitionAtAbsoluteIndex(1)});
    selection->adjustSelectionUsingKeyFrame(keyFrame, false, false);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::KeyFrames);
    EXPECT_EQ(selection->selectedKeyFrames(), Selection::KeyFrameSet{keyFrame});
    EXPECT_TRUE(selection->selectedTransitions().empty());

    // Toggling in a segment of a kind already selected keeps the anchor.
    const auto first = track->segmentAtIndex(0);
    const auto second = track->segmentAtIndex(1);
    selection->setSingleSelectedSegment(first);
    EXPECT_FALSE(selection->selectionContainsKeyFrame(keyFrame));
    selection->adjustSelectionUsingSegment(second, false, true);
    EXPECT_EQ(selection->selectedSegments().size(), 2u);
    EXPECT_EQ(selection->firstSegment(), first);

    // Tracks: a second one joins the first; a key frame then replaces both.
    const auto audio = model->addAudioTrack();
    // The setter takes handles of the common track type, so the photo and audio tracks are
    // converted to it to fit in one list.
    selection->setSelectedTracks({DocumentModel::TrackPtr(track), DocumentModel::TrackPtr(audio)});
    EXPECT_EQ(selection->selectedTracks().size(), 2u);
    // Toggling adds to a selection only within one kind. A key frame toggled while tracks are
    // selected replaces them, just as a plain click would.
    selection->toggleSelectionOfKeyFrame(keyFrame);
    EXPECT_TRUE(selection->selectedTracks().empty());
    EXPECT_EQ(selection->singleSelectedKeyFrame(), keyFrame);
}

// Extending needs a selection of the kind and an item the model numbers; otherwise nothing changes and
// nothing is told.
TEST_F(SelectionRulesTest, ExtendingChangesNothingWithoutAnAnchorOrForAnItemOutsideTheOrder)
{
    const auto track = addPhotoTrack("(A4 1 B4 1 C4)");
    const auto objects = model->addObjectTrack();
    const auto title = std::make_shared<Orbel::MotionFramework::NewShapeClip>();
    objects->compositedClip()->addClip(title, Unit(0, 0, 1, 1), MediaTime(0));

    // The direct extend call differs from an extending click: with nothing selected it does
    // nothing, where the click falls back to selecting the clicked item.
    EXPECT_EQ(notificationsOf([&] { selection->extendSelectionToTrack(track); }), 0);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);

    // This track is built around a track clip that was never inserted into the model, so the model
    // has no index for it. Creating it also makes the photo X that the segment case below looks
    // up.
    const auto strangerTrack = DocumentTrack::createFromTrackClip(fixture.track("(X4)"));
    const std::function<void()> outside[] = {
        [&] { selection->extendSelectionToTrack(strangerTrack); },
        [&] { selection->extendSelectionToSegment(std::make_shared<ClipSegment>(fixture["X"])); },
        [&] { selection->extendSelectionToObjectClip(std::make_shared<Orbel::MotionFramework::NewShapeClip>()); },
    };
    // Each entry selects an item of the same kind as the entry with the same index in the array
    // above. An anchor thus exists, and the missing number of the target is the only reason for
    // the extension to fail. Keep both arrays in the same order.
    const std::function<void()> selectFirst[] = {
        [&] { selection->setSingleSelectedTrack(track); },
        [&] { selection->setSingleSelectedSegment(track->segmentAtIndex(1)); },
        [&] { selection->setSingleSelectedObjectClip(title); },
    };
    for (std::size_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        selectFirst[index]();
        // Comparing whole snapshots catches a change of kind, of anchor or of selected indexes in
        // one check.
        const auto before = selection->selectionDescription();
        EXPECT_EQ(notificationsOf(outside[index]), 0);
        EXPECT_EQ(selection->selectionDescription(), before);
    }
    // Within the order an extension reaches both ends.
    selection->setSingleSelectedSegment(track->segmentAtIndex(2));
    selection->extendSelectionToSegment(track->segmentAtIndex(0));
    // The range is a start and a count: segments 0, 1 and 2 give {0, 3}, even though the anchor is
    // segment 2 at the upper end.
    EXPECT_EQ(selection->selectedSegmentRange(), (SelectionRange{0, 3}));
}

TEST_F(SelectionRulesTest, HandlesMadeSeparatelyForOneThingAreOneItem)
{
    const auto track = addPhotoTrack("(A4 1 B4) 1 (C4)");
    const auto clip = fixture["C"];

    // The model is asked for the track again, which may yield a different handle. The selection
    // has to recognise the track behind it, not the pointer.
    const DocumentModel::TrackPtr trackAgain = model->allTracks().front();
    selection->setSingleSelectedTrack(track);
    EXPECT_TRUE(selection->selectionContainsTrack(trackAgain));
    selection->adjustSelectionUsingTrack(trackAgain, false, true);
    EXPECT_EQ(selection->selectedTracks().size(), 1u) << "a toggle-click on the anchor keeps it";
    // Both handles mean one track, so the list setter toggles it in and straight out again.
    // Comparing the pointers alone would leave two entries.
    selection->setSelectedTracks({DocumentModel::TrackPtr(track), trackAgain});
    EXPECT_TRUE(selection->selectedTracks().empty());

    // A layout whose track handle is gone still finds its track through its group.
    selection->setSingleSelectedPhotoLayout(model->firstPhotoTrack()->layoutAtIndex(1));
    EXPECT_TRUE(selection->selectionContainsPhotoLayout(track->layoutAtIndex(1)));
    EXPECT_FALSE(selection->selectionContainsPhotoLayout(track->layoutAtIndex(0)));
    // Moving backward from layout 1 selects layout 0, which also needs the layout's track to be
    // found. That layout holds A and B, so both are represented.
    selection->moveBackward();
    EXPECT_TRUE(selection->selectionContainsPhotoLayout(track->layoutAtIndex(0)));
    EXPECT_EQ(selection->representedSequenceClips(),
              (std::vector<std::shared_ptr<NewClip>>{fixture["A"], fixture["B"]}));

    const auto segment = std::make_shared<ClipSegment>(clip);
    selection->setSingleSelectedSegment(segment);
    EXPECT_TRUE(selection->selectionContainsSegment(std::make_shared<ClipSegment>(clip)));
    // A third, newly made segment for C still finds the selected one and toggles it off. It was
    // the last item, so the kind returns to None.
    selection->toggleSelectionOfSegment(std::make_shared<ClipSegment>(clip));
    EXPECT_EQ(selection->selectedKind(), SelectionKind::None);
}

TEST_F(SelectionRulesTest, KeyFrameRangesAndTheSingleKeyFrame)
{
    photoWithKeyFrames("K", 6);
    const auto track = addPhotoTrack("(K)");
    // With nothing selected the range is {0, 0}, which differs from the answer for a selection
    // with gaps at the end of this test.
    EXPECT_EQ(selection->selectedKeyFrameRange(), (SelectionRange{0, 0}));
    selection->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(4));
    selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(3));
    selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(5));
    // Key frames 3, 4 and 5 are picked in the order 4, 3, 5, and still give start 3 and count 3.
    // Picking order decides the anchor, not the range.
    EXPECT_EQ(selection->selectedKeyFrameRange(), (SelectionRange{3, 3}));
    EXPECT_EQ(selection->singleSelectedKeyFrame(), nullptr);
    // The first key frame means the anchor, here 4, and not the lowest index.
    EXPECT_EQ(selection->firstKeyFrame(), track->keyFrameAtAbsoluteIndex(4));
    selection->toggleSelectionOfKeyFrame(track->keyFrameAtAbsoluteIndex(4));
    // Without 4 the selected key frames 3 and 5 no longer adjoin. A range cannot describe that, so
    // it reports NOT_FOUND with count 0, and callers must check for it before using the start as
    // an index.
    EXPECT_EQ(selection->selectedKeyFrameRange(), (SelectionRange{NOT_FOUND, 0}));
}

TEST_F(SelectionRulesTest, SequenceClipsAreOrderedByTheirStartAcrossTracks)
{
    addPhotoTrack("(A2 B4)");
    addPhotoTrack("(C3.5 D4)");
    // The starts follow from the lengths: A and C start at 0, B at 2 and D at 3.5. B therefore
    // comes before D although they are on different tracks. For A and C the comparison has to be
    // false both ways, as a strict ordering demands for equal keys.
    const SelectionPrivate::SequenceClipLess less(model);
    EXPECT_TRUE(less(fixture["B"], fixture["D"]));
    EXPECT_FALSE(less(fixture["D"], fixture["B"]));
    EXPECT_FALSE(less(fixture["A"], fixture["C"])) << "equal starts are unordered";
    EXPECT_FALSE(less(fixture["C"], fixture["A"]));
}

} // namespace
