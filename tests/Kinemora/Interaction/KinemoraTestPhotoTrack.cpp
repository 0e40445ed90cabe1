// The fixture's photo track in the timeline: clicks and drags placed by a slide's box, by the knob of one of
// its key frames, or by fractions of the box.
#include "KinemoraTest.h"
#include "SimulatedInput.h"

#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QtTest>

namespace {

// Turns a slide's index into a point in the timeline and sends the simulated press or drag there.
// Positions come from the photo track view, either as the slide's box or as the hit point of a key
// frame, and are asked for anew on each call, so nothing here goes stale when a check changes
// durations or zoom. The overloads differ in how the point is named, and they end in
// doMousePressInTimelineAt or doMouseDragInTimelineFrom.
QPointF pointOf(const Orbel::geometry::Point& point)
{
    return QPointF(point.x(), point.y());
}

} // namespace

// Gives a default Rectangle instead of failing the check when the window has no timeline or the
// timeline has no photo track view.
KinemoraTest::Rectangle KinemoraTest::timelineRectForMotionPathIndex(unsigned int index) const
{
    TimelineView* timeline = timelineView();
    const auto view = timeline ? timeline->photoTrackView() : nullptr;
    if (!view)
        return Rectangle();
    return view->timeRectForSequenceClip(motionPathAtIndex(photoTrack(), index));
}

void KinemoraTest::doMousePressInTimelineAtMotionPathIndex(unsigned int index, const QPointF& offset) const
{
    const Rectangle box = timelineRectForMotionPathIndex(index);
    doMousePressInTimelineAt(
        QPointF(box.origin.x() + box.size.width / 2, box.origin.y() + box.size.height / 2) + offset, 1, 0);
}

// With only an offset after it, the second index counts key frames; the overloads that also take
// modifiers count paths. An unsigned literal such as 2u keeps a call away from the overload with
// float fractions.
void KinemoraTest::doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int keyFrameIndex,
                                                           const QPointF& offset) const
{
    const auto view = timelineView()->photoTrackView();
    // QVERIFY2 returns from this helper only; the check that called it is marked failed but runs
    // on.
    QVERIFY2(view, "the timeline has no photo track");
    const auto keyFrame = motionPathAtIndex(photoTrack(), index)->keyFrameAtIndex(keyFrameIndex);
    doMousePressInTimelineAt(pointOf(view->hitPointForKeyFrame(keyFrame)) + offset, 1, 0);
}

void KinemoraTest::doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int pathIndex,
                                                           const QPointF& offset, int count,
                                                           unsigned int modifiers) const
{
    const auto view = timelineView()->photoTrackView();
    QVERIFY2(view, "the timeline has no photo track");
    // A path is pressed by the knob of the key frame it starts from, so the offset decides whether
    // the click meets the knob or the segment beside it.
    const auto path = motionPathAtIndex(photoTrack(), index)->paths().at(pathIndex);
    doMousePressInTimelineAt(pointOf(view->hitPointForKeyFrame(path->startKeyFrame)) + offset, count, modifiers);
}

void KinemoraTest::doMousePressInTimelineAtMotionPathIndex(unsigned int index, unsigned int pathIndex,
                                                           const QPointF& offset, unsigned int modifiers) const
{
    doMousePressInTimelineAtMotionPathIndex(index, pathIndex, offset, 1, modifiers);
}

// Fractions are not clamped: 0 and 1 are the edges of the box, and values beyond them land outside
// the slide.
void KinemoraTest::doMousePressInTimelineAtMotionPathIndex(unsigned int index, float xFraction, float yFraction,
                                                           unsigned int modifiers) const
{
    const Rectangle box = timelineRectForMotionPathIndex(index);
    doMousePressInTimelineAt(
        QPointF(box.origin.x() + xFraction * box.size.width, box.origin.y() + yFraction * box.size.height), 1,
        modifiers);
}

void KinemoraTest::doMousePressInTimelineAtTransitionIndex(unsigned int index, unsigned int modifiers) const
{
    // The press is near the right end of the slide, at the top edge of the box for even indexes
    // and at the bottom edge for odd ones.
    doMousePressInTimelineAtMotionPathIndex(index, 0.95f, index % 2 == 0 ? 0.0f : 1.0f, modifiers);
}

// Both ends share one y, so the drag is purely horizontal. The box is measured once, before the
// drag: from 1.0 to 1.1 means a tenth of the old width.
void KinemoraTest::doMouseDragInTimelineAtMotionPathIndex(unsigned int index, float fromFraction, float toFraction,
                                                          float yFraction) const
{
    const Rectangle box = timelineRectForMotionPathIndex(index);
    const float y = box.origin.y() + yFraction * box.size.height;
    doMouseDragInTimelineFrom(QPointF(box.origin.x() + fromFraction * box.size.width, y),
                              QPointF(box.origin.x() + toFraction * box.size.width, y));
}

void KinemoraTest::doMouseDragInTimelineAtMotionPathIndexByTime(unsigned int index, float fromTime, float toTime,
                                                                float yFraction) const
{
    TimelineView* timeline = timelineView();
    QVERIFY2(timeline, "the window has no timeline");
    const Rectangle box = timelineRectForMotionPathIndex(index);
    const float y = box.origin.y() + yFraction * box.size.height;
    // The times are those of the whole timeline, not of the slide; the index only supplies the
    // height of the drag.
    doMouseDragInTimelineFrom(QPointF(timeline->mapTimeToX(fromTime), y), QPointF(timeline->mapTimeToX(toTime), y));
}
