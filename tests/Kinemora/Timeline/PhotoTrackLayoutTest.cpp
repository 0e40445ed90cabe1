// The photo track's layout: one row of clips up to a 32-pixel clip area and two alternating rows above,
// the layout band of a track of several groups, segment boxes that overlap by the shared hold, the
// heights of the hold and ease lines, transitions, layout bars, markers, hit points and snap times.
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "PhotoTrackViewSupport.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;

namespace {

using PhotoTrackLayout = PhotoTrackViewTest;

// Each case lays out the same three clips with and without a group boundary, so the row rule is
// tested on the clip area and not on the track's height: 42 less the 10-pixel band is 32 and gives
// one row, 42.5 leaves 32.5 and gives two.
TEST_F(PhotoTrackLayout, ClipsShareOneRowUpTo32PixelsAndAlternateAbove)
{
    struct Case {
        const char* track;
        float height;
        bool twoRows;
    };
    // The layout band takes 10 pixels of a track of two groups.
    const Case cases[] = {
        {"(A4 1 B3 1 C2)", 32, false},     {"(A4 1 B3 1 C2)", 32.5f, true}, {"(A4 1 B3) 1 (C2)", 42, false},
        {"(A4 1 B3) 1 (C2)", 42.5f, true}, {"(A4 1 B3 1 C2)", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.track) + " at " + std::to_string(c.height));
        showTrack(c.track, c.height, 20);
        const Rectangle area = view->sequenceClipArea();
        const Rectangle bounds = view->contentBounds();
        EXPECT_EQ(area.origin, bounds.origin);
        EXPECT_EQ(area.size.height, view->showLayout() ? c.height - 10 : c.height);
        const auto infos = view->sequenceClipInfos();
        ASSERT_EQ(infos.size(), 3u);
        // A transition pulls the next clip forward by its length: A ends at 4 s, so B starts at 4
        // - 1 = 3 and ends at 6, and C starts at 6 - 1 = 5.
        const float starts[] = {0, 3, 5};
        const float durations[] = {4, 3, 2};
        for (std::size_t n = 0; n < infos.size(); ++n) {
            const auto& info = *infos[n];
            EXPECT_EQ(info.twoRows, c.twoRows);
            // The row flag follows the clip's index even in a single row, where the box ignores
            // it; only the two flags together decide the position.
            EXPECT_EQ(info.upperRow, n % 2 == 0);
            EXPECT_EQ(info.startTime, starts[n]);
            EXPECT_FLOAT_EQ(info.rect.origin.x(), starts[n] * 20 + area.origin.x());
            EXPECT_FLOAT_EQ(info.rect.size.width, durations[n] * 20);
            // With y upwards, the upper row starts halfway up the area: at height 100, A and C
            // start 50 pixels above B.
            const bool upper = c.twoRows && n % 2 == 0;
            EXPECT_FLOAT_EQ(info.rect.origin.y(), upper ? area.origin.y() + area.size.height / 2 : area.origin.y());
            EXPECT_FLOAT_EQ(info.rect.size.height, c.twoRows ? area.size.height / 2 : area.size.height);
            // The transition is held by the clip before it, so the last clip has none.
            EXPECT_EQ(info.transition != nullptr, n < 2);
        }
        closeWindow();
    }
}

TEST_F(PhotoTrackLayout, SegmentBoxesOverlapByTheSharedHoldAndCarryTheirLineHeights)
{
    // Each pair is a key frame's hold and the motion after it, in seconds. P lasts 1 + 2 + 0.5 + 3
    // + 1.5 = 8 s, which is 80 pixels at scale 10.
    pathNamed("P", {{1, 2}, {0.5f, 3}, {1.5f, 0}});
    pathNamed("Q", {{2.5f, 0}});
    showTrack("(P 1 Q)", 72, 10);
    const auto infos = view->sequenceClipInfos();
    ASSERT_EQ(infos.size(), 2u);
    const float x = infos[0]->rect.origin.x();
    const auto path = view->segmentInfosForSequenceClip(*infos[0]);
    ASSERT_EQ(path.size(), 2u);
    // (1 + 2 + 0.5) s, then from 3 s on (0.5 + 3 + 1.5) s: the 0.5 s hold is in both.
    EXPECT_EQ(path[0]->rect, Rectangle(x, infos[0]->rect.origin.y(), 35, infos[0]->rect.size.height));
    EXPECT_FLOAT_EQ(path[1]->rect.origin.x(), x + 30);
    EXPECT_FLOAT_EQ(path[1]->rect.size.width, 50);
    // The clip is narrower than its boxes put together, 35 + 50 = 85, because the shared 5 pixels
    // count once.
    EXPECT_FLOAT_EQ(infos[0]->rect.size.width, 80);
    // A single key frame: one box as wide as its hold.
    const auto single = view->segmentInfosForSequenceClip(*infos[1]);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->rect, infos[1]->rect);
    EXPECT_FLOAT_EQ(single[0]->rect.size.width, 25);
    EXPECT_EQ(view->segmentInfos().size(), 3u);

    struct Case {
        float height;
        unsigned int clip;
        float low;
        float high;
    };
    // In two rows both clips have lines at a quarter and three quarters of their box. In one row
    // the low and high lines fall together, at two thirds for the first clip and one third for the
    // second, so overlapping neighbours stay apart: 20 and 10 pixels up at height 30.
    const Case cases[] = {
        {72, 0, 0.25f, 0.75f}, {72, 1, 0.25f, 0.75f}, {30, 0, 2.0f / 3, 2.0f / 3}, {30, 1, 1.0f / 3, 1.0f / 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " clip " + std::to_string(c.clip));
        view->setTrackHeight(c.height);
        // The infos are fetched again after the height is set, since the ones above describe boxes
        // of the old height.
        const auto clip = view->sequenceClipInfos()[c.clip];
        const auto segment = view->segmentInfosForSequenceClip(*clip).front();
        EXPECT_FLOAT_EQ(segment->lowFraction, c.low);
        EXPECT_FLOAT_EQ(segment->highFraction, c.high);
        EXPECT_FLOAT_EQ(segment->lowY(), clip->rect.origin.y() + clip->rect.size.height * c.low);
    }

    // A default info names no clip, and that is a failed check, not an empty list. The message is
    // compared whole, so rewording the condition breaks this line.
    SequenceClipInfo empty;
    EXPECT_EQ(failedCheck([&] { view->segmentInfosForSequenceClip(empty); }), "ASSERT FAILED sequence_clip != NULL");
}

TEST_F(PhotoTrackLayout, HandlesAndHitPointsLieOnTheTimingOfEachPath)
{
    const auto p = pathNamed("P", {{1, 2}, {0.5f, 3}, {1.5f, 0}});
    showTrack("(P)", 72, 10);
    // The ease is set before the infos and the timing are built, so that the handles below are
    // computed from it.
    p->keyFrames()[0]->setEaseInEnabled(true);
    p->keyFrames()[0]->setEaseIn(0.25f);
    const auto infos = view->segmentInfos();
    ASSERT_EQ(infos.size(), 2u);
    const auto& first = *infos[0];
    const PathTiming timing(*first.path());
    const PathHandles handles(first, timing, view->timelineScale());
    const float x = first.rect.origin.x();
    // The hold ends at 1 s, the motion at 3 s and the closing hold at 3.5 s, hence 10, 30 and 35
    // pixels.
    EXPECT_EQ(handles.startHold, Point(x + 10, first.lowY()));
    EXPECT_EQ(handles.motion, Point(x + 30, first.lowY()));
    EXPECT_EQ(handles.end, Point(x + 35, first.lowY()));
    // The ease is a fraction of the motion: 0.25 of 2 s is 5 pixels past the start hold's 10.
    EXPECT_EQ(handles.easeIn, Point(x + 15, first.highY()));
    // A disabled ease out counts as 1.
    EXPECT_EQ(handles.easeOut, Point(x + 30, first.highY()));
    // The square is centred on the handle across, but its middle lies 1.5 pixels below it: 14.5 +
    // 4 = 18.5 for a handle at 20.
    EXPECT_EQ(HandleHitSquare(Point(40, 20)), Rectangle(36, 14.5f, 8, 8));

    const float y = first.rect.origin.y() + 7;
    EXPECT_EQ(view->hitPointForKeyFrame(p->keyFrames()[0]), Point(x, y));
    // The middle key frame ends the first path, which wins.
    EXPECT_EQ(view->hitPointForKeyFrame(p->keyFrames()[1]), Point(x + 30, y));
    // The last key frame is hit where the motion into it ends, 0.5 + 3 s into the second box, not
    // at the end of its 1.5 s hold.
    EXPECT_EQ(view->hitPointForKeyFrame(p->keyFrames()[2]), Point(x + 30 + 35, y));

    // A key frame or clip that is not on the track gives a zero point or rectangle instead of a
    // failed check.
    const auto stranger = keyFrame(true, 1, 1);
    EXPECT_EQ(view->hitPointForKeyFrame(stranger), Point(0, 0));
    EXPECT_EQ(view->timeRectForSequenceClip(PhotoTrackFixture::photo("X", 2)), Rectangle(0, 0, 0, 0));
    EXPECT_EQ(view->timeRectForSequenceClip(p), view->sequenceClipInfos()[0]->rect);

    EXPECT_EQ(ScaleForWidthAndDuraton(30, 3), 10);
    // A tiny duration gives 0 like a zero one, where plain division would give 30000.
    EXPECT_EQ(ScaleForWidthAndDuraton(30, 0.001f), 0);
    EXPECT_EQ(ScaleForWidthAndDuraton(30, 0), 0);
}

TEST_F(PhotoTrackLayout, TransitionsLayoutBarsAndMarkersArePlacedOnTheStrip)
{
    showTrack("(A4 1 B3) 2 (C5)", 72, 10);
    const Rectangle area = view->sequenceClipArea();
    EXPECT_EQ(area.size.height, 62);
    const auto infos = view->sequenceClipInfos();
    ASSERT_EQ(infos.size(), 3u);
    // The span is as long as the transition, 2 s or 20 pixels, and ends at B's right edge. Its
    // height is the border between the rows, half of 62.
    const auto [from, to] = view->transitionSpan(*infos[1], true);
    const float right = infos[1]->rect.origin.x() + infos[1]->rect.size.width;
    EXPECT_EQ(from, Point(right - 20, area.origin.y() + 31));
    EXPECT_EQ(to, Point(right, area.origin.y() + 31));
    EXPECT_EQ(failedCheck([&] { view->transitionSpan(*infos[2], true); }), "ASSERT FAILED transition != NULL");

    // 40 less the band leaves 30, so the clips fall back to one row. There the flag picks the
    // height: the bottom edge for true, 3 pixels above it for false.
    view->setTrackHeight(40);
    const auto oneRow = view->sequenceClipInfos();
    const float bottom = view->sequenceClipArea().origin.y();
    EXPECT_EQ(view->transitionSpan(*oneRow[0], true).first.y(), bottom);
    EXPECT_EQ(view->transitionSpan(*oneRow[0], false).first.y(), bottom + 3);

    // C starts at 4 s; the groups split in the middle of the 2 s transition between them: 0 to 5 s and 5 to 9 s.
    const auto layouts = view->photoTrack()->layouts();
    ASSERT_EQ(layouts.size(), 2u);
    const Rectangle clipArea = view->sequenceClipArea();
    // The bar sits in the 10-pixel band, 3 pixels above the clips and 6 high. Its 40 pixels are
    // the second group's 5 to 9 s.
    EXPECT_EQ(view->layoutBarRect(*layouts.back()),
              Rectangle(clipArea.origin.x() + 50, clipArea.origin.y() + clipArea.size.height + 3, 40, 6));

    // A marker's time counts from its clip's start, and the infos give track time: 3 + 0.5 for B
    // and 4 + 1 for C.
    fixture["B"]->insertObjectAtIndex(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(0.5f)), 0,
                                      NewClip::MarkersKey);
    fixture["C"]->insertObjectAtIndex(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(1)), 0,
                                      NewClip::MarkersKey);
    const auto markers = view->markerInfos();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->marker, fixture["B"]->markers()[0]);
    EXPECT_FLOAT_EQ(markers[0]->time.seconds(), 3.5f);
    EXPECT_EQ(markers[0]->y, oneRow[1]->rect.origin.y());
    EXPECT_FLOAT_EQ(markers[1]->time.seconds(), 5);
}

TEST_F(PhotoTrackLayout, SnapTimesAreTheTracksEndsFirstThenEveryClipsEdges)
{
    const auto seconds = [](const std::vector<MediaTime>& times) {
        std::vector<float> values;
        for (const auto& time : times)
            values.push_back(time.seconds());
        return values;
    };
    showTrack("(A4 1 B3)", 72, 10);
    std::vector<MediaTime> times;
    std::vector<MediaTime> more;
    // With the flag false nothing is added to either list.
    view->buildSnapTimes(times, more, false, window->selection());
    EXPECT_TRUE(times.empty() && more.empty());
    view->buildSnapTimes(times, more, true, window->selection());
    EXPECT_EQ(seconds(times), (std::vector<float>{0, 6}));
    // The edges come clip by clip and unsorted, start before end, and repeat the track's own 0 and
    // 6.
    EXPECT_EQ(seconds(more), (std::vector<float>{0, 4, 3, 6}));
    closeWindow();

    showWindow();
    model->addPhotoTrack();
    documentChanged();
    // The new window has its own timeline, so the view is fetched again before use.
    view = timeline->photoTrackView();
    ASSERT_TRUE(view);
    times.clear();
    more.clear();
    view->buildSnapTimes(times, more, true, window->selection());
    // An empty track still gives both its ends, the same 0 twice, and no clip edges.
    EXPECT_EQ(seconds(times), (std::vector<float>{0, 0}));
    EXPECT_TRUE(more.empty());
}

} // namespace
