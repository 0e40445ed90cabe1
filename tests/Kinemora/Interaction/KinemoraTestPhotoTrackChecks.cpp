// The checks of the photo track in the timeline: selecting transitions and path segments with clicks,
// zooming and scrolling, how durations add up, clicks resolved to segments and ease handles, knob drags
// that retime a photo, photo drags against their transitions, and key-frame removal.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QImage>

#include <cmath>

using Orbel::MotionFramework::MEDIA_TIME_ZERO;

namespace {

// Drives the photo track with simulated clicks and drags, then reads the outcome from the
// selection, the motion paths and their key frames. Each check builds its own document first, with
// setImage and addImage or with multiMotion, because the expected numbers depend on that starting
// state. Within a check the steps build on each other: a drag starts where the previous one left a
// knob or handle, so steps can't be reordered alone. Times are in seconds and mostly compared
// within SMALL_AMOUNT, as they come from mouse positions.
const unsigned int Shift = Qt::ShiftModifier;
// Ctrl toggles a single item in the checks below: it adds an unselected segment and takes out a
// selected transition.
const unsigned int TrackCommand = Qt::ControlModifier;

// One click in the photo editor at the photo point.
void clickInPhotoEditor(const KinemoraTest& test, const QPointF& photoPoint)
{
    // The point is given in the photo's coordinates and mapped to the view, so the click doesn't
    // depend on how large the editor shows the photo.
    test.doMousePressInImageWideViewAt(test.viewPointOfPhotoPoint(photoPoint), 1, 0);
}

} // namespace

void KinemoraTest::testTimelineTransitionSelection()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    // Four slides in all, so that slides 0, 1 and 2 each have a following slide and a transition
    // to click.
    for (int more = 0; more < 3; ++more)
        addImage(documentModel(), image);
    for (unsigned int index = 0; index < 3; ++index)
        setStandardTime(MODEL_MOTIONPATH(index));

    // clang-format off
    doMousePressInTimelineAtTransitionIndex(0, 0);
    // Shift extends the selection from transition 0 to 2 and so takes in 1; the Ctrl click then
    // removes 1 again, leaving 0 and 2.
    doMousePressInTimelineAtTransitionIndex(2, Shift);
    doMousePressInTimelineAtTransitionIndex(1, TrackCommand);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(!selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));

    // A plain click replaces the whole selection, so transition 2 must drop out although it was
    // selected before.
    doMousePressInTimelineAtTransitionIndex(0, 0);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(!selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(!selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));

    // The range is checked before the toggle this time, to show that Shift really selected the
    // transition in between.
    doMousePressInTimelineAtTransitionIndex(2, Shift);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));

    doMousePressInTimelineAtTransitionIndex(1, TrackCommand);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(!selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));
    // clang-format on
}

void KinemoraTest::testTimelinePathSelection()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    // The slide starts with two key frames; two more make four, which gives the three segments 0
    // to 2 clicked below.
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    // Moves the click off the knob, 30 to the right and 10 down, onto the segment that starts
    // there.
    const QPointF offset(30, 10);

    // clang-format off
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 0);
    // After an insertion a key frame is selected and no segment, so the segments found later come
    // from the clicks.
    KINEMORA_VERIFY(selection()->selectedKeyFrames().size() == 1);

    // This call names key frame 2, which starts segment 2, so the plain click must select that
    // segment alone.
    doMousePressInTimelineAtMotionPathIndex(0, 2u, offset);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // Ctrl adds segment 0 without filling the gap: segment 1 must stay unselected, unlike with
    // Shift on transitions.
    doMousePressInTimelineAtMotionPathIndex(0, 0u, offset, 1, TrackCommand);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    doMousePressInTimelineAtMotionPathIndex(0, 2u, offset);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // A click count of 2 selects all the segments of the slide, not just the one under the mouse.
    doMousePressInTimelineAtMotionPathIndex(0, 2u, offset, 2, 0);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // A hold of 2 s on key frame 1 changes the slide's layout; a click beside that knob must still
    // resolve to segment 1 alone.
    MODEL_MOTIONPATH(0)->keyFrameAtIndex(1)->setHoldDuration(2);
    clickInPhotoEditor(*this, QPointF(200, 200));
    doMousePressInTimelineAtMotionPathIndex(0, 1u, offset, 1, 0);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(2)));
    // clang-format on

    setImage(image);
    // Starts over from a fresh slide and leaves it with one key frame. No result is verified after
    // the last press: the check only needs the click on such a slide to run through.
    photoTrack()->removeKeyFrameForMotionPath(MODEL_MOTIONPATH(0)->keyFrameAtIndex(1), MODEL_MOTIONPATH(0));
    clickInPhotoEditor(*this, QPointF(200, 200));
    doMousePressInTimelineAtMotionPathIndex(0, 0u, offset, 1, 0);
}

void KinemoraTest::testTimelineZoom()
{
    setImage(makeImage(2048, 1536));
    const float duration = MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0));
    TimelineView* timeline = timelineView();

    // clang-format off
    KINEMORA_VERIFY(timelineView()->mapTimeToX(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0))) > timelineView()->rect().width() * 0.95);

    // With the play time away from the start, zooming in must also scroll; a scroll position left
    // at 0 fails.
    documentWindow()->setPlayTime(0.25f * duration);
    timeline->setZoom(0.4f);
    KINEMORA_VERIFY(timelineView()->scrollPosition() > 0.0);

    // Zoom and play time go back to 0 before zooming fully in, so that the scroll measured next is
    // not owed to the earlier play time.
    timeline->setZoom(0);
    documentWindow()->setPlayTime(0);
    timeline->setZoom(1);
    // 0.98 of the duration lies near the right end, which at full zoom is reached only by
    // scrolling.
    timeline->scrollTimeToVisible(float(double(duration) * 0.98));
    KINEMORA_VERIFY(timelineView()->scrollPosition() > 0.0);

    timeline->scrollTimeToVisible(0);
    KINEMORA_VERIFY(timelineView()->scrollPosition() < 0.1);

    timeline->setZoom(0);
    documentWindow()->setPlayTime(5);
    timeline->setZoom(0.3f);
    // 0.3f is not exactly the double 0.3, hence the tolerance.
    KINEMORA_VERIFY(fabs(timelineView()->timelineZoom() - 0.3) < SMALL_AMOUNT);

    // A short drag inside the slide may act on the slide, but the zoom has to stay as it was set.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.8333333f, 0.85f, 0.25f);
    KINEMORA_VERIFY(fabs(timelineView()->timelineZoom() - 0.3) < SMALL_AMOUNT);
    // clang-format on
}

// Slide 0 lasts 1 + 3 + 2 = 6 s and slide 1 lasts 4 + 6 + 5 = 15 s. The transition of 1 s overlaps
// them and is counted once, so the movie lasts 21 - 1 = 20 s. Whole seconds are exact in a float,
// which allows the comparison with ==.
void KinemoraTest::testDuration()
{
    const QImage first = makeImage(2048, 1536);
    const QImage second = makeImage(2048, 1536);
    setImage(first);
    addImage(documentModel(), second);
    const auto track = photoTrack();
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->keyFrameAtIndex(0), 1);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->keyFrameAtIndex(1), 2);
    // The motion between two key frames belongs to the first of them, so the slide reads as hold,
    // motion, hold.
    track->setMotionDurationForMotionPath(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->firstKeyFrame(), 3);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(1), MODEL_MOTIONPATH(1)->keyFrameAtIndex(0), 4);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(1), MODEL_MOTIONPATH(1)->keyFrameAtIndex(1), 5);
    track->setMotionDurationForMotionPath(MODEL_MOTIONPATH(1), MODEL_MOTIONPATH(1)->firstKeyFrame(), 6);
    // Set last, after both slides have their lengths.
    track->setTransitionDurationForSequenceClip(MODEL_MOTIONPATH(0), 1);
    // clang-format off
    KINEMORA_VERIFY(motionModel()->totalDuration() == 20.0f);
    // clang-format on
}

// The parts run on one document: clicks on overlapping slides, drags of the ease handles, clicks
// close to knobs, and finally a comparison of the slide's box with its duration.
void KinemoraTest::testTimelineHitTest()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    setMotionPathIndex(documentModel(), 0, 4);
    setEaseInEnabled(MODEL_MOTIONPATH(0), true);
    setEaseOutEnabled(MODEL_MOTIONPATH(0), true);
    setEaseIn(MODEL_MOTIONPATH(0), 0.25f);
    setEaseOut(MODEL_MOTIONPATH(0), 0.75f);
    setMotionPathIndex(documentModel(), 1, 2);
    // Lets the two slides overlap by 2 s, so the clicks at the box centres have to pick the right
    // slide of two neighbours.
    photoTrack()->setTransitionDurationForSequenceClip(MODEL_MOTIONPATH(0), 2);

    // clang-format off
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 0));
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(0, 0));
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(isPathSelectedInMotionPath(1, 0));

    // Slide 0 must be selected again, because the ease values below are read from
    // selectedMotionPath().
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    // The ease handles are grabbed at their own fraction of the box width, in its lower part at
    // 0.75 of the height. This one goes from 0.25 to 0.40.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.25f, 0.40f, 0.75f);
    KINEMORA_VERIFY(fabs(easeIn(selectedMotionPath()) - 0.40) < SMALL_AMOUNT);
    // The ease-out handle is dragged left past the ease-in handle at 0.40 and pushes it along, so
    // both end at 0.30 and ease in never exceeds ease out.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.75f, 0.30f, 0.75f);
    KINEMORA_VERIFY(fabs(easeIn(selectedMotionPath()) - 0.30) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(easeOut(selectedMotionPath()) - 0.30) < SMALL_AMOUNT);
    // Both handles now lie at 0.30. A drag to the right must take the ease-out handle and leave
    // the other where it is.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.30f, 0.75f, 0.75f);
    KINEMORA_VERIFY(fabs(easeIn(selectedMotionPath()) - 0.30) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(easeOut(selectedMotionPath()) - 0.75) < SMALL_AMOUNT);
    // The push works the other way too: ease in moves from 0.30 to 0.80 and carries ease out along
    // from 0.75.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.30f, 0.80f, 0.75f);
    KINEMORA_VERIFY(fabs(easeIn(selectedMotionPath()) - 0.80) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(easeOut(selectedMotionPath()) - 0.80) < SMALL_AMOUNT);
    // From the shared place at 0.80 the direction chooses the handle: right moves ease out to
    // 0.90, left moves ease in to 0.10.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.80f, 0.90f, 0.75f);
    doMouseDragInTimelineAtMotionPathIndex(0, 0.80f, 0.10f, 0.75f);
    KINEMORA_VERIFY(fabs(easeIn(selectedMotionPath()) - 0.10) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(easeOut(selectedMotionPath()) - 0.90) < SMALL_AMOUNT);

    // Kept so that the key-frame counts below are read from this same slide, whatever the clicks
    // select.
    const MotionPathPtr motionPath = selectedMotionPath();
    KINEMORA_VERIFY(motionPath != NULL);
    // One unit to the right of the first knob is still close to it. The press must select segment
    // 0 and must not add a key frame, so the count stays 2.
    doMousePressInTimelineAtMotionPathIndex(0, 0u, QPointF(1, 0));
    KINEMORA_VERIFY(motionPath->keyFrameCount() == 2);
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 0));

    clickInPhotoEditor(*this, QPointF(200, 200));
    // Adds the third key frame, which splits the slide into segments 0 and 1.
    documentWindow()->insertAfter();
    doMousePressInTimelineAtMotionPathIndex(0, 0u, QPointF(1, 0));
    KINEMORA_VERIFY(motionPath->keyFrameCount() == 3);
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 0));

    // One unit to the left of the last knob belongs to the segment that ends there, segment 1, and
    // not to the following slide.
    doMousePressInTimelineAtMotionPathIndex(0, 2u, QPointF(-1, 0));
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 1));
    KINEMORA_VERIFY(selectedMotionPath() == MODEL_MOTIONPATH(0));

    // The hold after the last motion has no segment of its own; a click near the right end must
    // still give the last segment.
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->lastKeyFrame(), 1);
    doMousePressInTimelineAtMotionPathIndex(0, 0.1f, 0.5f, 0);
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 0));
    KINEMORA_VERIFY(!isPathSelectedInMotionPath(0, 1));
    // 25/26 is about 0.96 of the width, close to the right edge.
    doMousePressInTimelineAtMotionPathIndex(0, 25.0f / 26.0f, 0.5f, 0);
    KINEMORA_VERIFY(!isPathSelectedInMotionPath(0, 0));
    KINEMORA_VERIFY(isPathSelectedInMotionPath(0, 1));

    const Rectangle row = timelineRectForMotionPathIndex(0);
    const float total = MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0));
    // The total must equal the sum of motion and hold over all three key frames, the last one
    // included.
    float sum = 0;
    for (unsigned int index = 0; index < 3; ++index) {
        const auto keyFrame = MODEL_MOTIONPATH(0)->keyFrameAtIndex(index);
        sum += keyFrame->motionDuration().seconds();
        sum += keyFrame->holdDuration().seconds();
    }
    KINEMORA_VERIFY(fabsf(total - sum) < SMALL_AMOUNT);
    // Slide 0 starts at time 0, so its total duration is also the time of its right edge; drawing
    // and time mapping may differ by less than one unit.
    const float x = timelineView()->mapTimeToX(total);
    KINEMORA_VERIFY(fabsf(x - (row.origin.x() + row.size.width)) < 1.0f);
    // clang-format on
}

void KinemoraTest::testTimelineEmptyAreas()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    // A double-click at a fixed point of the view, not placed by a slide's box. Nothing is
    // verified afterwards, so the check asks only that the click is handled.
    doMousePressInTimelineAt(QPointF(20, 60), 2, 0);
}

// Zooming a key frame of a very wide photo, four times as wide as high, must keep the frame in the
// movie's aspect ratio instead of taking on the photo's.
void KinemoraTest::testZoomBehavior()
{
    setImage(makeImage(2048, 512));
    selection()->setSingleSelectedSegment(MODEL_MOTIONPATH(0)->firstSegment());
    // clang-format off
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->imageSetEntryX() != NULL);
    // clang-format on
    const auto keyFrame = MODEL_MOTIONPATH(0)->keyFrameAtIndex(0);
    const auto movie = motionModel();
    const float zoom = MODEL_MOTIONPATH(0)->zoomForKeyFrame(keyFrame, movie->movieSize(), movie->aspectRatio());
    const double zoomedIn = double(zoom) * 1.1;
    // Ten percent more, capped at 1: a zoom of 0.8 becomes 0.88, while 0.95 would give 1.045 and
    // becomes 1.
    const float newZoom = zoomedIn > 1.0 ? 1.0f : float(zoomedIn);
    MODEL_MOTIONPATH(0)->setZoom(newZoom, keyFrame, keyFrame->frameRectangle(), movie->movieSize(),
                                 movie->aspectRatio(), true);
    // Read again after setZoom, since the rectangle passed in above was the old frame.
    const Rectangle frame = keyFrame->frameRectangle();
    // clang-format off
    KINEMORA_VERIFY(fabsf(frame.size.width / frame.size.height - movie->aspectRatio()) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testChangeDurations()
{
    setImage(makeImage(2048, 512));
    // Both holds are set to 0 so that the slide is all motion, and a hold found after the drag can
    // only come from it.
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->keyFrameAtIndex(0), 0);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_MOTIONPATH(0)->keyFrameAtIndex(1), 0);
    const float before = MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0));
    // Pulling the right edge out lengthens the hold of the last key frame, not the motion: a slide
    // of 10 s would become 11 s with a hold of 1 s.
    doMouseDragInTimelineAtMotionPathIndex(0, 1.0f, 1.1f, 0.25f);
    const float after = MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0));
    const float hold = MODEL_MOTIONPATH(0)->keyFrameAtIndex(1)->holdDuration().seconds();
    // clang-format off
    KINEMORA_VERIFY(fabs(after - 1.1 * before) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabsf(hold - (after - before)) < SMALL_AMOUNT);

    multiMotion(3);
    // Each slide of multiMotion starts as 1 s hold, 8 s motion and 1 s hold. Pulling the edge from
    // 10 s to 8 s uses up the last hold first and takes the remaining second from the motion,
    // which leaves 7 s.
    doMouseDragInTimelineAtMotionPathIndex(1, 1.0f, 0.8f, 0.25f);
    KINEMORA_VERIFY(fabs(MODEL_MOTIONPATH(1)->keyFrameAtIndex(0)->motionDuration().seconds() - 7.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabsf(MODEL_MOTIONPATH(1)->keyFrameAtIndex(1)->holdDuration().seconds() - 0) < SMALL_AMOUNT);

    multiMotion(3);
    // Equal start and end make this a press without movement; it selects the segment through the
    // knob at 9 of 10 s, where the motion ends.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.9f, 0.9f, 0.25f);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(pathAtIndex(documentModel(), 0)));
    const auto path = pathAtIndex(documentModel(), 0);
    // Moving that knob by 1 s lengthens the motion from 8 to 9 s. Both holds keep their second, so
    // the slide grows to 11 s.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.9f, 1.0f, 0.25f);
    KINEMORA_VERIFY(fabs(path->pauseBeforeDuration().seconds() - 1.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(path->motionDuration().seconds() - 9.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(path->pauseAfterDuration().seconds() - 1.0) < SMALL_AMOUNT);

    // Pulled all the way to the left edge, the last hold goes to 0 and the motion stops at its
    // minimum of 0.1 s. The first hold is not touched.
    doMouseDragInTimelineAtMotionPathIndex(0, 1.0f, 0.0f, 0.25f);
    KINEMORA_VERIFY(fabs(path->pauseBeforeDuration().seconds() - 1.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(path->motionDuration().seconds() - 0.1) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabsf(path->pauseAfterDuration().seconds() - 0) < SMALL_AMOUNT);

    photoTrack()->setMotionDurationForMotionPath(path->motionPath, path->motionPath->firstKeyFrame(), 10);
    // With slide 0 starting at 0 s, time 1.0 is the end of its first hold. Dragging that knob to 0
    // removes the hold, and the motion keeps its 10 s instead of absorbing the second.
    doMouseDragInTimelineAtMotionPathIndexByTime(0, 1.0f, 0.0f, 0.25f);
    KINEMORA_VERIFY(fabsf(path->pauseBeforeDuration().seconds() - 0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(path->motionDuration().seconds() - 10.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabsf(path->pauseAfterDuration().seconds() - 0) < SMALL_AMOUNT);
    // clang-format on
}

// Three slides of 10 s with transitions of 4 s start at 0, 6 and 12 s. Sliding a photo changes its
// overlap with its neighbours, and the start times show where each drag is stopped.
void KinemoraTest::testDragPath()
{
    multiMotion(3);
    const auto view = timelineView()->photoTrackView();
    // clang-format off
    KINEMORA_VERIFY(view != NULL);
    // While this is set, drags that go too far simply stop at their limit, which is what the next
    // steps measure.
    view->setDragOutDisabled(true);

    // The first slide can't leave the start of the movie: half its width to the right moves
    // neither it nor slide 1.
    doMouseDragInTimelineAtMotionPathIndex(0, 0.5f, 1.0f, 0.5f);
    KINEMORA_VERIFY(fabsf(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(0)) - 0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 6.0) < SMALL_AMOUNT);

    // Half the width is 5 s, but slide 1 moves only from 6 to 5 s, where it overlaps slide 0 by 5
    // s.
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 0.0f, 0.5f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 5.0) < SMALL_AMOUNT);

    // A drag of 15 s to the right stops at 10 s, the end of slide 0, so no gap can open between
    // the two.
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 2.0f, 0.5f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 10.0) < SMALL_AMOUNT);

    // Slide 2 joins the selected slide 1. Dragging it left by a tenth of its width, 1 s, takes
    // slide 1 along from 10 to 9 s.
    doMousePressInTimelineAtMotionPathIndex(2, 0u, QPointF(30, 10), 1, TrackCommand);
    doMouseDragInTimelineAtMotionPathIndex(2, 0.5f, 0.4f, 0.5f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 9.0) < SMALL_AMOUNT);

    // With drag-out on, the drag far past the allowed range turns into a drag of the photo (recorded).
    view->setDragOutDisabled(false);
    // Read beforehand so that the check counts just the one drag made here.
    const int dragOuts = recordedDragOuts();
    doMousePressInTimelineAtMotionPathIndex(1, 0u, QPointF(30, 10));
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, -1.0f, 0.5f);
    // The photo dragged out must leave its slide where it was, still at 9 s.
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 9.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(recordedDragOuts() == dragOuts + 1);

    addImage(documentModel(), makeImage(2048, 1536));
    doMousePressInTimelineAtMotionPathIndex(1, 0u, QPointF(30, 10));
    // Slides 1 and 3 are selected with slide 2 between them left out, a selection that is not one
    // connected run.
    doMousePressInTimelineAtMotionPathIndex(3, 0u, QPointF(30, 10), 1, TrackCommand);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(3)));

    // Dragging one slide of such a selection does not move the group: the selection shrinks to
    // slide 1, and its start stays at 9 s.
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 0.6f, 0.5f);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(photoTrack()->segmentAtIndex(1)));
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(MODEL_MOTIONPATH(1)) - 9.0) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testRemoveKeyFrame()
{
    multiMotion(3);
    const auto model = documentModel();
    // The group gathers everything the removal changes, durations and transitions alike, so that
    // the single undo below restores it all.
    model->beginUndoGroup();
    // One of two key frames goes, and the slide shrinks from 10 s to a still of 1 s. Its two
    // transitions drop from 4 to 0.5 s, so together they just fill it.
    photoTrack()->removeKeyFrameForMotionPath(MODEL_MOTIONPATH(1)->keyFrameAtIndex(1), MODEL_MOTIONPATH(1));
    model->endUndoGroup();
    // clang-format off
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))->duration().seconds() == 0.5f);
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))->duration().seconds() == 0.5f);
    KINEMORA_VERIFY(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(1)) == 1.0f);

    // The second half of the check needs this restored state, with key frame 1 back in place.
    model->undoNestedGroup();
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))->duration().seconds() == 4.0f);
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))->duration().seconds() == 4.0f);
    KINEMORA_VERIFY(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(1)) == 10.0f);

    // Removing the first key frame instead of the last must give the same durations.
    photoTrack()->removeKeyFrameForMotionPath(MODEL_MOTIONPATH(1)->keyFrameAtIndex(0), MODEL_MOTIONPATH(1));
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))->duration().seconds() == 0.5f);
    KINEMORA_VERIFY(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))->duration().seconds() == 0.5f);
    KINEMORA_VERIFY(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(1)) == 1.0f);
    {
        // A slide with one key frame still has a path. Its whole second is the pause before the
        // motion; the motion and the pause after are 0.
        const auto path = MOTIONPATH_PATHS(MODEL_MOTIONPATH(1)).back();
        KINEMORA_VERIFY(fabsf(path->motionDuration().seconds() - 0) < SMALL_AMOUNT);
        KINEMORA_VERIFY(fabs(path->pauseBeforeDuration().seconds() - 1.0) < SMALL_AMOUNT);
        KINEMORA_VERIFY(path->pauseAfterDuration().seconds() == 0);
        KINEMORA_VERIFY(path->duration().seconds() == 1.0);
    }

    multiMotion(3);
    for (unsigned int index = 0; index < 3; ++index) {
        // A slide may have no transition after it, so the pointer is tested before use.
        if (const auto transition = PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(index)))
            transition->setDuration(1);
        // No holds at all now, only 4 s of motion, so the still that remains can't inherit its
        // length from a hold.
        MODEL_MOTIONPATH(index)->keyFrameAtIndex(0)->setHoldDuration(MEDIA_TIME_ZERO);
        MODEL_MOTIONPATH(index)->keyFrameAtIndex(0)->setMotionDuration(4);
        MODEL_MOTIONPATH(index)->keyFrameAtIndex(1)->setHoldDuration(MEDIA_TIME_ZERO);
    }
    photoTrack()->removeKeyFrameForMotionPath(MODEL_MOTIONPATH(1)->keyFrameAtIndex(0), MODEL_MOTIONPATH(1));
    {
        const auto path = MOTIONPATH_PATHS(MODEL_MOTIONPATH(1)).back();
        KINEMORA_VERIFY(fabsf(path->motionDuration().seconds() - 0) < SMALL_AMOUNT);
        // Even so the remaining key frame gets a pause of 1 s, and the slide does not collapse to
        // nothing.
        KINEMORA_VERIFY(fabs(path->pauseBeforeDuration().seconds() - 1.0) < SMALL_AMOUNT);
        KINEMORA_VERIFY(path->pauseAfterDuration().seconds() == 0);
        KINEMORA_VERIFY(path->duration().seconds() == 1.0);
    }
    // clang-format on
}
