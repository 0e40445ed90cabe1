// The checks of Split and Join on the window: photos cut at a key frame or between two neighbouring paths
// selected in the key-frame strip, the halves joined back through the paths or the transition between
// them, each one undo step that puts the selection back, every other selection left alone, with a message
// that says what Split Path needs where it cuts nothing; Edit > Split Path chosen with the mouse at a
// photo's first and last key frame, which changes nothing and leaves no undo step; and the next and
// previous photo on an empty document.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QImage>
#include <QMessageBox>
#include <QtTest>

namespace {

// A plain integer, since the click helpers take modifiers in the same place where other calls pass
// 0 for none.
const unsigned int SplitShift = Qt::ShiftModifier;
const unsigned int SplitControl = Qt::ControlModifier;

// Closes the message of a split that found nothing to cut; true when one showed.
bool closedSplitRefusal(DocumentWindow* window)
{
    // Looks once, without waiting, so split() has to return with its message already open. Only a
    // visible box counts, as a box closed earlier may still be a child of the window. Closing it
    // here keeps one refusal from being counted again at the next check.
    bool shown = false;
    for (QMessageBox* box : window->findChildren<QMessageBox*>(SplitRefusedMessageName))
        if (box->isVisible()) {
            shown = true;
            box->done(0);
        }
    return shown;
}

} // namespace

// Counts paths along the whole track, across photos, and is looked up afresh at each use. The same
// index can therefore name a path of another photo after a split, join, undo or redo.
#define TRACK_SEGMENT(index) (photoTrack()->segmentAtIndex(index))
// Length of the transition after the first photo. A split has to leave exactly 0 here, so that the
// two halves follow each other without a blend.
#define TRANSITION_ZERO_DURATION (PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))->duration().seconds())

// The blocks build on each other: three photos become four, then five, and each refused split
// after that must leave the count at five. A block moved or removed changes the key frames and
// counts the later ones start from.
void KinemoraTest::testSplitPath()
{
    // Split at a selected key frame.
    multiMotion(3);
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    // clang-format off
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 3);
    // Key frame 1 is the middle one of three, so there is a path on either side of it to cut
    // between.
    doMousePressInSequenceAtKeyFrameIndex(1);
    documentWindow()->split();
    KINEMORA_VERIFY(!closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    KINEMORA_VERIFY(TRANSITION_ZERO_DURATION == 0.0f);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));

    // Split at two neighbouring paths, undo and redo.
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    // The first half came out of the split with two key frames. Adding one gives it two paths
    // again, which the double click below selects together.
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    doMousePressInSequenceAtPathIndex(0, QPointF(0, 0), 2, 0);
    // The group holds the split alone, so undoNestedGroup() takes back the cut but not the key
    // frame added before it.
    documentModel()->beginUndoGroup();
    documentWindow()->split();
    KINEMORA_VERIFY(!closedSplitRefusal(documentWindow()));
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);
    KINEMORA_VERIFY(TRANSITION_ZERO_DURATION == 0.0f);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    // Paths 0 and 1 now lie in one photo again, while after the split they lay in two.
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    documentModel()->redo();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // Selections for which Split changes nothing.
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    // Key frame 1 is still in the middle, where the first split succeeded, but a key frame that is
    // no motion endpoint does not divide two paths, so there is nothing to cut between.
    MODEL_MOTIONPATH(0)->keyFrameAtIndex(1)->setIsMotionEndpoint(false);
    doMousePressInSequenceAtKeyFrameIndex(1);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // Key frames 0 and 2 are the ends of a photo with three key frames; a cut there would leave
    // one side without a path.
    doMousePressInSequenceAtKeyFrameIndex(0);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    doMousePressInSequenceAtKeyFrameIndex(2);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // Three key frames become five, so that key frames 2 and 3 both lie inside the photo. Each
    // could be cut at alone, but two selected key frames name no single place.
    doMousePressInSequenceAddAtKeyFrameIndex(2);
    doMousePressInSequenceAddAtKeyFrameIndex(3);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 5);
    doMousePressInSequenceAtKeyFrameIndex(2);
    doMousePressInSequenceAtKeyFrameIndex(3, SplitShift);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // Five key frames would make four paths, but key frame 1 is no motion endpoint and the
    // stretches on both sides of it count as one, which leaves three. Split needs exactly two.
    doMousePressInSequenceAtPathIndex(0, QPointF(0, 0), 2, 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 3);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    doMousePressInSequenceAtPathIndex(0, QPointF(0, 0), 1, 0);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // The first and third path are two in number, but the second lies between them, so they share
    // no key frame to cut at.
    doMousePressInSequenceAtPathIndex(0, QPointF(0, 0), 1, 0);
    doMousePressInSequenceAtPathIndex(2, QPointF(0, 0), 1, SplitControl);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);

    // The last path of the first photo and the first path of the second are neighbours on the
    // track, but the photos are already separate there.
    doMousePressInTimelineAtMotionPathIndex(0, 2, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, SplitControl);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    documentWindow()->split();
    KINEMORA_VERIFY(closedSplitRefusal(documentWindow()));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);
    // clang-format on
}

void KinemoraTest::testJoinPath()
{
    multiMotion(3);

    // Split, then join the two halves through the paths the split selected.
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    doMousePressInSequenceAtKeyFrameIndex(1);
    documentWindow()->split();
    // clang-format off
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    // Three key frames turn into two and two: the key frame at the cut stands in both halves. The
    // join below merges the pair, which gives three again.
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 2);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(1)->keyFrameCount() == 2);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));

    documentModel()->beginUndoGroup();
    documentWindow()->join();
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 3);
    documentModel()->undoNestedGroup();
    // The selection before the join was the two paths, so undo must bring back those and no key
    // frame.
    KINEMORA_VERIFY(selection()->selectedKeyFrames().empty());
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));

    // Join two paths clicked in the timeline.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, SplitControl);
    documentModel()->beginUndoGroup();
    documentWindow()->join();
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    // Brings the join back: the checks below need three photos, the first of them with two paths.
    documentModel()->redo();

    // Paths of different photos are not joined, neighbours or not.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, SplitControl);
    documentWindow()->join();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    // The first photo holds paths 0 and 1, so the first path of the second photo is path 2 of the
    // track.
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(2)));
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(0, 0), 1, SplitControl);
    documentWindow()->join();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(2)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(3)));

    // Join through the transition between two halves.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    // No key frame is clicked before the split, so the cut depends on the selection that the add
    // button leaves behind.
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    documentWindow()->split();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    // The split leaves a transition of no length; half a second gives it a width that the click
    // near the end of the first photo can hit.
    photoTrack()->setTransitionDurationForSequenceClip(MODEL_MOTIONPATH(0), 0.5f);
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 1);
    documentModel()->beginUndoGroup();
    documentWindow()->join();
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(TRACK_SEGMENT(1)));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(photoTrack()->transitions().front()));
    // clang-format on

    // A photo far wider than the movie.
    setImage(makeImage(2048, 512));
    // Runs split and join without checking counts or selection. A message is closed if one shows,
    // and its result is not used.
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    doMousePressInSequenceAtKeyFrameIndex(1);
    documentWindow()->split();
    closedSplitRefusal(documentWindow());
    documentWindow()->join();
}

void KinemoraTest::testSplitPathAtAnEndInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    multiMotion(2);
    // Drops the steps recorded while the photos were set up, so that canUndo() below can only
    // report what the clicks and the menu command add.
    documentModel()->removeAllUndoItems();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    // Each photo here has two key frames, so 0 is the first and 1 the last.
    for (const unsigned int end : {0u, 1u}) {
        doMousePressInSequenceAtKeyFrameIndex(end);
        QVERIFY(isKeyFrameSelected(end));
        const auto selected = selection()->selectionDescription();
        QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Edit"), QStringLiteral("Split Path")));
        QVERIFY(closedSplitRefusal(window));
        QCOMPARE(photoTrack()->sequenceClipCount(), 2u);
        QVERIFY(selection()->selectionDescription() == selected);
        QVERIFY(!documentModel()->canUndo());
    }
}

// Nothing is added to the document first, and the test passes if both calls return.
void KinemoraTest::testTimelineNextPreviousPhoto()
{
    documentWindow()->selectNextPhoto();
    documentWindow()->selectPreviousPhoto();
}
