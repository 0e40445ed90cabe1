// Motion-path timing: totals over motion endpoints, segments and their identity, key-frame insertion
// and removal with the reports to the container, reversing, and the archive round trip.
#include "MotionFramework/Core/ClipFactory.h"
#include "MotionFramework/PhotoClips/MotionPathTimelineState.h"
#include "MotionFramework/PhotoClips/Path.h"

#include "MotionPathTestSupport.h"
#include "OrbelFoundation/ArchiveTestSupport.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orbel::MotionFramework;
using namespace Kinemora::Testing;
using Orbel::Foundation::String;
using Orbel::geometry::Rectangle;

namespace {

// Hold is the time spent resting at a key frame, motion the time from there to the next endpoint.
// Both count for endpoints alone, and the motion of the last key frame leads nowhere.
struct KeyFrameTiming {
    bool endpoint;
    float hold;
    float motion;
};

// Each frame sits 100 further right and down than the one before. The position therefore tells
// which key frame is which after a reordering, as the test of reversing uses.
std::shared_ptr<NewMotionPath> pathWith(const std::vector<KeyFrameTiming>& timings)
{
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    float offset = 0;
    for (const auto& timing : timings) {
        keyFrames.push_back(keyFrame(timing.endpoint, timing.hold, timing.motion, Rectangle(offset, offset, 320, 240)));
        offset += 100;
    }
    return motionPath(keyFrames);
}

QByteArray timingArchiveBytes(const std::shared_ptr<NewClip>& clip)
{
    return Kinemora::Testing::archiveBytesOf(clip, L"clip");
}

} // namespace

TEST(MotionPathTimingTest, TotalsCountEndpointsOnly)
{
    // Worked through: 1 + 3 + 2 = 6 without the last motion of 99; a single key frame counts its
    // hold of 1 but not its motion of 7; two pass-through key frames of 7 and 7 add nothing to 1 +
    // 4 + 1 = 6; and 1 + 3 + 2 + 4 + 5 = 15 although the outer two are not flagged as endpoints.
    const struct {
        std::vector<KeyFrameTiming> keyFrames;
        float total;
    } cases[] = {
        {{{true, 1, 3}, {true, 2, 99}}, 6},
        {{{true, 4, 6}, {true, 5, 0}}, 15},
        {{{true, 1, 7}}, 1},
        {{{true, 1, 4}, {false, 7, 7}, {false, 7, 7}, {true, 1, 4}}, 6},
        // The first and last key frames act as endpoints whatever their flags say.
        {{{false, 1, 3}, {true, 2, 4}, {false, 5, 9}}, 15},
        {{}, 0},
    };
    for (const auto& c : cases) {
        const auto path = pathWith(c.keyFrames);
        EXPECT_EQ(path->totalDuration().seconds(), c.total);
        EXPECT_EQ(path->duration().seconds(), c.total);
    }
}

TEST(MotionPathTimingTest, DurationToKeyFrameAndGroups)
{
    const auto path = pathWith({{true, 1, 3}, {false, 0, 0}, {true, 2, 4}, {true, 5, 0}});
    const auto& k = path->keyFrames();
    EXPECT_EQ(path->durationToKeyFrame(k[0]).seconds(), 0);
    // A pass-through key frame has no time of its own here and yields 0, the start of its motion.
    // The endpoints yield the moment their hold begins: 1 + 3 = 4, then 4 + 2 + 4 = 10.
    EXPECT_EQ(path->durationToKeyFrame(k[1]).seconds(), 0);
    EXPECT_EQ(path->durationToKeyFrame(k[2]).seconds(), 4);
    EXPECT_EQ(path->durationToKeyFrame(k[3]).seconds(), 10);
    // A key frame from outside the path also yields 0, the same as the first one, so the result
    // cannot tell the two apart.
    EXPECT_EQ(path->durationToKeyFrame(keyFrame(true, 1, 1)).seconds(), 0);

    // A group runs from an endpoint to the next one, with the pass-through key frames between and
    // both ends included. Nothing follows the last key frame, so it gets the group that leads to
    // it.
    EXPECT_EQ(path->keyFrameGroup(k[0]), (std::vector<std::shared_ptr<KeyFrame>>{k[0], k[1], k[2]}));
    EXPECT_EQ(path->keyFrameGroup(k[3]), (std::vector<std::shared_ptr<KeyFrame>>{k[2], k[3]}));
}

TEST(MotionPathTimingTest, PathsAreSharedWhileHeldAndEqualOtherwise)
{
    const auto path = pathWith({{true, 1, 3}, {false, 0, 0}, {true, 2, 4}, {true, 5, 0}});
    auto paths = path->paths();
    ASSERT_EQ(paths.size(), 2u);
    // The set holds on to every segment it is given. Four separate objects would therefore have
    // four addresses, and a size of 1 proves that the same one came back.
    std::set<std::shared_ptr<Segment>> held;
    for (int i = 0; i < 4; ++i)
        held.insert(path->firstSegment());
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(held.begin()->get(), paths[0].get());

    const Path* former = paths[1].get();
    // This pointer keeps the second segment alive when the list is cleared, so asking again must
    // return the very object whose address is noted above.
    const std::shared_ptr<Segment> second = paths[1];
    paths.clear();
    EXPECT_TRUE(path->paths()[1]->isEqual(second));
    EXPECT_EQ(path->paths()[1].get(), former);

    // The paths of a different motion path never equal these.
    const auto other = pathWith({{true, 1, 3}, {true, 2, 0}});
    EXPECT_FALSE(other->paths()[0]->isEqual(path->paths()[0]));

    // The list this reference comes from is gone at the end of the line. The segment stays alive
    // because the set above still holds it.
    const auto& first = *path->paths()[0];
    EXPECT_EQ(first.endKeyFrame(), path->keyFrameAtIndex(2));
    // The pause after the motion is the hold of the end key frame, so the segment lasts 1 + 3 + 2
    // = 6.
    EXPECT_EQ(first.pauseBeforeDuration().seconds(), 1);
    EXPECT_EQ(first.motionDuration().seconds(), 3);
    EXPECT_EQ(first.pauseAfterDuration().seconds(), 2);
    EXPECT_EQ(first.duration().seconds(), 6);
    EXPECT_FALSE(first.isLast());
    EXPECT_TRUE(path->paths()[1]->isLast());
}

TEST(MotionPathTimingTest, OneKeyFramePathHasOneSegmentOfItsHold)
{
    for (float hold : {1.0f, 0.0f}) {
        // The motion of 5 is there to be ignored: with no second key frame there is nowhere to
        // move, no curve and no pause at the end. A hold of 0 still gives one segment, of no
        // length.
        const auto path = pathWith({{true, hold, 5}});
        const auto paths = path->paths();
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0]->pauseBeforeDuration().seconds(), hold);
        EXPECT_EQ(paths[0]->motionDuration().seconds(), 0);
        EXPECT_EQ(paths[0]->pauseAfterDuration().seconds(), 0);
        EXPECT_EQ(paths[0]->duration().seconds(), hold);
        EXPECT_EQ(paths[0]->calculatedEaseIn(), 0);
        EXPECT_EQ(paths[0]->calculatedEaseOut(), 0);
        EXPECT_EQ(paths[0]->bezierSegmentCount(), 0u);
    }
    const auto empty = std::make_shared<NewMotionPath>();
    EXPECT_TRUE(empty->paths().empty());
    EXPECT_EQ(empty->firstSegment(), nullptr);
}

TEST(MotionPathTimingTest, CalculatedEases)
{
    const auto path = pathWith({{true, 1, 8}, {true, 1, 0}});
    const auto start = path->keyFrameAtIndex(0);
    start->setEaseInEnabled(true, 0.15f, true, 0.75f, true);
    const auto segment = path->paths()[0];
    EXPECT_EQ(segment->calculatedEaseIn(), 0.15f);
    EXPECT_EQ(segment->calculatedEaseOut(), 0.75f);
    // The values stay the same and only the switches go off. A disabled ease in counts as 0 and a
    // disabled ease out as 1, the very ends of the motion. The segment fetched earlier reads its
    // key frame anew, so it need not be fetched again.
    start->setEaseInEnabled(false, 0.15f, false, 0.75f, true);
    EXPECT_EQ(segment->calculatedEaseIn(), 0.0f);
    EXPECT_EQ(segment->calculatedEaseOut(), 1.0f);
}

TEST(MotionPathTimingTest, ListChangesAndTimingSettersReportToTheContainer)
{
    const auto container = std::make_shared<RecordingClipContainer>();
    const auto path = pathWith({{true, 1, 8}, {true, 2, 0}});
    // Attached after the path is built, so the reports start with the first change below, at a
    // total of 1 + 8 + 2 = 11.
    container->hold(path);

    const auto added = keyFrame(true, 1, 0);
    // The last motion does not count yet, so the total stays 11, but the change is still reported.
    // It starts to count as soon as another key frame follows: 11 + 4 + 1 = 16.
    path->lastKeyFrame()->setMotionDuration(MediaTime(4));
    path->addKeyFrame(added);
    EXPECT_EQ(path->totalDuration().seconds(), 16);
    // Removal that keeps the timing reports twice. The 4 s of motion and 1 s of hold are first
    // handed to what remains, which lifts the total to 21, and then leave with the key frame, back
    // to 16.
    path->removeKeyFrame(path->keyFrameAtIndex(2), true);
    EXPECT_EQ(path->totalDuration().seconds(), 16);
    path->insertKeyFrame(keyFrame(true, 3, 1), path->firstKeyFrame());
    EXPECT_EQ(path->indexOfKeyFrame(added), NOT_FOUND);

    // Pairs of the total before and after each change. Each pair starts where the previous one
    // ended; the last adds the inserted hold of 3 and motion of 1.
    const std::vector<std::pair<float, float>> expected{{11, 11}, {11, 16}, {16, 21}, {21, 16}, {16, 20}};
    EXPECT_EQ(container->reports, expected);
    EXPECT_EQ(added->keyFrameContainer(), nullptr);
    EXPECT_EQ(path->keyFrameAtIndex(1)->keyFrameContainer(), path);
    EXPECT_EQ(path->keyFrameAtIndex(0)->objectSpecifier()->description(), String(L"document.clip.keyFrames[0]"));
}

TEST(MotionPathTimingTest, RemovalKeepingTimingKeepsTheTotal)
{
    // Removes the first, the last and a middle key frame, each with an endpoint and with a
    // pass-through key frame in the middle. In the last row the 9 and 9 never counted, so the
    // total of 1 + 3 + 5 = 9 must not take them in. In the second row a pass-through key frame
    // becomes the first and has to carry 4 s.
    const struct {
        std::vector<KeyFrameTiming> keyFrames;
        unsigned int removed;
    } cases[] = {
        {{{true, 1, 3}, {true, 2, 4}, {true, 5, 0}}, 0}, {{{true, 1, 3}, {false, 0, 0}, {true, 5, 0}}, 0},
        {{{true, 1, 3}, {true, 2, 4}, {true, 5, 0}}, 2}, {{{true, 1, 3}, {false, 0, 0}, {true, 5, 0}}, 2},
        {{{true, 1, 3}, {true, 2, 4}, {true, 5, 0}}, 1}, {{{true, 1, 3}, {false, 9, 9}, {true, 5, 0}}, 1},
    };
    for (const auto& c : cases) {
        const auto path = pathWith(c.keyFrames);
        const float total = path->totalDuration().seconds();
        path->removeKeyFrame(path->keyFrameAtIndex(c.removed), true);
        EXPECT_EQ(path->keyFrameCount(), 2u);
        EXPECT_EQ(path->totalDuration().seconds(), total) << "removed " << c.removed;
    }
}

TEST(MotionPathTimingTest, FailedChecks)
{
    // One key frame is the least a path may be left with, so this removal must fail whether or not
    // timing is kept.
    const auto path = pathWith({{true, 1, 0}});
    EXPECT_EQ(withoutLine(failedCheckText([&] { path->removeKeyFrame(path->firstKeyFrame(), false); })),
              "MotionFramework/MotionPath: ASSERT FAILED keyFrameCount() > 1");
    const auto other = pathWith({{true, 1, 0}});
    const auto before = other->keyFrameCount();
    // The key frame still belongs to the first path. The refusal must come before the list
    // changes, which the count below confirms.
    EXPECT_NE(
        failedCheckText([&] { other->addKeyFrame(path->firstKeyFrame()); }).find("ASSIGN OWNER FAILED motion_path"),
        std::string::npos);
    EXPECT_EQ(other->keyFrameCount(), before);
    EXPECT_EQ(withoutLine(failedCheckText([&] {
                  path->calculateMinimumSize({640, 480}, 4.0f / 3.0f);
              })),
              "MotionFramework/MotionPath: ASSERT FAILED image_set_entry != NULL");
}

TEST(MotionPathTimingTest, ReverseKeepsTheTotalAndReversesFrames)
{
    const auto symmetric = pathWith({{true, 1, 4}, {false, 0, 0}, {false, 0, 0}, {true, 1, 0}});
    symmetric->keyFrameAtIndex(0)->setControlOut(Orbel::geometry::Point(3, 4));
    symmetric->reverse();
    EXPECT_EQ(symmetric->totalDuration().seconds(), 6);
    for (unsigned int i = 0; i < 4; ++i) {
        // The offsets 0, 100, 200, 300 come back as 300, 200, 100, 0.
        const float offset = float(300 - 100 * i);
        EXPECT_EQ(symmetric->keyFrameAtIndex(i)->frameRectangle(), Rectangle(offset, offset, 320, 240));
    }
    // Travelling the other way, the handle that led out of the first key frame leads into the
    // last.
    EXPECT_EQ(symmetric->lastKeyFrame()->controlIn(), Orbel::geometry::Point(3, 4));
    EXPECT_FALSE(symmetric->keyFrameAtIndex(1)->isMotionEndpoint());

    const auto uneven = pathWith({{true, 1, 3}, {true, 2, 4}, {true, 5, 0}});
    uneven->keyFrameAtIndex(1)->setEaseInEnabled(true, 0.3f, true, 0.6f, true);
    uneven->reverse();
    EXPECT_EQ(uneven->totalDuration().seconds(), 15);
    // Holds stay with their key frame, so they simply change order. A motion is stored at the key
    // frame that starts it, so the 4 s from key frame 1 to 2 move to the new key frame 0.
    const float holds[] = {5, 2, 1};
    const float motions[] = {4, 3};
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(uneven->keyFrameAtIndex(i)->holdDuration().seconds(), holds[i]);
    for (unsigned int i = 0; i < 2; ++i)
        EXPECT_EQ(uneven->keyFrameAtIndex(i)->motionDuration().seconds(), motions[i]);
    // The eases travel with their segment.
    EXPECT_TRUE(uneven->keyFrameAtIndex(0)->easeInEnabled());
    // The ease in keeps its value of 0.3 and is not mirrored to 1 - 0.6 = 0.4.
    EXPECT_EQ(uneven->keyFrameAtIndex(0)->easeIn(), 0.3f);
    EXPECT_FALSE(uneven->keyFrameAtIndex(1)->easeInEnabled());

    // Reversing twice restores the order and the timing.
    uneven->reverse();
    EXPECT_EQ(uneven->keyFrameAtIndex(0)->holdDuration().seconds(), 1);
    EXPECT_EQ(uneven->keyFrameAtIndex(0)->motionDuration().seconds(), 3);
    EXPECT_EQ(uneven->keyFrameAtIndex(1)->motionDuration().seconds(), 4);
    EXPECT_EQ(uneven->keyFrameAtIndex(2)->holdDuration().seconds(), 5);
    EXPECT_EQ(uneven->firstKeyFrame()->frameRectangle(), Rectangle(0, 0, 320, 240));
}

TEST(MotionPathTimingTest, ArchiveRoundTripThroughTheClipFactory)
{
    auto path = pathWith({{true, 1, 3}, {false, 0, 0}, {true, 2, 0}});
    path->keyFrameAtIndex(0)->setFrameRectangle(Rectangle(300, 200, 320, 240));
    path->keyFrameAtIndex(2)->setFrameRectangle(Rectangle(500, 600, 640, 480));
    path->keyFrameAtIndex(0)->setMotionDuration(MediaTime(6));
    path->setAspectRatioBehavior(2);

    const QByteArray bytes = timingArchiveBytes(path);
    const auto read = std::dynamic_pointer_cast<NewMotionPath>(NewClip::unarchiveClip(parseRoot(bytes)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->keyFrameCount(), 3u);
    EXPECT_EQ(read->keyFrameAtIndex(0)->frameRectangle(), Rectangle(300, 200, 320, 240));
    EXPECT_EQ(read->keyFrameAtIndex(2)->frameRectangle(), Rectangle(500, 600, 640, 480));
    EXPECT_EQ(read->keyFrameAtIndex(0)->motionDuration().seconds(), 6.0f);
    // Reading must also make the new path the owner of its key frames.
    EXPECT_EQ(read->keyFrameAtIndex(1)->keyFrameContainer(), read);
    // Reals are stored with six significant digits.
    EXPECT_NEAR(read->aspectRatio(), 4.0 / 3.0, 1e-5);
    EXPECT_EQ(read->aspectRatioBehavior(), 2);
    EXPECT_EQ(read->uuid(), path->uuid());
    // Rounding does not spoil this: 4/3 is stored as 1.33333, and the value read back is written
    // as 1.33333 again.
    EXPECT_EQ(timingArchiveBytes(read), bytes);

    const auto copy = std::static_pointer_cast<NewMotionPath>(path->copy(true));
    // The archive carries the uuid, so equal bytes mean that a copy made with true has the same
    // one, while its key frames are new objects.
    EXPECT_EQ(timingArchiveBytes(copy), bytes);
    EXPECT_NE(copy->firstKeyFrame(), path->firstKeyFrame());
}

TEST(MotionPathTimingTest, TimelineStateRestoresKeyFrameTiming)
{
    const auto path = pathWith({{true, 1, 3}, {true, 2, 0}});
    const auto state = path->getTimelineState();
    EXPECT_TRUE(state->isEqual(path->getTimelineState()));
    // Changes a duration on one key frame and an ease on another, so the snapshot has to cover
    // both. It must not follow these edits itself, or it would still compare equal and have
    // nothing to restore; afterwards the total is 1 + 3 + 2 = 6 again.
    path->firstKeyFrame()->setHoldDuration(MediaTime(4));
    path->lastKeyFrame()->setEaseOut(0.5f);
    EXPECT_FALSE(state->isEqual(path->getTimelineState()));
    path->setTimelineState(state);
    EXPECT_TRUE(state->isEqual(path->getTimelineState()));
    EXPECT_EQ(path->totalDuration().seconds(), 6);
}
