// The checks of Delete and Select All: key frames, path segments, photos and audio clips deleted through
// the window's clear command and undone, where transitions stay as photos come and go, Select All over
// photos, transitions, audio and title clips, and Delete, Backspace and Ctrl+A worked with the keys and
// the menu in the window on the display.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "PhotoEditorInput.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionRange.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using Orbel::geometry::Rectangle;

namespace {

namespace MF = Orbel::MotionFramework;

// Passed as the modifiers of a simulated press to add the pressed item to the selection. A press
// without it replaces what was selected before.
const unsigned int DeleteChecksCommand = Qt::ControlModifier;
const char DeleteChecksAudioFile[] = "TestTone.mp3";

// A transition is looked up through the photo it leads out of, so the last photo on the track has
// none. With four photos, indexes 0 to 2 give true and 3 gives false. The index must name a photo
// that is on the track.
bool photoHasTransition(const KinemoraTest& test, unsigned int index)
{
    const auto track = test.photoTrack();
    return track->transitionForSequenceClip(track->sequenceClipAtIndex(index)) != nullptr;
}

} // namespace

// Runs a delete and its undo in the photo editor, then moves the pointer to the centre of the 2048
// x 1536 photo, so that the editor has to handle a mouse move with the key frame brought back.
void KinemoraTest::testUndoDeleteKeyFrame()
{
    setImage(makeImage(2048, 1536));
    clickAt(*this, {1200, 700});
    // The group makes everything clear() changes one undo step, so the single undoNestedGroup()
    // below takes all of it back. The group must be closed before the undo. The other tests here
    // use the same bracket.
    documentModel()->beginUndoGroup();
    documentWindow()->clear();
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    imageWideView()->mouseCursorEvent(viewPointOfPhotoPoint(QPointF(1024, 768)), 0);
}

// Deletes two path segments that do not touch, then undoes it. Both the segments and the selection
// have to come back as they were.
void KinemoraTest::testTimelinePathClear()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    // A photo starts with two key frames. Two more inserted after the first make four, and four
    // key frames bound three path segments, the number checked before anything is deleted.
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    const QPointF offset(30, 10);
    // The plain press selects segment 2 alone and the Control press adds segment 0. Segment 1
    // stays out, which leaves a gap in the selection that the undo has to reproduce.
    doMousePressInTimelineAtMotionPathIndex(0, 2u, offset);
    doMousePressInTimelineAtMotionPathIndex(0, 0u, offset, 1, DeleteChecksCommand);

    // clang-format off
    KINEMORA_VERIFY(MOTIONPATH_PATHS(MODEL_MOTIONPATH(0)).size() == 3);
    documentModel()->beginUndoGroup();
    documentWindow()->clear();
    // Both photos must still be there, because a selection of segments deletes parts of a photo's
    // motion and not the photo itself.
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 2);
    KINEMORA_VERIFY(MOTIONPATH_PATHS(MODEL_MOTIONPATH(0)).size() == 1);
    // The one segment left, 3 - 2 = 1, takes over the selection, so the user is not left with
    // nothing selected after the delete.
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(MOTIONPATH_PATHS(MODEL_MOTIONPATH(0)).size() == 3);
    // The undo must restore the selection exactly: 0 and 2 selected again, 1 not. Checking the
    // middle one catches an undo that simply selects everything it brought back.
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));
    // clang-format on
}

// Follows the selection through inserting and clearing key frames, with undo and redo, then clears
// a whole photo. The steps build on each other: each block starts from the key frames and the
// selection that the one before it left.
void KinemoraTest::testInsertAndClear()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    // The two frames differ in place and size so that the later checks can tell by its rectangle
    // which key frame stands at an index.
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));
    setFirstMotionPathDuration(documentModel(), 6);

    // clang-format off
    doMousePressInSequenceAtKeyFrameIndex(1);
    documentWindow()->insertAfter();
    // Inserting after key frame 1 puts the new one at index 2 and selects it. It starts with the
    // frame of the key frame it follows, hence the same 500, 600, 640, 480 below.
    KINEMORA_VERIFY(isKeyFrameSelected(2));
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 3);
    KINEMORA_VERIFY(EqualRectsAlmost(frameAtIndex(documentModel(), 2), Rectangle(500, 600, 640, 480), SMALL_AMOUNT));

    doMousePressInSequenceAtKeyFrameIndex(2);
    clickAt(*this, {600, 700});
    documentWindow()->repaint();
    documentWindow()->clear();
    // With the last key frame gone there is no index 2 any more, so the selection steps back to
    // the one before it.
    KINEMORA_VERIFY(isKeyFrameSelected(1));

    documentModel()->beginUndoGroup();
    documentWindow()->insertAfter();
    KINEMORA_VERIFY(isKeyFrameSelected(2));
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 3);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    // Undo and redo carry the selection as well as the key frames: back to 1 when the inserted key
    // frame goes, forward to 2 when it returns.
    KINEMORA_VERIFY(isKeyFrameSelected(1));
    documentModel()->redo();
    KINEMORA_VERIFY(isKeyFrameSelected(2));
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 3);

    // Comparing the whole selected range also catches a second key frame left selected beside the
    // first, which asking about key frame 0 alone might not show.
    const SelectionRange firstKeyFrameOnly{0, 1};
    doMousePressInSequenceAtKeyFrameIndex(0);
    KINEMORA_VERIFY(EqualRectsAlmost(startRect(documentModel()), Rectangle(300, 200, 320, 240), SMALL_AMOUNT));
    documentModel()->beginUndoGroup();
    documentWindow()->clear();
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    // When the first key frame is cleared, the next one moves down to index 0 and its frame
    // becomes the start of the motion: 300, 200, 320, 240 gives way to 500, 600, 640, 480. The
    // selected index stays 0 although it now means another key frame.
    KINEMORA_VERIFY(EqualRectsAlmost(startRect(documentModel()), Rectangle(500, 600, 640, 480), SMALL_AMOUNT));
    KINEMORA_VERIFY(selection()->selectedKeyFrameRange() == firstKeyFrameOnly);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 3);
    documentModel()->redo();
    KINEMORA_VERIFY(isKeyFrameSelected(0));

    removeAllObjects(documentModel());
    // Clear is also called straight after the objects are removed, before new photos are set, and
    // has to come through that without anything to delete.
    documentWindow()->clear();
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), a);
    addImage(documentModel(), b);
    // This press selects the photo on the timeline and no single key frame, so the same clear
    // command now takes the whole photo, from three to two.
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(0, 0));
    KINEMORA_VERIFY(photoTrack()->sequenceClipCount() == 3);
    documentWindow()->clear();
    KINEMORA_VERIFY(photoTrack()->sequenceClipCount() == 2);
    documentWindow()->repaint();
    // clang-format on
}

// Keeps one rule through every change to the track: each photo but the last has a transition to
// the next, so n photos have n - 1. Photos are removed from the end and the middle, added at the
// end and inserted between others, and the rule is checked after each step.
void KinemoraTest::testTransitions()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    setImage(a);
    addImage(documentModel(), b);
    addImage(documentModel(), b);
    addImage(documentModel(), a);
    // The photo is pressed first because the second press names a key frame by its index alone.
    // Which photo that index belongs to depends on what the timeline has selected.
    const auto clearKeyFrameOf = [this](unsigned int photo, unsigned int keyFrame) {
        doMousePressInTimelineAtMotionPathIndex(photo, QPointF(10, 10));
        doMousePressInSequenceAtKeyFrameIndex(keyFrame);
        documentWindow()->clear();
    };
    // Deletes a photo by way of its key frames. For a photo with two, the first clear moves the
    // remaining key frame to index 0, so the second press uses 0 again, and clearing the last key
    // frame takes the photo with it.
    const auto clearPhoto = [this](unsigned int photo) {
        doMousePressInTimelineAtMotionPathIndex(photo, QPointF(10, 10));
        doMousePressInSequenceAtKeyFrameIndex(0);
        documentWindow()->clear();
        doMousePressInSequenceAtKeyFrameIndex(0);
        documentWindow()->clear();
    };

    // clang-format off
    clearKeyFrameOf(1, 1);
    // Losing one of its two key frames does not remove the photo, so there are still four photos
    // and three transitions.
    KINEMORA_VERIFY(photoTrack()->sequenceClipCount() == 4);
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(photoHasTransition(*this, 2));
    KINEMORA_VERIFY(!photoHasTransition(*this, 3));

    clearPhoto(3);
    // Photo 2 is now the last one and gives up its transition, since nothing follows it.
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(!photoHasTransition(*this, 2));

    addImage(documentModel(), a);
    // The added photo gives photo 2 something to lead to, so its transition is there again without
    // being asked for.
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(photoHasTransition(*this, 2));
    KINEMORA_VERIFY(!photoHasTransition(*this, 3));

    clearPhoto(2);
    // A photo between two others went this time. Photo 1 keeps a transition, which now leads to
    // the photo that moved up from index 3 to index 2.
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(!photoHasTransition(*this, 2));

    addImage(documentModel(), a);
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(photoHasTransition(*this, 2));
    KINEMORA_VERIFY(!photoHasTransition(*this, 3));

    clearPhoto(1);
    KINEMORA_VERIFY(photoTrack()->sequenceClipCount() == 3);
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(!photoHasTransition(*this, 2));

    insertImage(documentModel(), a, 1);
    // Inserting between photos 0 and 1 splits one join into two, so there are three transitions
    // for four photos again.
    KINEMORA_VERIFY(photoHasTransition(*this, 0));
    KINEMORA_VERIFY(photoHasTransition(*this, 1));
    KINEMORA_VERIFY(photoHasTransition(*this, 2));
    KINEMORA_VERIFY(!photoHasTransition(*this, 3));

    setImage(a);
    addImage(documentModel(), b);
    addImage(documentModel(), b);
    // The transition object itself is remembered, because a check that some transition exists
    // would also pass if the old one were thrown away and a default one made in its place.
    const auto kept = photoTrack()->transitionForSequenceClip(photoTrack()->sequenceClipAtIndex(0));
    const auto second = photoTrack()->sequenceClipAtIndex(1);
    // Removes the photo through its track, without the window's clear command, so the rule is seen
    // to hold in the track and not just in the command.
    documentModel()->photoTrackForSequenceClip(second)->removeSequenceClip(second);
    KINEMORA_VERIFY(photoTrack()->transitionForSequenceClip(photoTrack()->sequenceClipAtIndex(0)) == kept);
    // clang-format on

    setImage(a);
    addImage(documentModel(), b);
    // Last, a photo inserted between two joined ones is undone as one step, which has to put the
    // single join back together.
    documentModel()->beginUndoGroup();
    insertImage(documentModel(), a, 1);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
}

// Clears an audio clip straight after a drag of it has been undone. Nothing is pressed in between,
// so the delete relies on the clip still being selected after the undo.
void KinemoraTest::testAudioUndoDelete()
{
    setImage(makeImage(2048, 1536));
    // A placeholder clip has a length but needs no sound file. At 3.5 s from time 0 it lies under
    // the press at 2 s.
    const auto clip = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(3.5f));
    audioTrack()->addClip(clip, Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    clip->setAudioClipStartTime(MF::MediaTime(0));
    doMousePressInAudioTimelineAtTime(2, 1, 0);
    documentModel()->beginUndoGroup();
    doMouseDragInAudioTimelineFromTime(2, 4, 0, 0.5f);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    documentWindow()->clear();
    KINEMORA_VERIFY(audioTrack()->clipCount() == 0);
}

// Select All extends the selection to more items of the kind pressed last. On a title it stays
// within the tracks that have a selected title.
void KinemoraTest::testSelectAll()
{
    // The durations are fixed here because the presses below name times, which would miss their
    // clips if the user's own preferences were in force.
    Preferences::instance()->setHoldDuration(1);
    Preferences::instance()->setMotionDuration(5);
    Preferences::instance()->setTransitionDuration(1);
    Preferences::instance()->setBlankImageDuration(3);
    Preferences::instance()->setTitleDuration(3);
    setImage(makeImage(2048, 1536));
    addImage(documentModel(), makeImage(2048, 1536));
    addImage(documentModel(), makeImage(2048, 1536));
    DocumentWindow* window = documentWindow();

    // clang-format off
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedSequenceClips().size() == 3);

    // A press close to the right end of the second photo lands on the transition into the third.
    // Three photos have two transitions, so Select All goes from one to two.
    doMousePressInTimelineAtMotionPathIndex(1, 0.95f, 1.0f, 0);
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 1);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 2);

    // At 3 s each, the titles run 0-3, 2-5, 5-8 and 6-9 s. Neighbours overlap, so they cannot
    // share one track and end up as two tracks of two titles, which the counts 2 and 4 below
    // depend on.
    for (const float time : {0.0f, 2.0f, 5.0f, 6.0f}) {
        window->setPlayTime(time);
        window->addTitle();
    }
    const QStringList files = {pathForTestResource(QLatin1String(DeleteChecksAudioFile))};
    window->processFiles(files, nullptr, 0);
    window->processFiles(files, nullptr, 15);

    doMousePressInAudioTimelineAtTime(1, 1, 0, 0);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedAudioClips().size() == 1);

    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 2);

    // With an audio clip and a title both selected, the one pressed last decides: Select All takes
    // the titles of that track and drops the audio clip. The next block presses them in the other
    // order and expects the opposite.
    doMousePressInAudioTimelineAtTime(1, 1, 0, 0);
    doMousePressInTitleTimelineAtTime(2, 1, DeleteChecksCommand, 0);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedAudioClips().size() == 0);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 2);

    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    doMousePressInAudioTimelineAtTime(1, 1, DeleteChecksCommand, 0);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedAudioClips().size() == 1);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 0);

    // One title is selected in each of the two tracks, at 2 s in the first and at 8 s in the
    // second, so Select All takes both tracks: 2 + 2 = 4.
    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    doMousePressInTitleTimelineAtTime(8, 1, DeleteChecksCommand, 1);
    window->selectAll();
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 4);
    // clang-format on
}

// Works the commands as a user would, through key events and menu actions. Their effects are
// awaited with waitFor instead of being checked at once, since the window may need to handle
// events first.
void KinemoraTest::testDeleteByKeysAndMenuInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    addImage(documentModel(), image);
    window->activateWindow();
    // Keyboard shortcuts go to the active window, so the keys sent later depend on this.
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QAction* erase = programAction("delete");
    QAction* removeKeyFrame = programAction("removeKeyFrame");
    QAction* everything = programAction("selectAll");
    QVERIFY(erase && removeKeyFrame && everything);
    QVERIFY(waitFor([&] { return erase->isEnabled() && removeKeyFrame->isEnabled() && everything->isEnabled(); }));

    TimelineView* timeline = timelineView();
    const auto model = documentModel();
    const QString threePhotos = window->totalDurationLabel()->text();
    // The clip object is kept, not just its index, to tell after a delete that this very photo
    // went and after the undo that this very photo came back.
    const auto middle = photoTrack()->sequenceClipAtIndex(1);
    struct Way {
        const char* name;
        std::function<void()> deleteIt;
    };
    // Each way pairs its action with a name that is printed when a check in the loop fails. The
    // actions refer to local variables, so they must not outlive this function.
    const Way ways[] = {
        {"the Delete key", [&] { QTest::keyClick(timeline, Qt::Key_Delete); }},
        {"Edit > Delete", [&] { erase->trigger(); }},
        {"Backspace", [&] { QTest::keyClick(timeline, Qt::Key_Backspace); }},
    };
    // Each round ends with an undo back to three photos, which is the state the next round starts
    // from.
    for (const Way& way : ways) {
        const bool first = &way == &ways[0];
        doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
        timeline->setFocus(Qt::OtherFocusReason);
        // Makes sure the press picked the middle photo before anything is deleted, so that a
        // missed press is not mistaken for a failing key.
        QVERIFY2(selection()->commonSequenceClip() == middle, way.name);
        way.deleteIt();
        QVERIFY2(waitFor([&] { return photoTrack()->sequenceClipCount() == 2; }, 5000), way.name);
        // A count of two does not say which photo went. Index 1 must now hold the former third
        // photo.
        QVERIFY2(photoTrack()->sequenceClipAtIndex(1) != middle, way.name);
        // The preview's movie and the total under the timeline are two photos long now.
        QVERIFY2(waitFor([&] { return window->totalDurationLabel()->text() != threePhotos; }, 5000), way.name);
        if (first)
            keepStage("deleted-photo");
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(waitFor([&] { return photoTrack()->sequenceClipCount() == 3; }, 5000), way.name);
        QVERIFY2(photoTrack()->sequenceClipAtIndex(1) == middle, way.name);
        QVERIFY2(waitFor([&] { return window->totalDurationLabel()->text() == threePhotos; }, 5000), way.name);
    }

    // Edit > Remove Key Frame takes the selected key frame; Ctrl+Z brings it back.
    const auto last = std::dynamic_pointer_cast<MF::NewMotionPath>(photoTrack()->sequenceClipAtIndex(2));
    // The cast gives access to the key frames, and the two found here are the starting point for
    // the removal to one and the undo back to two.
    QVERIFY(last && last->keyFrames().size() == 2);
    window->setSelectedKeyFrame(last->keyFrames()[1]);
    removeKeyFrame->trigger();
    QVERIFY(waitFor([&] { return last->keyFrames().size() == 1; }, 5000));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return last->keyFrames().size() == 2; }, 5000));

    // Ctrl+A with one key frame selected takes every key frame of the track.
    window->setSelectedKeyFrame(keyFrameAtIndex(model, 0));
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_A, Qt::ControlModifier);
    // Three photos with two key frames each make six. This depends on the undo just above having
    // brought the removed key frame back.
    QVERIFY(waitFor([&] { return selection()->selectedKeyFrames().size() == 6; }, 5000));

    // Backspace in the path pane's duration field edits the text and deletes nothing.
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    QLineEdit* field = window->motionPathInspector()->durationField();
    QVERIFY(field);
    // The field can take the focus only once the pane of the pressed photo is shown and enabled,
    // hence the wait before setFocus().
    QVERIFY(waitFor([&] { return field->isVisible() && field->isEnabled(); }, 5000));
    field->setFocus(Qt::OtherFocusReason);
    QVERIFY(waitFor([&] { return field->hasFocus(); }, 5000));
    const QString shown = field->text();
    field->setText(QStringLiteral("45"));
    // Puts the cursor behind the text with nothing selected, so Backspace takes just the last
    // character and "45" becomes "4". With the text selected, it would empty the field.
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("4"));
    QCOMPARE(photoTrack()->sequenceClipCount(), 3u);
    // The duration as it was, so that leaving the field changes nothing.
    field->setText(shown);
    // Takes the focus out of the field while it shows its old text again, so that the test does
    // not end in the middle of an edit.
    timeline->setFocus(Qt::OtherFocusReason);
}

// Sounds and titles have start times of their own and must not shift when the photos above them
// go, even when the film left is shorter than their start. Each delete and undo is followed by a
// comparison with the start times noted at the beginning.
void KinemoraTest::testDeletingTheLastPhotosKeepsTheSoundAndTitleInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    // A photo lasts hold + motion + hold, 1 + 5 + 1 = 7 s, and overlaps the next by the 1 s
    // transition. The exact 6 s expected below holds only with these values.
    Preferences::instance()->setHoldDuration(1);
    Preferences::instance()->setMotionDuration(5);
    Preferences::instance()->setTransitionDuration(1);
    // Three 7 s photos joined by 1 s transitions: the second starts at 6 s, the third at 12 s.
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    addImage(documentModel(), image);
    const float secondStart = photoTrack()->startTimeForSequenceClip(photoTrack()->sequenceClipAtIndex(1));
    QCOMPARE(secondStart, 6.0f);
    // The sound runs from 6 to 10 s, so it reaches past the end of the first photo at 7 s once
    // that is the only one left.
    const auto music = std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(4));
    audioTrack()->addClip(music, Rectangle(0, 0, 0, 0), MF::MediaTime(secondStart));
    // Added with the second photo selected, the title covers it from 6 s.
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    window->addTitle();
    QCOMPARE(objectTrack()->clipCount(), 1u);
    const auto title = objectTrack()->clips().front();
    // Reads both start times from their tracks anew at each call, so one comparison covers the
    // sound and the title together.
    const auto starts = [&] {
        return std::make_pair(audioTrack()->startTimeForClip(music).seconds(),
                              objectTrack()->startTimeForClip(title).seconds());
    };
    const auto atTheSecondPhoto = std::make_pair(secondStart, secondStart);
    // Confirms the starting point, so that a later mismatch can be put down to a delete or an
    // undo.
    QCOMPARE(starts(), atTheSecondPhoto);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    TimelineView* timeline = timelineView();
    const QString threePhotos = window->totalDurationLabel()->text();

    // The third photo, then the second, with the Delete key: the sound and the title stay at 6 s.
    for (const unsigned int photo : {2u, 1u}) {
        doMousePressInTimelineAtMotionPathIndex(photo, QPointF(10, 10));
        timeline->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(timeline, Qt::Key_Delete);
        // Deleting from the end makes the index of the deleted photo equal to the number left:
        // taking index 2 leaves two photos, taking index 1 leaves one.
        QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == photo; }, 5000));
        QCOMPARE(starts(), atTheSecondPhoto);
    }
    keepStage("deleted-the-last-photos-under-sound-and-title");
    // The two photos were deleted by two key presses, which are two undo steps, so Ctrl+Z is
    // needed twice.
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == 3; }, 5000));
    QCOMPARE(starts(), atTheSecondPhoto);
    QVERIFY(waitFor([&] { return window->totalDurationLabel()->text() == threePhotos; }, 5000));

    // Every photo at once with Ctrl+A and Delete.
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_A, Qt::ControlModifier);
    // With a photo selected, Ctrl+A takes the three photos. The sound and the title have to
    // survive the Delete that follows.
    QVERIFY(waitFor([&] { return selection()->selectedSequenceClips().size() == 3; }, 5000));
    QTest::keyClick(timeline, Qt::Key_Delete);
    QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == 0; }, 5000));
    // Even with no photo left on the track, both still start at 6 s and do not slide to the
    // beginning.
    QCOMPARE(starts(), atTheSecondPhoto);
    keepStage("deleted-every-photo-under-sound-and-title");
    // The three photos went with one Delete, so one Ctrl+Z brings all of them back.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == 3; }, 5000));
    QCOMPARE(starts(), atTheSecondPhoto);
}
