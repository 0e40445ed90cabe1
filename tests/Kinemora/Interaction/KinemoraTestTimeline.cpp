// The fixture's timeline: the view and the simulated input into it, placed by time and by track.
#include "KinemoraTest.h"
#include "SimulatedInput.h"

#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QtTest>

// Gives null when there is no window, so each helper below checks the result before using it.
TimelineView* KinemoraTest::timelineView() const
{
    DocumentWindow* window = documentWindow();
    return window ? window->timelineView() : nullptr;
}

// The other two overloads end here, with the point in the view's own coordinates. A failed
// QVERIFY2 returns from this helper only: the failure is recorded, but the calling test runs on.
void KinemoraTest::doMousePressInTimelineAt(const QPointF& point, int count, unsigned int modifiers) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    clickInView(*view, point, count, modifiers);
}

void KinemoraTest::doMousePressInTimelineAt(const QPointF& point, unsigned int modifiers) const
{
    doMousePressInTimelineAt(point, 1, modifiers);
}

void KinemoraTest::doMousePressInTimelineAt(const QPointF& point) const
{
    doMousePressInTimelineAt(point, 1, 0);
}

void KinemoraTest::doMouseDragInTimelineFrom(const QPointF& from, const QPointF& to) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    dragInView(*view, from, to, 0);
}

// The time gives x and the track's band gives y, halfway down: a band starting at y 100 with a
// height of 40 is clicked at 120. What is hit depends on what lies at that time.
void KinemoraTest::doMousePressInAudioTimelineAtTime(float time, int count, unsigned int modifiers,
                                                     unsigned int audioTrackIndex) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    const auto band = view->audioRectForTestByIndex(audioTrackIndex);
    clickInView(*view, QPointF(view->mapTimeToX(time), band.origin.y() + band.size.height / 2), count, modifiers);
}

// Works as the audio version does, with the band taken from the title tracks.
void KinemoraTest::doMousePressInTitleTimelineAtTime(float time, int count, unsigned int modifiers,
                                                     unsigned int objectTrackIndex) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    const auto band = view->titleRectForTestByIndex(objectTrackIndex);
    clickInView(*view, QPointF(view->mapTimeToX(time), band.origin.y() + band.size.height / 2), count, modifiers);
}

// Clicks the centre of the clip's own rectangle, so the caller needs neither its time nor its
// track.
void KinemoraTest::doMousePressInTimelineClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, int count,
                                              unsigned int modifiers) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    const auto rect = view->rectForClip(clip);
    clickInView(*view, QPointF(rect.origin.x() + rect.size.width / 2, rect.origin.y() + rect.size.height / 2), count,
                modifiers);
}

// Works on the first audio track only. xOffset shifts both ends alike, so a press can be moved off
// a clip's exact edge without changing the distance: times at x 100 and 160 with an offset of 4
// drag from 104 to 164, still 60. yFraction runs from 0 at the band's origin to 1 at its far side.
void KinemoraTest::doMouseDragInAudioTimelineFromTime(float fromTime, float toTime, float xOffset,
                                                      float yFraction) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    const auto band = view->audioRectForTestByIndex(0);
    const float y = band.origin.y() + yFraction * band.size.height;
    dragInView(*view, QPointF(view->mapTimeToX(fromTime) + xOffset, y), QPointF(view->mapTimeToX(toTime) + xOffset, y),
               0);
}

// The drag stays level at half the band's height, so it moves through time without leaving the
// chosen title track.
void KinemoraTest::doMouseDragInTitleTimelineFromTime(float fromTime, float toTime, unsigned int objectTrackIndex) const
{
    TimelineView* view = timelineView();
    QVERIFY2(view, "the window has no timeline");
    const auto band = view->titleRectForTestByIndex(objectTrackIndex);
    const float y = band.origin.y() + band.size.height / 2;
    dragInView(*view, QPointF(view->mapTimeToX(fromTime), y), QPointF(view->mapTimeToX(toTime), y), 0);
}
