// The absolute order of each kind over a document, moving the selection forward and backward along it,
// selecting all, and the numbering of markers across the clip tree.
#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "SelectionSupport.h"

using Kinemora::Testing::keyFrame;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMarker;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NewObjectClip;
using Orbel::MotionFramework::NewShapeClip;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Segment;

namespace {

// Three photos and a blank slide in three layout groups: A of 2 key frames, then B of 3 and a blank
// slide S, then C of 2; an audio track and an object track above.
class SelectionOrderTest : public Kinemora::Testing::SelectionTest {
protected:
    // The photos are made before the track, whose text refers to them by name. The counts used by
    // the tests follow from this layout: key frames 2 + 3 + 1 + 2 = 8, segments 1 + 2 + 1 + 1 = 5,
    // and three each of transitions, layouts and tracks. Adding a photo or a track here shifts
    // those numbers.
    void SetUp() override
    {
        SelectionTest::SetUp();
        photoWithKeyFrames("A", 2);
        photoWithKeyFrames("B", 3);
        photoWithKeyFrames("C", 2);
        track = addPhotoTrack("(A) 1 (B 1 _S2) 1 (C)");
        model->addAudioTrack();
        model->addObjectTrack();
    }

    // The anchor's place in the absolute order of the selected kind, not its place among the
    // selected items.
    std::uint32_t anchorIndex() const { return selection->selectionDescription().anchor_index; }
    // Sorted, so that comparisons do not depend on the order in which the description lists the
    // items.
    std::vector<std::uint32_t> sortedIndexes() const
    {
        auto indexes = selection->selectionDescription().indexes;
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }

    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(SelectionOrderTest, KeyFramesAreNumberedAcrossTheLayoutGroupsOfTheTrack)
{
    // Built from the clips themselves and not from the absolute indexes, which makes it an
    // independent statement of the order: A has 0 and 1, B 2 to 4, S 5, and C 6 and 7.
    std::vector<std::shared_ptr<KeyFrame>> expected;
    for (const char* name : {"A", "B", "S", "C"}) {
        const auto path = std::dynamic_pointer_cast<NewMotionPath>(fixture[name]);
        expected.insert(expected.end(), path->keyFrames().begin(), path->keyFrames().end());
    }
    ASSERT_EQ(expected.size(), 8u);
    selection->setSingleSelectedKeyFrame(expected[0]);
    // Starts with the first item, so seven steps forward complete the list of eight.
    std::vector<std::shared_ptr<KeyFrame>> walked{selection->singleSelectedKeyFrame()};
    for (std::size_t step = 1; step < expected.size(); ++step) {
        selection->moveForward();
        walked.push_back(selection->singleSelectedKeyFrame());
    }
    EXPECT_EQ(walked, expected);
}

// Each kind walked from its first item to its last and back: one item at a time, no wrap at either end
// (and then no notification); select all then covers the whole order and keeps the anchor.
TEST_F(SelectionOrderTest, MovingWalksTheWholeOrderWithoutWrappingAndSelectAllCoversIt)
{
    struct Kind {
        const char* name;
        std::function<void()> selectFirst;
        // How many items the whole order has; the last valid index is one less.
        std::uint32_t count;
    };
    const std::vector<Kind> kinds = {
        {"key frames", [&] { selection->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0)); }, 8},
        {"segments", [&] { selection->setSingleSelectedSegment(track->segmentAtIndex(0)); }, 5},
        {"transitions", [&] { selection->setSingleSelectedTransition(track->transitionAtAbsoluteIndex(0)); }, 3},
        {"photo layouts", [&] { selection->setSingleSelectedPhotoLayout(track->layoutAtIndex(0)); }, 3},
        {"tracks", [&] { selection->setSingleSelectedTrack(model->allTracks().front()); }, 3},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Replaces whatever the previous kind left selected, so each kind begins at index 0 with a
        // single item.
        kind.selectFirst();
        ASSERT_EQ(anchorIndex(), 0u);
        for (std::uint32_t index = 1; index < kind.count; ++index) {
            // A step removes one item and adds another, yet both changes arrive as one
            // notification.
            EXPECT_EQ(notificationsOf([&] { selection->moveForward(); }), 1);
            EXPECT_EQ(sortedIndexes(), std::vector<std::uint32_t>{index});
            EXPECT_EQ(anchorIndex(), index);
        }
        // At the last item a step leaves the selection alone and sends nothing.
        EXPECT_EQ(notificationsOf([&] { selection->moveForward(); }), 0);
        EXPECT_EQ(anchorIndex(), kind.count - 1);
        // Counts an unsigned index down without missing 0: the comparison comes before the
        // decrement, so with count 8 the body sees 6 down to 0 and the loop ends there.
        for (std::uint32_t index = kind.count - 1; index-- > 0;) {
            selection->moveBackward();
            EXPECT_EQ(sortedIndexes(), std::vector<std::uint32_t>{index});
        }
        EXPECT_EQ(notificationsOf([&] { selection->moveBackward(); }), 0);
        EXPECT_EQ(anchorIndex(), 0u);

        // Moves the anchor to 1 first. At index 0 a kept anchor could not be told from one that
        // select all had reset to the first item.
        selection->moveForward();
        EXPECT_EQ(notificationsOf([&] { selection->selectAll(); }), 1);
        std::vector<std::uint32_t> all(kind.count);
        std::iota(all.begin(), all.end(), 0u);
        EXPECT_EQ(sortedIndexes(), all);
        EXPECT_EQ(anchorIndex(), 1u);
    }
    selection->removeAllSelections();
    // Without a selected item there is no kind to extend or walk, so both commands do nothing and
    // stay silent.
    EXPECT_EQ(notificationsOf([&] { selection->selectAll(); }), 0);
    EXPECT_EQ(notificationsOf([&] { selection->moveForward(); }), 0);
}

TEST_F(SelectionOrderTest, SeveralSelectedItemsMoveToTheOneAfterTheHighestOrBeforeTheLowest)
{
    // A second photo track of ten key frames, D with 0 to 4 and E with 5 to 9, so that there is
    // room on both sides of the selected ones.
    photoWithKeyFrames("D", 5);
    photoWithKeyFrames("E", 5);
    const auto ten = addPhotoTrack("(D 1 E)");
    // The anchor is 5, neither the lowest nor the highest of 2, 5 and 7. Forward therefore gives 8
    // and backward 1, where steps from the anchor would give 6 and 4.
    const auto select = [&] {
        selection->setSingleSelectedKeyFrame(ten->keyFrameAtAbsoluteIndex(5));
        selection->toggleSelectionOfKeyFrame(ten->keyFrameAtAbsoluteIndex(2));
        selection->toggleSelectionOfKeyFrame(ten->keyFrameAtAbsoluteIndex(7));
    };
    select();
    EXPECT_EQ(selection->selectedKeyFrames().size(), 3u);
    selection->moveForward();
    EXPECT_EQ(selection->singleSelectedKeyFrame(), ten->keyFrameAtAbsoluteIndex(8));
    // Selected again because moving forward left a single key frame.
    select();
    selection->moveBackward();
    EXPECT_EQ(selection->singleSelectedKeyFrame(), ten->keyFrameAtAbsoluteIndex(1));
    EXPECT_EQ(selection->firstKeyFrame(), ten->keyFrameAtAbsoluteIndex(1));
}

TEST_F(SelectionOrderTest, PastTheEndTracksAreAnErrorWhereTheOtherKindsAnswerNull)
{
    using namespace SelectionPrivate;
    // Controllers are made directly here, apart from those inside the selection, and start without
    // items. The selection pointer gives them access to the document.
    SelectionController<DocumentTrack> tracks(selection.get());
    EXPECT_EQ(tracks.absoluteItemCount(), 3u);
    // The document has three tracks, so 3 is the first index past the end.
    EXPECT_THROW(tracks.itemAtAbsoluteIndex(3), std::out_of_range);

    SelectionController<KeyFrame> keyFrames(selection.get());
    EXPECT_EQ(keyFrames.absoluteItemCount(), 0u) << "no photo track without a selected key frame";
    // The added key frame tells the controller which photo track to number; after that the count
    // is that of the whole track and not of the added items.
    keyFrames.addItem(track->keyFrameAtAbsoluteIndex(0));
    EXPECT_EQ(keyFrames.absoluteItemCount(), 8u);
    EXPECT_EQ(keyFrames.itemAtAbsoluteIndex(8), nullptr);
    // A key frame that lies on no track is answered with NOT_FOUND, unlike markers and object
    // clips, whose answer is the count.
    EXPECT_EQ(keyFrames.absoluteIndexOfItem(keyFrame(true, 1, 1)), NOT_FOUND);

    SelectionController<Segment> segments(selection.get());
    // The last of the five segments, so index 5 is just past the end.
    segments.addItem(track->segmentAtIndex(4));
    EXPECT_EQ(segments.itemAtAbsoluteIndex(5), nullptr);
    SelectionController<Orbel::MotionFramework::Transition> transitions(selection.get());
    transitions.addItem(track->transitionAtAbsoluteIndex(0));
    EXPECT_EQ(transitions.itemAtAbsoluteIndex(3), nullptr);
    SelectionController<NewMarker> markers(selection.get());
    // No clip has a marker yet, so even index 0 is past the end.
    EXPECT_EQ(markers.itemAtAbsoluteIndex(0), nullptr);
}

TEST_F(SelectionOrderTest, MarkersAreNumberedDepthFirstFromTheMasterClip)
{
    // Appends after the clip's existing markers, so two markers added to one clip keep the order
    // in which they were made.
    const auto addMarker = [](const std::shared_ptr<NewClip>& clip) {
        const auto marker = std::make_shared<NewMarker>(MediaTime(0));
        clip->insertObjectAtIndex(marker, static_cast<unsigned int>(clip->markers().size()), NewClip::MarkersKey);
        return marker;
    };
    // A braced list is evaluated from left to right, so the two markers of A are inserted in the
    // order they are listed. The numbering goes from the master clip to the track's container and
    // then to its photos, and a clip's own markers come before those of the clips below it.
    const std::vector<std::shared_ptr<NewMarker>> expected = {
        addMarker(model->motionModel()->compositedClip()), addMarker(track->clipContainer()), addMarker(fixture["A"]),
        addMarker(fixture["A"]), addMarker(fixture["B"])};
    SelectionPrivate::SelectionController<NewMarker> markers(selection.get());
    EXPECT_EQ(markers.absoluteItemCount(), 5u);
    for (std::uint32_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(markers.absoluteIndexOfItem(expected[index]), index);
        EXPECT_EQ(markers.itemAtAbsoluteIndex(index), expected[index]);
    }
    // A marker on no clip gets the count, 5, which is one past the last valid index.
    EXPECT_EQ(markers.absoluteIndexOfItem(std::make_shared<NewMarker>(MediaTime(0))), 5u);
    EXPECT_EQ(markers.allItems(), expected);
}

TEST_F(SelectionOrderTest, SelectingAllObjectClipsStaysOnTheTracksSelectedFrom)
{
    const auto first = model->allObjectTracks().front();
    const auto second = model->addObjectTrack();
    std::vector<std::shared_ptr<NewObjectClip>> onFirst, onSecond;
    // Both object tracks get three clips. Those of the first start at 0, 1 and 2, so their order
    // along the track is plain.
    for (int index = 0; index < 3; ++index) {
        onFirst.push_back(std::make_shared<NewShapeClip>());
        first->compositedClip()->addClip(onFirst.back(), Unit(0, 0, 1, 1), MediaTime(static_cast<float>(index)));
        onSecond.push_back(std::make_shared<NewShapeClip>());
        second->compositedClip()->addClip(onSecond.back(), Unit(0, 0, 1, 1), MediaTime(0));
    }
    // The middle clip is the anchor, so a kept anchor differs from both the first and the last
    // clip of the track.
    selection->setSingleSelectedObjectClip(onFirst[1]);
    selection->selectAll();
    EXPECT_EQ(selection->selectedObjectClips(), Selection::ObjectClipSet(onFirst.begin(), onFirst.end()));
    // Taking the two others away leaves one item, which shows which clip the anchor was.
    selection->toggleSelectionOfObjectClip(onFirst[0]);
    selection->toggleSelectionOfObjectClip(onFirst[2]);
    EXPECT_EQ(selection->singleSelectedObjectClip(), onFirst[1]) << "the anchor stayed";

    selection->moveForward();
    EXPECT_EQ(selection->singleSelectedObjectClip(), onFirst[2]);
    selection->moveForward();
    EXPECT_EQ(selection->singleSelectedObjectClip(), onSecond[0]) << "moves on to the next object track";

    // The clips of every object track in track order; a clip on no track is numbered with the count.
    SelectionPrivate::SelectionController<NewObjectClip> clips(selection.get());
    // The count covers both tracks, 3 + 3 = 6, although the added clip lies on the second. Its
    // index is 3, right after the first track's 0 to 2.
    clips.addItem(onSecond[0]);
    EXPECT_EQ(clips.absoluteItemCount(), 6u);
    EXPECT_EQ(clips.absoluteIndexOfItem(onSecond[0]), 3u);
    EXPECT_EQ(clips.absoluteIndexOfItem(std::make_shared<NewShapeClip>()), 6u);
}

TEST_F(SelectionOrderTest, SelectingAllAudioClipsStaysOnTheirTrackAndSelectingAllMarkersTakesEveryMarker)
{
    const auto first = model->allAudioTracks().front();
    const auto second = model->addAudioTrack();
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewAudioClip>> onFirst;
    for (int index = 0; index < 3; ++index) {
        onFirst.push_back(std::make_shared<Orbel::MotionFramework::NewAudioClip>());
        first->compositedClip()->addClip(onFirst.back(), Unit(0, 0, 0, 0), MediaTime(static_cast<float>(index)));
    }
    // A clip on another audio track, there to show that select all does not reach it.
    second->compositedClip()->addClip(std::make_shared<Orbel::MotionFramework::NewAudioClip>(), Unit(0, 0, 0, 0),
                                      MediaTime(0));
    // The last clip is the anchor this time, so select all must not move it to the start of the
    // track.
    selection->setSingleSelectedAudioClip(onFirst[2]);
    EXPECT_EQ(notificationsOf([&] { selection->selectAll(); }), 1);
    EXPECT_EQ(selection->selectedAudioClips(), Selection::AudioClipSet(onFirst.begin(), onFirst.end()));
    selection->toggleSelectionOfAudioClip(onFirst[0]);
    selection->toggleSelectionOfAudioClip(onFirst[1]);
    EXPECT_EQ(selection->singleSelectedAudioClip(), onFirst[2]) << "the anchor stayed";

    std::vector<std::shared_ptr<NewMarker>> markers;
    // One marker each on the master clip and on two photos of different layout groups. The master
    // clip is converted to the common clip type because the elements of the list must agree in
    // type.
    for (const std::shared_ptr<NewClip>& clip :
         {std::shared_ptr<NewClip>(model->motionModel()->compositedClip()), fixture["A"], fixture["C"]}) {
        markers.push_back(std::make_shared<NewMarker>(MediaTime(0)));
        clip->insertObjectAtIndex(markers.back(), 0, NewClip::MarkersKey);
    }
    // Starts from the marker on A. Select all still takes those on the master clip and on C, so
    // for markers it is not limited to the clip of the selected one.
    selection->setSingleSelectedMarker(markers[1]);
    EXPECT_EQ(notificationsOf([&] { selection->selectAll(); }), 1);
    EXPECT_EQ(selection->selectedMarkers(), Selection::MarkerSet(markers.begin(), markers.end()));
}

} // namespace
