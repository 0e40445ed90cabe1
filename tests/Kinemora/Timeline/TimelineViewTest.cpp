// The timeline in a shown window: the scale the zoom gives, a zoom change and a resize that keep what the
// user looks at, the snapping rule, the stacking of the tracks, track views kept across track changes,
// drops the track views leave to the window, and the failed checks of its wiring.
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "MotionFramework/Playback/MediaTimeValue.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/FloatNumberValue.h"
#include "Support/FailedCheck.h"
#include "TimelineTestSupport.h"

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::MotionFramework::MediaTime;

namespace {

using TimelineViewTest = TimelineWindowTest;

// With no duration there is no scale to work out, so the zoom of 0.5 has no effect and the scale
// stays 0. The time mapping has to cope with that: any x gives 0 s rather than the result of a
// division by zero.
TEST_F(TimelineViewTest, AnEmptyDocumentHasNoScaleAndFillsTheViewWithItsHint)
{
    showWindow();
    timeline->setZoom(0.5f);
    ASSERT_EQ(duration(), 0.0f);
    EXPECT_EQ(timeline->scale(), 0.0f);
    EXPECT_EQ(timeline->width(), int(viewportWidth()));
    EXPECT_EQ(timeline->mapXToTime(300).seconds(), 0.0f);

    // The hint is the only thing drawn on the plain background.
    const QImage drawn = timeline->grab().toImage();
    // Looks at the middle half of the width over the full height, so whatever is drawn near the
    // left and right edges does not count as the hint.
    const QRect middle(drawn.width() / 4, 0, drawn.width() / 2, drawn.height());
    int hintPixels = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            hintPixels += drawn.pixelColor(x, y) != QColor(242, 242, 242);
    EXPECT_GT(hintPixels, 100);
}

TEST_F(TimelineViewTest, TheZoomRunsFromTheWholeMovieToTwoSeconds)
{
    struct Case {
        const char* track;
        float zoom;
        // Seconds shown in the view; 0: the whole movie.
        float secondsShown;
        // Used as a flag: above 0, with secondsShown at 0, the view must show an eighth of the
        // movie's duration. With both at 0 it must show all of it.
        float eighthOfMovie;
    };
    const Case cases[] = {
        {"(A10) 1 (B10)", 0, 0, 0},
        {"(A10) 1 (B10)", 1, 2, 0},
        {"(A5) 1 (B5)", 0, 0, 0},
        {"(A5) 1 (B5)", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.track) + " at zoom " + std::to_string(c.zoom));
        showWindow();
        addPhotoTrack(c.track);
        documentChanged();
        timeline->setZoom(c.zoom);
        // The scale is worked out over the view less 18 px. At zoom 0 the movie fills exactly this
        // width and its end lies 6 px before the view's right edge, which leaves 12 px in front of
        // time zero.
        const float w = viewportWidth() - 18;
        const float shown = c.secondsShown > 0 ? c.secondsShown : c.eighthOfMovie > 0 ? duration() / 8 : duration();
        EXPECT_NEAR(timeline->scale(), w / shown, 1e-3f * w / shown);
        if (c.zoom == 0) {
            EXPECT_EQ(timeline->width(), int(viewportWidth()));
            EXPECT_NEAR(timeline->mapTimeToX(duration()), viewportWidth() - 6, 0.01f);
        }
        closeWindow();
    }
}

TEST_F(TimelineViewTest, AZoomChangeKeepsThePlayTimeWhereItWasOnScreen)
{
    showWindow();
    addPhotoTrack("(A10) 1 (B10) 1 (C10) 1 (D10) 1 (E10) 1 (F10)");
    documentChanged();
    timeline->setZoom(0.3f);
    window->setPlayTime(31);
    // The place on screen is the x in the whole timeline less the scroll offset. A zoom change
    // alters both, and only their difference has to hold.
    float before = timeline->mapTimeToX(31) - float(scrollX());
    // The rule is tested for a play time that is in view, so the starting place must lie between
    // the view's edges.
    ASSERT_GE(before, 0.0f);
    ASSERT_LE(before, viewportWidth());
    // Each step keeps the place to within the pixel the scroll bar rounds away.
    for (const float zoom : {0.5f, 0.8f, 0.4f}) {
        timeline->setZoom(zoom);
        const float after = timeline->mapTimeToX(31) - float(scrollX());
        EXPECT_NEAR(after, before, 1.0f) << zoom;
        // Each step is compared with the one before, not with the first, so that up to a pixel
        // lost per step does not add up over the three zooms.
        before = after;
    }
    // Without any scrolling the place could not have been kept by the scroll bar, so this shows
    // that the steps really went through it.
    EXPECT_GT(timeline->scrollPosition(), 0.0f);
}

TEST_F(TimelineViewTest, AResizeOfTheViewKeepsTheTimeRangeItShowed)
{
    showWindow(1280, 800);
    addPhotoTrack("(A10) 1 (B10) 1 (C10) 1 (D10) 1 (E10) 1 (F10)");
    documentChanged();
    timeline->setZoom(0.4f);
    window->setPlayTime(20);
    // Paints at once instead of waiting for the event loop, so the range read below is also the
    // one last painted when the window shrinks.
    timeline->repaint();
    // The times at the view's left and right edges. Their difference is the span the timeline has
    // to show again after the resize.
    const float start = timeline->mapXToTime(float(scrollX())).seconds();
    const float end = timeline->mapXToTime(float(scrollX()) + viewportWidth()).seconds();

    // The dock narrows the viewport before anything is painted again; then the view hears of its own resize.
    window->resize(1000, 800);
    ASSERT_LT(viewportWidth(), 1200.0f);
    // One pixel wider is enough: Qt sends a resize event only when the size really changes, so
    // asking for the present size would do nothing.
    timeline->resize(timeline->width() + 1, timeline->height());
    const float w = viewportWidth() - 18;
    // The window's slider settles the zoom on its thousandth, so the range is kept to within that step.
    float zoom = 0;
    // The expected scale spreads the old span over the new width: a span of 10 s over 800 px asks
    // for 80 px a second. The call writes the matching zoom into its last argument.
    convertScaleToZoomWithViewWidth(w, duration(), w / (end - start), zoom);
    EXPECT_NEAR(timeline->timelineZoom(), zoom, 0.001f);
    // The scale is held less tightly than the zoom, as the zoom's rounding carries over into it.
    EXPECT_NEAR(timeline->scale(), w / (end - start), 0.005f * w / (end - start));
    // Whatever the rounding did, the scale must be the one its own zoom gives, or the slider and
    // the timeline would disagree.
    EXPECT_FLOAT_EQ(timeline->scale(), timelineScaleForZoom(w, duration(), timeline->timelineZoom()));
}

TEST_F(TimelineViewTest, ATimeSnapsStrictlyWithinSixPixels)
{
    showWindow();
    addPhotoTrack("(A10) 1 (B10)");
    documentChanged();
    // At 10 px a second, the 5 s between the two times below are exactly 50 px.
    timeline->setScale(10);
    struct Case {
        // Signed distance from the snap time, positive when the moved time lands after it. Both
        // sides are tried, as the limit holds for the absolute distance.
        float pixelsAway;
        bool snaps;
    };
    const Case cases[] = {{5.9f, true}, {6.0f, false}, {-5.9f, true}, {-6.0f, false}, {0, true}};
    for (const Case& c : cases) {
        // The time at 3 s, moved by dx so that it lands pixelsAway from the snap time at 8 s.
        float dx = 50 + c.pixelsAway;
        // The offset is passed by reference and a snap corrects it. With 55.9 the time lands 5.9
        // px past 8 s, so the call returns true and leaves 50; with 56 it lands exactly 6 px away,
        // and the offset stays as it was.
        EXPECT_EQ(timeline->checkSnapTime(MediaTime(8), MediaTime(3), dx), c.snaps) << c.pixelsAway;
        EXPECT_FLOAT_EQ(dx, c.snaps ? 50 : 50 + c.pixelsAway) << c.pixelsAway;
    }
}

TEST_F(TimelineViewTest, TracksStackFromTheTopWithOnePixelGaps)
{
    showWindow(1280, 1000);
    addPhotoTrack("(A10) 1 (B10)");
    putSound(model->addAudioTrack(), 0);
    putTitle(model->addObjectTrack(), 1, 3);
    documentChanged();
    const auto& views = timeline->trackViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PhotoTrackView>(views[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<AudioClipTrackView>(views[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ObjectClipTrackView>(views[2]));
    // The tracks and their two gaps take 109 px. The view must be taller, so that the timeline
    // takes the view's height and the spare room lies below the tracks.
    ASSERT_GT(viewportHeight(), 72 + 21 + 14 + 2.0f);
    EXPECT_EQ(timeline->height(), int(viewportHeight()));
    const float top = float(timeline->height());
    const float heights[] = {72, 21, 14};
    float y = top;
    for (std::size_t index = 0; index < views.size(); ++index) {
        // Frames count y upwards from the bottom and their origin is the lower edge, so the height
        // comes off before the check and the gap after it. In a timeline 900 px high the origins
        // are 828, 806 and 791.
        y -= heights[index];
        EXPECT_EQ(views[index]->frame().origin.y(), y) << index;
        EXPECT_EQ(views[index]->frame().size.height, heights[index]) << index;
        EXPECT_EQ(views[index]->frame().size.width, float(timeline->width())) << index;
        y -= 1;
    }
}

TEST_F(TimelineViewTest, TrackViewsLiveAsLongAsTheirTracks)
{
    showWindow();
    addPhotoTrack("(A10) 1 (B10)");
    const auto audio = model->addAudioTrack();
    putSound(audio, 0);
    putTitle(model->addObjectTrack(), 1, 3);
    documentChanged();
    // A copy of the list, which keeps every view in it alive, including that of the track removed
    // below.
    const auto before = timeline->trackViews();
    ASSERT_EQ(before.size(), 3u);

    DocumentModel::TrackSet removed;
    removed.insert(audio);
    model->removeTracks(removed);
    // documentChanged() is not called after the removal: the timeline has to learn of it from the
    // model's change alone.
    const auto after = timeline->trackViews();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);

    // A track added anew gets a view of its own, the others stay.
    model->addAudioTrack();
    ASSERT_EQ(timeline->trackViews().size(), 3u);
    EXPECT_EQ(timeline->trackViews()[0], before[0]);
    // As the old view is still held by the first list, a new one cannot turn up at the same
    // address, and unequal pointers do mean a different view.
    EXPECT_NE(timeline->trackViews()[2], before[1]);
}

TEST_F(TimelineViewTest, DropsNoTrackViewTakesGoToTheWindowAtTheDropTime)
{
    showWindow();
    const auto track = addPhotoTrack("(A6) 1 (B6)");
    documentChanged();
    timeline->setScale(20);
    // A selection of its own serves only to produce the dragged data, so the window's selection is
    // not changed for it.
    const auto copying = std::make_shared<Selection>(model);
    copying->setSingleSelectedSegment(fixture["A"]->firstSegment());
    QMimeData data;
    data.setData("application/kinemora-timeline-data", Orbel::Foundation::getQByteArray(copying->dataInSelection()));

    // Over the second photo's time: the copy lands after it.
    const QPointF point(timeline->mapTimeToX(9), 10);
    // The events go straight to the timeline in the order of a real drag: enter, move, drop. Each
    // is handled before sendEvent returns, so its effect can be checked at once.
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(timeline, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(timeline, &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_TRUE(timeline->showsTrackingTime());
    // At 20 px a second, 0.05 s is one pixel, which covers the rounding of the point to whole
    // pixels.
    EXPECT_NEAR(timeline->trackingTime().seconds(), 9, 0.05f);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(timeline, &drop);
    EXPECT_EQ(track->sequenceClipCount(), 3u);
    // With three clips and the second photo still at index 1, the copy must be the clip at index
    // 2.
    EXPECT_EQ(track->sequenceClipAtIndex(1), fixture["B"]);
    EXPECT_FALSE(timeline->showsTrackingTime());

    // Data the timeline does not take is left alone.
    QMimeData text;
    text.setText("words");
    QDropEvent ignored(point, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(timeline, &ignored);
    EXPECT_EQ(track->sequenceClipCount(), 3u);
}

TEST_F(TimelineViewTest, ARightClickOverATrackThatOffersNothingShowsNoMenu)
{
    showWindow();
    putTitle(model->addObjectTrack(), 1, 3);
    documentChanged();
    const QPoint inside(int(timeline->mapTimeToX(2)), timeline->height() - 5);
    for (const QPoint& point : {inside, QPoint(5, 5)}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, timeline->mapToGlobal(point));
        QApplication::sendEvent(timeline, &event);
        // Searches the timeline's children at every depth for a menu left by the event.
        EXPECT_TRUE(timeline->findChildren<QMenu*>().isEmpty());
    }
}

TEST_F(TimelineViewTest, TheTestRectanglesOfClipTracksAndTitles)
{
    showWindow();
    const auto objects = model->addObjectTrack();
    const auto title = putTitle(objects, 2, 3);
    const auto sound = putSound(model->addAudioTrack(), 0);
    documentChanged();
    timeline->setScale(10);
    const auto band = timeline->titleRectForTestByIndex(0);
    // The band starts at the 12 px margin and is 18 px narrower than the timeline, which leaves 6
    // px at the right.
    EXPECT_EQ(band.origin.x(), 12.0f);
    EXPECT_EQ(band.size.width, float(timeline->width() - 18));
    EXPECT_EQ(band.size.height, 14.0f);
    EXPECT_EQ(timeline->audioRectForTestByIndex(0).size.height, 21.0f);
    // There is one audio track, so index 1 is past the last; the answer is a rectangle of zeros
    // instead of a failure.
    const auto none = timeline->audioRectForTestByIndex(1);
    EXPECT_EQ(none.size.width + none.size.height + none.origin.x() + none.origin.y(), 0.0f);

    // The clip's x is its mapped start plus another margin.
    const auto clip = timeline->rectForClip(title);
    // Worked out: 2 s at 10 px a second is 20, the mapping adds 12 to give 32, and the further
    // margin makes 44. The width is the bare 3 s, 30 px, with no margin in it.
    EXPECT_FLOAT_EQ(clip.origin.x(), 2 * 10 + 24.0f);
    EXPECT_FLOAT_EQ(clip.size.width, 3 * 10.0f);
    EXPECT_EQ(clip.origin.y(), band.origin.y());
    // A sound lies on an audio track, so no object track view is found for it and the check fails.
    EXPECT_EQ(withoutLine(failedCheckText([&] { timeline->rectForClip(sound); })),
              "Kinemora/TimelineView: ASSERT FAILED object_track_view != NULL");
}

TEST_F(TimelineViewTest, TheValuesMustExist)
{
    showWindow();
    // The check has to fail before the current value is let go. Otherwise the timeline would be
    // left following nothing, which the last lines of this test would show.
    EXPECT_EQ(withoutLine(failedCheckText([&] { timeline->setPlayTimeValue(nullptr); })),
              "Kinemora/TimelineView: ASSERT FAILED play_time_value != NULL");
    EXPECT_EQ(withoutLine(failedCheckText([&] { timeline->setTimelineZoomValue(nullptr); })),
              "Kinemora/TimelineView: ASSERT FAILED timeline_zoom_value != NULL");
    // The window's values are still followed.
    window->setPlayTime(0.5f);
    EXPECT_EQ(timeline->playTime().seconds(), 0.5f);
}

TEST_F(TimelineViewTest, AVeryLongMovieStaysAValidWidgetAtTheClosestZoom)
{
    showWindow();
    putTitle(model->addObjectTrack(), 0, 100000);
    documentChanged();
    timeline->setZoom(1);
    EXPECT_GT(timeline->scale(), 0.0f);
    // Two seconds in a view of 1000 px would need 500 px a second, or 50 million px for this
    // movie, far above Qt's limit for a widget. The scale must therefore be held lower than the
    // zoom alone asks for.
    EXPECT_LT(timeline->width(), QWIDGETSIZE_MAX);
    // The limit must lower the scale and not just cut the width, or the movie's end would map to
    // an x outside the widget.
    EXPECT_LE(timeline->mapTimeToX(duration()), float(timeline->width()));
    EXPECT_EQ(timeline->width(), timeline->geometry().width());
}

} // namespace
