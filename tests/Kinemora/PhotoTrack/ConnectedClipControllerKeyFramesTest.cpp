// Key frames and segments of a photo track: numbered across the sequence, placed on the track's time, and
// their timing changed with the transitions around their clip kept within limits.
#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::keyFrame;
using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Path;
using Orbel::MotionFramework::Segment;

namespace {

// Photos and videos are made first, under a name, and the track's text then refers to them by that
// name without a length, as in "(P 1 V)". A name with a length, such as A10, needs no such step.
// Timings are pairs of hold and travel seconds for one key frame, and a hold of -1 marks a
// pass-through key frame.
class ConnectedClipControllerKeyFramesTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    std::shared_ptr<NewMotionPath> photo(const std::string& name, Kinemora::Testing::Timing timing)
    {
        return Kinemora::Testing::timedPhoto(fixture, name, timing);
    }
    std::shared_ptr<Orbel::MotionFramework::NewClip> video(const std::string& name)
    {
        return Kinemora::Testing::videoClip(fixture, name);
    }
    // The track is kept in the fixture for described(), which therefore shows the track of the
    // latest call. A test that makes a second controller no longer sees the first one's track
    // there.
    ConnectedClipController controllerOf(const std::string& text)
    {
        track = fixture.track(text);
        return ConnectedClipController(track);
    }
    std::string described() const { return fixture.describe(track); }
    // Segments taken from here are compared with isEqual and not by pointer. An index past the
    // last path throws instead of giving null.
    static std::shared_ptr<Segment> segmentOf(const std::shared_ptr<NewMotionPath>& path, unsigned int index)
    {
        return path->paths().at(index);
    }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

TEST_F(ConnectedClipControllerKeyFramesTest, KeyFramesSegmentsAndTransitionsAreNumberedAcrossTheSequence)
{
    const auto first = photo("P", {{1, 2}, {1, 2}, {1, 0}});
    const auto clip = video("V");
    const auto second = photo("Q", {{1, 1}, {1, 1}, {-1, 1}, {1, 0}});
    auto controller = controllerOf("(P 1 V) 1 (Q)");

    // P has three key frames, Q four and the video none, so Q's run from 3 to 6 although a clip
    // stands between the two photos.
    EXPECT_EQ(controller.absoluteKeyFrameCount(), 7u);
    EXPECT_EQ(controller.absoluteIndexOfKeyFrame(second->firstKeyFrame()), 3u);
    EXPECT_EQ(controller.absoluteIndexOfKeyFrame(second->lastKeyFrame()), 6u);
    EXPECT_EQ(controller.keyFrameAtAbsoluteIndex(3), second->firstKeyFrame());
    EXPECT_EQ(controller.keyFrameAtAbsoluteIndex(2), first->lastKeyFrame());
    // Index 7 is one past the last key frame. A lookup by index answers null for it, while a
    // lookup of a key frame that is in no clip of the track answers NOT_FOUND.
    EXPECT_EQ(controller.keyFrameAtAbsoluteIndex(7), nullptr);
    EXPECT_EQ(controller.absoluteIndexOfKeyFrame(keyFrame(true, 1, 1)), NOT_FOUND);

    // P has two paths, the video one segment, Q two (its pass-through key frame starts none).
    EXPECT_EQ(controller.segmentCount(), 5u);
    EXPECT_EQ(controller.segments().size(), 5u);
    EXPECT_EQ(controller.segmentAtIndex(2)->clip(), clip);
    // Two segments of P and the video's one come before, so Q's first path has index 3 and its
    // second index 4.
    EXPECT_TRUE(controller.segmentAtIndex(3)->isEqual(segmentOf(second, 0)));
    EXPECT_EQ(controller.indexOfSegment(segmentOf(second, 1)), 4u);
    EXPECT_EQ(controller.indexOfSegment(clip->firstSegment()), 2u);
    EXPECT_EQ(controller.segmentAtIndex(5), nullptr);
    EXPECT_EQ(controller.indexOfSegment(PhotoTrackFixture::photo("F", 2)->firstSegment()), NOT_FOUND);

    EXPECT_EQ(controller.absoluteTransitionCount(), 2u);
    // The video is last in its group, so its transition joins the two groups, yet it is numbered
    // on after the one inside the first group.
    EXPECT_EQ(controller.absoluteIndexOfTransition(controller.transitionForClip(clip)), 1u);

    // Q starts after P (7 s) and the video, less the two 1 s transitions; its third endpoint 4 s later, its
    // pass-through key frame at its start.
    const float start = 7 + clip->duration().seconds() - 2;
    EXPECT_FLOAT_EQ(controller.startTimeForClip(second), start);
    EXPECT_FLOAT_EQ(controller.keyFrameAbsoluteTime(second->lastKeyFrame()), start + 4);
    EXPECT_FLOAT_EQ(controller.keyFrameAbsoluteTime(second->keyFrameAtIndex(2)), start);
    // P starts at 0, and its second key frame is reached after the first one's 1 s hold and 2 s
    // travel.
    EXPECT_FLOAT_EQ(controller.keyFrameAbsoluteTime(first->keyFrameAtIndex(1)), 3);
}

TEST_F(ConnectedClipControllerKeyFramesTest, SegmentsArePlacedOnTheTrackAndFoundByTime)
{
    // P starts at 10 s; its segments at 10, 14 and 18 s, 13 s in all.
    const auto path = photo("P", {{1, 3}, {1, 3}, {1, 3}, {1, 0}});
    // The transition of 0 s overlaps nothing, so P starts exactly where A ends. Its second segment
    // then starts at 10 + 1 + 3 = 14 s.
    auto controller = controllerOf("(A10 0 P)");
    EXPECT_FLOAT_EQ(controller.startTimeForSegment(segmentOf(path, 1)), 14);
    EXPECT_FLOAT_EQ(controller.startTimeForSegment(segmentOf(path, 2)), 18);

    struct Case {
        float time;
        int first;
        int last; // indexes into P's segments; -1: null
    };
    // The times from 11 to 22.5 s lie within P. The last row is its end, 10 + 13 = 23 s, which no
    // longer belongs to the clip, so both lookups answer null.
    for (const auto& test : std::vector<Case>{{11, 2, 0}, {15, 2, 0}, {19, 2, 1}, {22.5f, 2, 1}, {23, -1, -1}}) {
        const auto expected = [&](int index) { return index < 0 ? nullptr : segmentOf(path, index); };
        const auto firstFound = controller.firstSegmentAtTime(test.time);
        const auto lastFound = controller.lastSegmentAtTime(test.time);
        // The null test comes before isEqual, so a lookup that finds nothing fails the expectation
        // instead of crashing the test.
        EXPECT_TRUE(test.first < 0 ? !firstFound : firstFound && firstFound->isEqual(expected(test.first)))
            << "first at " << test.time;
        EXPECT_TRUE(test.last < 0 ? !lastFound : lastFound && lastFound->isEqual(expected(test.last)))
            << "last at " << test.time;
    }

    // Inside a transition the outgoing photo answers.
    const auto outgoing = photo("O", {{1, 1}, {1, 1}, {0, 0}});
    // O lasts 4 s and its transition 1 s, so B is already showing from 3 s on. At 3.5 s both clips
    // are on screen, and O's second segment, from 2 to 4 s, is the one found.
    auto between = controllerOf("(O 1 B4)");
    EXPECT_TRUE(between.firstSegmentAtTime(3.5f)->isEqual(segmentOf(outgoing, 1)));
    EXPECT_EQ(between.lastSegmentAtTime(3.5f)->clip(), outgoing);

    // A segment of the clip that the clip does not have.
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { between.startTimeForSegment(std::make_shared<Path>(outgoing, keyFrame(true, 1, 1))); }),
              "Kinemora/PhotoDocumentTrack:1261: ASSERT FAILED false");
}

// A transition may take up half of a clip beside it at most. When a photo gets shorter, the
// transitions on both sides come down to the new half, and when it grows again they stay as they
// are.
TEST_F(ConnectedClipControllerKeyFramesTest, TimingChangesShortenTheTransitionsFirstAndKeepTheOtherValue)
{
    // A 5 s photo between two 2.5 s transitions and long neighbours.
    const auto path = photo("P", {{2, 1}, {2, 0}});
    // P lasts 2 + 1 + 2 = 5 s, so both transitions start out exactly at their limit and the
    // smallest cut to P must shorten them. The neighbours of 10 s allow 5 s and do not come into
    // play.
    auto controller = controllerOf("(A10 2.5 P 2.5 B10)");

    // The photo grows to 6 s and would now allow 3 s, but the transitions keep their 2.5 s.
    controller.setHoldDurationForMotionPath(path, path->firstKeyFrame(), 3);
    EXPECT_EQ(described(), "(A10 2.5 P6 2.5 B10)");

    // Holding 1 s leaves 1 + 1 + 2 = 4 s, and half of that is the new limit for both transitions.
    controller.setHoldDurationForMotionPath(path, path->firstKeyFrame(), 1);
    EXPECT_EQ(described(), "(A10 2 P4 2 B10)");
    EXPECT_EQ(path->firstKeyFrame()->motionDuration().seconds(), 1);

    // Without travel P lasts 1 + 0 + 2 = 3 s, which brings the transitions to 1.5 s. The hold set
    // before must survive this change.
    controller.setMotionDurationForMotionPath(path, path->firstKeyFrame(), 0);
    EXPECT_EQ(described(), "(A10 1.5 P3 1.5 B10)");
    EXPECT_EQ(path->firstKeyFrame()->holdDuration().seconds(), 1);

    // A pass-through point gives up its hold and travel; the ends stay endpoints.
    const auto three = photo("R", {{1, 1}, {1, 1}, {2, 0}});
    auto other = controllerOf("(A10 3 R 3 B10)");
    // R goes from 6 s to 4 s, as the middle key frame's 1 s hold and 1 s travel no longer count.
    other.setIsMotionEndpointForMotionPath(three, three->keyFrameAtIndex(1), false);
    EXPECT_EQ(described(), "(A10 2 R4 2 B10)");
    // Setting the same value again must change nothing, in particular not take the 2 s off a
    // second time.
    other.setIsMotionEndpointForMotionPath(three, three->keyFrameAtIndex(1), false);
    EXPECT_EQ(described(), "(A10 2 R4 2 B10)");
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { other.setIsMotionEndpointForMotionPath(three, three->firstKeyFrame(), false); }),
              "Kinemora/PhotoDocumentTrack:1007: ASSERT FAILED value || key_frame != motion_path->firstKeyFrame()");
    EXPECT_EQ(Kinemora::Testing::failedCheckText(
                  [&] { other.setIsMotionEndpointForMotionPath(three, three->lastKeyFrame(), false); }),
              "Kinemora/PhotoDocumentTrack:1008: ASSERT FAILED value || key_frame != motion_path->lastKeyFrame()");
    // Turning the point back into an endpoint adds 2 s again, but the transitions shortened on the
    // way are not lengthened with it.
    other.setIsMotionEndpointForMotionPath(three, three->keyFrameAtIndex(1), true);
    EXPECT_EQ(described(), "(A10 2 R6 2 B10)");
}

TEST_F(ConnectedClipControllerKeyFramesTest, SegmentLookupsFailOnAnEntryWithoutClip)
{
    // The null entry comes second, so the lookups are given something that A cannot satisfy: a
    // segment of a photo outside the track, and index 5 where A has too few segments. An earlier
    // match would end the search before it reached the entry.
    const std::vector<std::pair<std::function<void(ConnectedClipController&)>, const char*>> cases = {
        {[](auto& controller) { controller.segments(); }, "1088"},
        {[](auto& controller) { controller.indexOfSegment(PhotoTrackFixture::photo("F", 1)->firstSegment()); }, "1101"},
        {[](auto& controller) { controller.segmentAtIndex(5); }, "1121"},
        {[](auto& controller) { controller.segmentCount(); }, "1136"},
    };
    for (const auto& test : cases) {
        auto controller = controllerOf("(A4 1 null)");
        EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { test.first(controller); }),
                  std::string("Kinemora/PhotoDocumentTrack:") + test.second + ": ASSERT FAILED sequence_clip != NULL");
    }
}

} // namespace
