// The first and last key frame and sequence clip the selection covers, its time span, and the
// conversions of segment sets.
#include <cfloat>

#include <gtest/gtest.h>

#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSegment.h"
#include "OrbelFoundation/Exception.h"
#include "SelectionSupport.h"

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Path;
using KeyFramePtr = Selection::KeyFramePtr;

namespace {

// P has four key frames (three paths), Q two; A and B are single photos: key frames 0-3 are P's, 4-5
// Q's, 6 A's and 7 B's.
class SelectionSpansTest : public Kinemora::Testing::SelectionTest {
protected:
    // The tests address clips and segments by number too: the clips P, Q, A and B are 0 to 3, and
    // the segments are P 0 to 2, Q 3, A 4 and B 5.
    void SetUp() override
    {
        SelectionTest::SetUp();
        p = photoWithKeyFrames("P", 4);
        q = photoWithKeyFrames("Q", 2);
        track = addPhotoTrack("(P 1 Q) 1 (A4) 1 (B4)");
    }

    std::pair<KeyFramePtr, KeyFramePtr> keyFrames() const
    {
        // The finder reports through its two arguments. They start out null, so a kind that covers
        // no key frame is seen as a pair of nulls.
        KeyFramePtr first, last;
        selection->findSelectionKeyFrames(first, last);
        return {first, last};
    }
    std::pair<std::shared_ptr<NewClip>, std::shared_ptr<NewClip>> sequenceClips() const
    {
        std::shared_ptr<NewClip> first, last;
        selection->findSelectionSequenceClips(first, last);
        return {first, last};
    }
    KeyFramePtr keyFrameAt(unsigned int index) const { return track->keyFrameAtAbsoluteIndex(index); }
    std::shared_ptr<NewClip> clip(unsigned int index) const { return track->sequenceClipAtIndex(index); }

    std::shared_ptr<NewMotionPath> p, q;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(SelectionSpansTest, TheFirstAndLastKeyFrameAndSequenceClipOfEachKind)
{
    const auto transitions = track->transitions();
    const auto paths = p->paths();
    struct Case {
        const char* name;
        std::function<void()> select;
        int firstKeyFrame, lastKeyFrame, firstClip, lastClip;
    };
    // A value of -1 means that null is expected, except for clips in a row that has key frames,
    // where the clips are not checked at all. A transition covers the last key frame before it and
    // the first one after it: the one from P to Q gives 3 and 4. All three transitions together
    // reach from P's last key frame, 3, to B's only one, 7, and from clip 0 to clip 3.
    const Case cases[] = {
        {"key frames",
         [&] {
             selection->setSingleSelectedKeyFrame(keyFrameAt(2));
             selection->toggleSelectionOfKeyFrame(keyFrameAt(4));
         },
         2, 4, -1, -1},
        {"one key frame", [&] { selection->setSingleSelectedKeyFrame(keyFrameAt(5)); }, 5, 5, 1, 1},
        {"a path", [&] { selection->setSingleSelectedSegment(paths[1]); }, 1, 2, 0, 0},
        {"a path of P and the photo B",
         [&] {
             // The last segment of the track is the photo B, so the two picks lie at opposite
             // ends. The result spans everything between them, key frames 0 to 7, although Q and A
             // are not selected.
             selection->setSelectedSegments({paths[0], track->segmentAtIndex(track->segmentCount() - 1)});
         },
         0, 7, 0, 3},
        {"a transition", [&] { selection->setSingleSelectedTransition(transitions.front()); }, 3, 4, 0, 1},
        {"transitions",
         [&] {
             selection->setSelectedTransitions({transitions.begin(), transitions.end()});
         },
         3, 7, 0, 3},
        {"a marker",
         [&] { selection->setSingleSelectedMarker(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(0))); },
         -1, -1, -1, -1},
        {"a track", [&] { selection->setSingleSelectedTrack(track); }, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty selection, so its result cannot depend on the row before.
        selection->removeAllSelections();
        c.select();
        const auto [firstKeyFrame, lastKeyFrame] = keyFrames();
        EXPECT_EQ(firstKeyFrame, c.firstKeyFrame < 0 ? nullptr : keyFrameAt(c.firstKeyFrame));
        EXPECT_EQ(lastKeyFrame, c.lastKeyFrame < 0 ? nullptr : keyFrameAt(c.lastKeyFrame));
        if (c.firstClip == -1 && c.firstKeyFrame >= 0)
            continue; // key frames of two clips: only one of them is consulted
        const auto [firstClip, lastClip] = sequenceClips();
        EXPECT_EQ(firstClip, c.firstClip < 0 ? nullptr : clip(c.firstClip));
        EXPECT_EQ(lastClip, c.lastClip < 0 ? nullptr : clip(c.lastClip));
    }
}

// First and last only have a meaning within one track. Selecting key frames of P and R, which lie
// on different photo tracks, is accepted by the selection itself; the check fails only when the
// span is asked for.
TEST_F(SelectionSpansTest, KeyFramesOnTwoTracksAreAFailedCheck)
{
    const auto other = photoWithKeyFrames("R", 2);
    addPhotoTrack("(R)");
    selection->setSingleSelectedKeyFrame(p->keyFrames()[0]);
    selection->toggleSelectionOfKeyFrame(other->keyFrames()[0]);
    KeyFramePtr first, last;
    try {
        selection->findSelectionKeyFrames(first, last);
        FAIL() << "no failed check";
    } catch (const Orbel::Foundation::foundation_assert_exception& failure) {
        // The message is compared with the text of the failed condition, so another failing check
        // does not satisfy the test. Rewording that condition or renaming its variables in the
        // selection code means changing this string as well.
        EXPECT_NE(std::string(failure.what())
                      .find("ASSERT FAILED documentModel()->photoTrackForSequenceClip(key_frame->keyFrameContainer()) "
                            "== photo_track"),
                  std::string::npos)
            << failure.what();
    }
}

TEST_F(SelectionSpansTest, ATransitionBeforeAVideoClipCoversNoKeyFrame)
{
    const auto video = Orbel::MotionFramework::VideoClip::newVideoClip(
        std::make_shared<Orbel::MotionFramework::TestVideoSource>(), 1.5f);
    // With null as the clip position the video lands at the end, behind B. The transition is then
    // looked up by B, clip 3, the clip it follows.
    track->insertSequenceClip(video, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)), nullptr,
                              false);
    const auto beforeVideo = track->transitionForSequenceClip(clip(3));
    ASSERT_NE(beforeVideo, nullptr);
    selection->setSingleSelectedTransition(beforeVideo);
    const auto [first, last] = keyFrames();
    // A video clip has no key frame to end the span, so neither end is reported, although B on the
    // other side does have one. The sequence clips are still found, B and the video, so callers
    // must not infer one pair from the other.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(sequenceClips(), std::make_pair(clip(3), std::shared_ptr<NewClip>(video)));
}

TEST_F(SelectionSpansTest, TheTimeSpan)
{
    float start = 0, end = 0;
    selection->findSelectionTimeStart(start, end);
    // With nothing selected the span is as wide as possible. FLT_MIN is the smallest positive
    // normal float, so the start is just above zero and not a negative number. The separate end
    // query answers 0 here instead of FLT_MAX, so the two ways of asking agree only when something
    // is selected.
    EXPECT_EQ(start, FLT_MIN);
    EXPECT_EQ(end, FLT_MAX);
    EXPECT_EQ(selection->findSelectionStartTime(), MediaTime(FLT_MIN));
    EXPECT_EQ(selection->findSelectionEndTime(), MediaTime(0));

    // Object clips from 4 to 6 s and 9 to 12 s.
    const auto objects = model->addObjectTrack();
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewObjectClip>> clips;
    // Each pair is a start and a length, so the clips end at 4 + 2 = 6 and 9 + 3 = 12. The span
    // runs from the earliest start to the latest end, 4 to 12, and includes the gap from 6 to 9.
    for (const auto& [at, length] : {std::pair<float, float>{4, 2}, {9, 3}}) {
        clips.push_back(std::make_shared<Orbel::MotionFramework::NewTitleClip>());
        clips.back()->setDuration(MediaTime(length));
        objects->compositedClip()->addClip(clips.back(), Unit(0, 0, 1, 1), MediaTime(at));
    }
    selection->setSingleSelectedObjectClip(clips[0]);
    selection->toggleSelectionOfObjectClip(clips[1]);
    selection->findSelectionTimeStart(start, end);
    EXPECT_FLOAT_EQ(start, 4);
    EXPECT_FLOAT_EQ(end, 12);
    EXPECT_EQ(selection->findSelectionStartTime(), MediaTime(start));
    EXPECT_EQ(selection->findSelectionEndTime(), MediaTime(end));

    // Key frames: from the first one's time to the end of the last one's hold and motion.
    selection->setSingleSelectedKeyFrame(keyFrameAt(1));
    selection->toggleSelectionOfKeyFrame(keyFrameAt(2));
    selection->findSelectionTimeStart(start, end);
    EXPECT_FLOAT_EQ(start, track->keyFrameAbsoluteTime(keyFrameAt(1)));
    // Key frame 2 is the last one selected, and its hold and motion last until key frame 3 begins.
    // The span thus ends at the time of a key frame that is not selected.
    EXPECT_FLOAT_EQ(end, track->keyFrameAbsoluteTime(keyFrameAt(3)));
}

TEST_F(SelectionSpansTest, SegmentConversions)
{
    // The flag starts as false to show that the call really sets it: an empty set holds nothing
    // but paths, so the answer is true.
    bool allPaths = false;
    EXPECT_TRUE(SegmentSetToPathSet({}, &allPaths).empty());
    EXPECT_TRUE(allPaths);

    const auto video = Orbel::MotionFramework::VideoClip::newVideoClip(
        std::make_shared<Orbel::MotionFramework::TestVideoSource>(), 1.5f);
    const auto paths = p->paths();
    const std::shared_ptr<Orbel::MotionFramework::Segment> videoSegment =
        std::make_shared<Orbel::MotionFramework::VideoSegment>(video);
    const std::shared_ptr<Orbel::MotionFramework::Segment> sameVideo =
        std::make_shared<Orbel::MotionFramework::VideoSegment>(video);
    // The set holds paths 2 and 0, a video segment, and path 0 once more from a second call to
    // paths. The conversion leaves out the video, which turns the flag false, and counts path 0
    // once, leaving two paths.
    const SegmentSet mixed{paths[2], videoSegment, paths[0], p->paths()[0]};
    const auto pathSet = SegmentSetToPathSet(mixed, &allPaths);
    EXPECT_FALSE(allPaths);
    EXPECT_EQ(pathSet.size(), 2u);
    EXPECT_EQ(pathSet.count(paths[0]), 1u);
    EXPECT_EQ(SegmentSetToPathSet({paths[1]}, &allPaths).size(), 1u);
    // The flag was false after the mixed set and is true again now, so each call writes it afresh
    // and callers need not reset it.
    EXPECT_TRUE(allPaths);

    // The array version keeps the order of its input and only leaves out the video segment, giving
    // path 2 and then path 0.
    const auto list = SegmentArrayToPathArray({paths[2], videoSegment, paths[0]});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->isEqual(paths[2]));
    EXPECT_TRUE(list[1]->isEqual(paths[0]));

    EXPECT_EQ(SegmentSetToVideoClipSet(mixed), VideoClipSet{video});
    EXPECT_TRUE(SegmentSetToVideoClipSet({paths[0]}).empty());
    // Two segments made separately for one video lead to a single clip.
    EXPECT_EQ(SegmentSetToVideoClipSet(SegmentSet{videoSegment, sameVideo}).size(), 1u);
}

} // namespace
