// What a selection stands for across kinds (the motion path, the sequence clips), and its validation
// against a document that changed under it.
#include <gtest/gtest.h>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "SelectionSupport.h"

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMarker;
using Orbel::MotionFramework::NewMotionPath;

namespace {

using Clips = std::vector<std::shared_ptr<NewClip>>;

// P has four key frames (three paths), Q two; A and B are single photos.
class SelectionQueriesTest : public Kinemora::Testing::SelectionTest {
protected:
    // The base SetUp has to run first, since the helpers and the selection used here come from it.
    // P and Q are made before the track because the track text refers to them by name. In that
    // text parentheses group clips into layouts, a number after a letter is the length of a photo,
    // and a number between clips is a transition. The segments are therefore 0 to 2 for P, 3 for
    // Q, 4 for A and 5 for B.
    void SetUp() override
    {
        SelectionTest::SetUp();
        p = photoWithKeyFrames("P", 4);
        q = photoWithKeyFrames("Q", 2);
        track = addPhotoTrack("(P 1 Q) 1 (A4) 1 (B4)");
    }

    std::shared_ptr<NewMotionPath> p, q;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

// Two key frames of P still give P once in the represented clips. As soon as a key frame of Q
// joins, nothing is common any more and both common queries answer null, while the represented
// clips list P and Q in track order.
TEST_F(SelectionQueriesTest, KeyFramesStandForTheirMotionPaths)
{
    selection->setSingleSelectedKeyFrame(p->keyFrames()[1]);
    selection->toggleSelectionOfKeyFrame(p->keyFrames()[3]);
    EXPECT_EQ(selection->commonMotionPath(), p);
    EXPECT_EQ(selection->commonSequenceClip(), p);
    EXPECT_EQ(selection->representedSequenceClips(), Clips{p});
    // Only selected segments count as selected motion paths. Key frames stand for P in the common
    // queries but leave this list empty.
    EXPECT_TRUE(selection->selectedMotionPaths().empty());

    selection->toggleSelectionOfKeyFrame(q->keyFrames()[0]);
    EXPECT_EQ(selection->commonMotionPath(), nullptr);
    EXPECT_EQ(selection->commonSequenceClip(), nullptr);
    EXPECT_EQ(selection->representedSequenceClips(), (Clips{p, q}));
}

TEST_F(SelectionQueriesTest, SegmentsStandForTheirClipsOncePerSegmentOfTheTrack)
{
    const auto paths = p->paths();
    ASSERT_EQ(paths.size(), 3u);
    selection->setSingleSelectedSegment(paths[1]);
    // One selected path of P yields P three times, because the list has an entry for each of the
    // three segments P has in the track, not for each selected segment. Callers that need a clip
    // once must use selectedSequenceClips, which stays at one P even with two paths selected.
    EXPECT_EQ(selection->representedSequenceClips(), (Clips{p, p, p}));
    EXPECT_EQ(selection->commonMotionPath(), p);
    selection->toggleSelectionOfSegment(paths[0]);
    EXPECT_EQ(selection->selectedSequenceClips(), Clips{p});
    EXPECT_EQ(selection->selectedMotionPaths(), std::vector<std::shared_ptr<NewMotionPath>>{p});
    // Segment 4 is the photo A. Mixing it with paths of P leaves no common clip.
    selection->toggleSelectionOfSegment(track->segmentAtIndex(4));
    EXPECT_EQ(selection->selectedSequenceClips(), (Clips{p, fixture["A"]}));
    EXPECT_EQ(selection->commonSequenceClip(), nullptr);
}

TEST_F(SelectionQueriesTest, TransitionsStandForTheClipsTheyFollow)
{
    // A transition is looked up by the clip before it, so afterP lies between P and Q and afterQ
    // between Q and A. Selecting both stands for P and Q; A, which only comes after the second
    // one, is not represented.
    const auto afterP = track->transitionForSequenceClip(p);
    const auto afterQ = track->transitionForSequenceClip(q);
    EXPECT_EQ(selection->sequenceClipForTransition(afterQ), q);
    selection->setSingleSelectedTransition(afterP);
    EXPECT_EQ(selection->commonMotionPath(), p);
    selection->toggleSelectionOfTransition(afterQ);
    EXPECT_EQ(selection->commonSequenceClip(), nullptr);
    EXPECT_EQ(selection->representedSequenceClips(), (Clips{p, q}));
    // A transition that was never put in the track follows no clip, and the answer is null rather
    // than a failure.
    EXPECT_EQ(selection->sequenceClipForTransition(std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1))),
              nullptr);
}

TEST_F(SelectionQueriesTest, LayoutsStandForTheClipsTheyHoldAndNoMotionPath)
{
    struct Case {
        std::vector<unsigned int> layouts;
        std::shared_ptr<NewClip> common;
    };
    // Layout 0 holds both P and Q, so even a single selected layout can lack a common clip. Layout
    // 1 holds only A and gives A; layouts 1 and 2 together give A and B, hence null.
    const Case cases[] = {
        {{1}, fixture["A"]},
        {{0}, nullptr},
        {{1, 2}, nullptr},
    };
    for (const auto& each : cases) {
        std::list<boost::shared_ptr<PhotoLayout>> layouts;
        for (const unsigned int index : each.layouts)
            layouts.push_back(track->layoutAtIndex(index));
        selection->setSelectedPhotoLayouts(layouts);
        EXPECT_EQ(selection->commonSequenceClip(), each.common) << each.layouts.size() << " from " << each.layouts[0];
        EXPECT_EQ(selection->commonMotionPath(), nullptr);
    }
    // A marker belongs to no sequence clip, so its selection represents none. This marker is not
    // part of the document either.
    selection->setSingleSelectedMarker(std::make_shared<NewMarker>(MediaTime(0)));
    EXPECT_EQ(selection->commonMotionPath(), nullptr);
    EXPECT_TRUE(selection->representedSequenceClips().empty());
}

TEST_F(SelectionQueriesTest, ValidateDropsKeyFramesAndPathsThatLeftTheDocumentAndPicksADefault)
{
    // A path whose start is now a pass-through key frame is gone.
    const auto paths = p->paths();
    ASSERT_EQ(paths.size(), 3u);
    selection->setSelectedSegments({paths[1], paths[0]});
    // Key frame 1 starts paths[1]. Once it is no endpoint, that path no longer exists, whereas
    // paths[0] still starts at key frame 0 and stays selected. The change itself is made outside
    // the counted call, so the one notification belongs to validate.
    paths[1]->startKeyFrame->setIsMotionEndpoint(false);
    EXPECT_EQ(notificationsOf([&] { selection->validate(); }), 1);
    EXPECT_EQ(selection->selectedSegments().size(), 1u);
    EXPECT_TRUE(selection->selectionContainsSegment(paths[0]));
    EXPECT_EQ(selection->firstSegment(), paths[0]);

    // Key frames removed from their path are dropped; the anchor moves to what remains.
    const auto removed = p->keyFrames()[2];
    selection->setSingleSelectedKeyFrame(removed);
    selection->toggleSelectionOfKeyFrame(p->keyFrames()[3]);
    p->removeKeyFrame(removed, true);
    selection->validate();
    // Key frame 3 has moved up to index 2 after the removal, so this is the same key frame that
    // was toggled in above.
    EXPECT_EQ(selection->singleSelectedKeyFrame(), p->keyFrames()[2]);

    // Nothing left: the first segment of the first photo track.
    p->removeKeyFrame(p->keyFrames()[2], true);
    EXPECT_EQ(notificationsOf([&] { selection->validate(); }), 1);
    EXPECT_EQ(selection->selectedKind(), SelectionKind::Paths);
    EXPECT_TRUE(selection->singleSelectedSegment()->isEqual(p->firstSegment()));

    // An empty selection is validated into the same default.
    selection->removeAllSelections();
    EXPECT_EQ(notificationsOf([&] { selection->validate(); }), 1);
    EXPECT_TRUE(selection->singleSelectedSegment()->isEqual(p->firstSegment()));
}

TEST_F(SelectionQueriesTest, ValidatePicksNothingWhenTheFirstTrackWithClipsIsNoPhotoTrack)
{
    for (const bool audioHasClip : {true, false}) {
        SCOPED_TRACE(audioHasClip ? "audio with a clip below" : "empty audio below");
        const auto document = Kinemora::Testing::newDocument();
        const auto audio = document->addAudioTrack();
        if (audioHasClip)
            audio->compositedClip()->addClip(std::make_shared<Orbel::MotionFramework::NewAudioClip>(), Unit(0, 0, 1, 1),
                                             MediaTime(0));
        document->insertTrack(fixture.track("(Z4)"), Unit(0, 0, 1, 1), 0, nullptr);
        // The fixture's selection is tied to another document, so each round builds its own. The
        // rounds differ only in the audio clip: a filled audio track is taken as the first track
        // with clips and offers no default, while an empty one is passed over and the photo Z is
        // picked.
        const auto other = std::make_shared<Selection>(document);
        other->validate();
        EXPECT_EQ(other->selectedKind(), audioHasClip ? SelectionKind::None : SelectionKind::Paths);
    }
}

} // namespace
