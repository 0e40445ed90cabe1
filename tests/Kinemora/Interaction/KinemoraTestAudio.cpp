// The checks of audio in the timeline: a dropped audio file, clicks that select audio clips, clip drags
// with and without snapping, a photo's end snapping to an audio clip's end, trimming by a selected clip's
// edge, the tags of the test audio file, the switch to the preview when an audio clip is selected, and
// clicks on two copies of the test audio.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"
#include "WholeSecondTimings.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cmath>

namespace {

namespace MF = Orbel::MotionFramework;

// Held as unsigned int, as the press helpers below take their modifiers, where 0 means that no key
// is held.
const unsigned int Shift = Qt::ShiftModifier;
const unsigned int TrackCommand = Qt::ControlModifier;
const char TestAudioFile[] = "TestTone.mp3";

// A clip with a length but no sound file behind it, which is enough for checks of position,
// selection and snapping, and makes each clip's end an exact number of seconds.
std::shared_ptr<MF::NewAudioClip> placeholder(float seconds)
{
    return std::make_shared<MF::NewPlaceholderAudioClip>(MF::MediaTime(seconds));
}

} // namespace

namespace Orbel::MotionFramework {

// The length of a time whatever its sign, as the checks compare times.
MediaTime abs(const MediaTime& time)
{
    // MediaTime has no absolute value that the checks could use directly, so the sign is dropped
    // on its seconds and the result wrapped again: -0.5 s and 0.5 s both give 0.5 s.
    return MediaTime(std::fabs(time.seconds()));
}

} // namespace Orbel::MotionFramework

namespace {

// Clip i of the fixture's audio track, as an audio clip; clips keep the order in which they were added.
std::shared_ptr<MF::NewAudioClip> audioClipAt(const KinemoraTest& test, unsigned int index)
{
    const auto clips = test.audioTrack()->clips();
    auto clip = clips.begin();
    // The index has to be below the clip count, because advancing an iterator beyond the end is
    // undefined. Callers check or arrange the count first. A clip of another kind comes back as
    // null from the cast.
    std::advance(clip, index);
    return std::dynamic_pointer_cast<MF::NewAudioClip>(*clip);
}

// Puts a clip on the track in two steps: it joins at time 0 with an empty rectangle and is then
// moved to its start. The clip must not still be in a track, so tests that reuse one empty the
// track before.
void addAt(const KinemoraTest& test, const std::shared_ptr<MF::NewAudioClip>& clip, float start)
{
    test.audioTrack()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    clip->setAudioClipStartTime(MF::MediaTime(start));
}

// The time of 4 pixels on the timeline.
float fourPixels(const TimelineView& timeline)
{
    // The difference of two mapped times, so whatever time lies at x = 0 cancels out. The result
    // depends on the zoom, so it has to be taken at the zoom in which the drags are made.
    return (timeline.mapXToTime(4) - timeline.mapXToTime(0)).seconds();
}

} // namespace

// The check words of the audio track.
#define AUDIOTRACK_CLIPCOUNT (audioTrack()->clipCount())
// Looks the clip up anew at each use, so an index means the track's order at that moment: after a
// deletion the same index can name another clip. It needs this, so it works only inside the
// fixture's methods.
#define AUDIOTRACK_CLIP(index) audioClipAt(*this, index)
#define AUDIOCLIP_STARTTIME(clip) (audioTrack()->startTimeForClip(clip).seconds())

// Hands the window a drop event built by hand, so the file takes the window's way for dropped data
// without a real drag on the screen.
void KinemoraTest::dropTestAudioFile()
{
    // The event keeps only a pointer to this object, so the data has to outlive it: the event is
    // deleted below before the data goes out of scope.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(pathForTestResource(QLatin1String(TestAudioFile)))});
    auto* event = new QDropEvent(QPointF(0, 0), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier, QEvent::Drop);
    documentWindow()->processMimeData(event, nullptr, END_TIME);
    delete event;
}

// No photo is set up here, so the one clip counted has to come from the drop alone.
void KinemoraTest::testAddAudioOnly()
{
    dropTestAudioFile();
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 1);
    // The movie's news that a clip's picture changed, as the document hears it: an audio clip has none to show.
    motionModel()->compositedClip()->imageSourceChangedSignal()(AUDIOTRACK_CLIP(0), false);
}

// One long run over three clips in which each step starts from the positions and the selection the
// step before left. A changed drag or press therefore shifts the numbers expected further down.
void KinemoraTest::testTimelineAudioSelection()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    // Emptied first so that indexes 0, 1 and 2 are a, b and c.
    audioTrack()->removeAllClips();
    const auto a = placeholder(30);
    const auto b = placeholder(15);
    const auto c = placeholder(20);
    audioTrack()->addClip(a, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    audioTrack()->addClip(b, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    audioTrack()->addClip(c, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    // Laid end to end: a covers 0 to 30 s, b 30 to 45 s and c 45 to 65 s. The presses at 15, 40
    // and 55 s thus fall inside a, b and c.
    a->setAudioClipStartTime(MF::MediaTime(0));
    b->setAudioClipStartTime(MF::MediaTime(30));
    c->setAudioClipStartTime(MF::MediaTime(45));

    // clang-format off
    doMousePressInAudioTimelineAtTime(15, 1, 0);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));

    // Shift extends the selection from a to the clip pressed, so b between them is selected
    // without being pressed.
    doMousePressInAudioTimelineAtTime(55, 1, Shift);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));

    // Ctrl on a clip already selected takes out that clip alone and leaves a and c as they were.
    doMousePressInAudioTimelineAtTime(40, 1, TrackCommand);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));

    // A plain press drops c from the selection. The drag then covers 21 - 15 = 6 s, so a starts at
    // 6 and covers 6 to 36 s.
    doMousePressInAudioTimelineAtTime(15, 1, 0);
    doMouseDragInAudioTimelineFromTime(15, 21, 0, 0.5f);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 6.0) < SMALL_AMOUNT);

    const float max_d = fourPixels(*timelineView());
    Preferences::instance()->setSnapToGrid(true);
    // Dragging a from 6 s back by 6 s less four pixels would leave it four pixels after 0. Only
    // snapping brings it to exactly 0. Snapping stays on for the rest of this test.
    const double o = 6.0 - double(max_d);
    doMouseDragInAudioTimelineFromTime(15, float(15 - o), 0, 0.5f);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);

    // The same distance out and back, this time with -3.5 as third argument on the way back, where
    // the other drags pass 0. The clip must still come to rest at exactly 0.
    const float m = float(15 + o);
    doMouseDragInAudioTimelineFromTime(15, m, 0, 0.5f);
    doMouseDragInAudioTimelineFromTime(m, 15, -3.5f, 0.5f);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);

    // With a and b both selected, a drag that takes hold of a moves both by 6 s: a from 0 to 6 and
    // b from 30 to 36. They keep their distance of 30 s.
    doMousePressInAudioTimelineAtTime(15, 1, 0);
    doMousePressInAudioTimelineAtTime(40, 1, TrackCommand);
    doMouseDragInAudioTimelineFromTime(15, 21, 0, 0.5f);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 6.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 36.0) < SMALL_AMOUNT);

    // At 40 s the press falls in b, which now covers 36 to 51 s, while a ends at 36. So b alone is
    // selected for the deletion.
    doMousePressInAudioTimelineAtTime(40, 1, 0);
    documentModel()->beginUndoGroup();
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 3);

    // Only the selected b goes. The clip c moves up from index 2 to 1, which is why index 1 is now
    // expected at 45 s and no longer at 36.
    documentWindow()->clear();
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 6.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 45.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 2);

    // The group opened before the deletion is closed first, then taken back as a whole. The clip b
    // has to return to index 1, between the others, and be selected again.
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));

    documentModel()->beginUndoGroup();
    documentWindow()->clear();
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 2);

    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    // The drag starts on a, which is not selected at that moment, so it also selects a and drops
    // b. It goes back 6 s, from 6 to 0, while b stays at 36 and c at 45.
    doMouseDragInAudioTimelineFromTime(15, 9, 0, 0.5f);
    KINEMORA_VERIFY(selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(1)));
    KINEMORA_VERIFY(!selection()->selectionContainsAudioClip(AUDIOTRACK_CLIP(2)));
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 36.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(2)) - 45.0) < SMALL_AMOUNT);

    // A goes back in alone: out of its track first, which setImage takes away with the rest.
    audioTrack()->removeAllClips();
    setImage(image);
    audioTrack()->removeAllClips();
    addAt(*this, a, 0);
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    // In a zoomed and scrolled timeline a plain click must not be taken for a drag: the clip's
    // start has to stay at 0.
    timelineView()->setZoom(0.5f);
    timelineView()->repaint();
    timelineView()->scrollPoint(Orbel::geometry::Point(50, 0));
    doMousePressInAudioTimelineAtTime(4, 1, 0);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);

    const QImage second = makeImage(2048, 1536);
    const QImage third = makeImage(2048, 1536);
    Preferences::instance()->setHoldDuration(1);
    Preferences::instance()->setMotionDuration(5);
    Preferences::instance()->setTransitionDuration(1);
    audioTrack()->removeAllClips();
    setImage(image);
    addImage(documentModel(), second);
    addImage(documentModel(), third);
    // The clip is reused, so its in and out points are set back to its full length. From a start
    // at 0 it then ends at 30 s, the time the photo's end has to snap to.
    a->setInTime(MF::MediaTime(0));
    a->setOutTime(a->duration());
    addAt(*this, a, 0);
    timelineView()->setZoom(0);
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(10, 10), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(1, 0, QPointF(10, 10), 1, Shift);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(10, 10), 1, Shift);
    const Rectangle r = timelineRectForMotionPathIndex(2);
    const double y = double(r.origin.y()) + 0.25 * double(r.size.height);
    // Taking hold 2.3 pixels after 19 s and letting go 1.5 pixels before 30 s makes the pointer
    // travel 3.8 pixels less than 11 s. Snapping, still on from above, has to make up for that.
    doMouseDragInTimelineFrom(QPointF(double(timelineView()->mapTimeToX(19)) + 2.3, y),
                              QPointF(double(timelineView()->mapTimeToX(30)) - 1.5, y));
    const auto mp = MODEL_MOTIONPATH(2);
    // The third photo does not start at 0, so its end is worked out as start plus total duration
    // and compared with the audio clip's end.
    KINEMORA_VERIFY(fabs(MOTIONPATH_STARTTIME(mp) + MOTIONPATH_TOTALDURATION(mp) - 30.0) < SMALL_AMOUNT);
    // clang-format on

    audioTrack()->removeAllClips();
}

// Drags parts of a single photo towards 30 s, where the placeholder ends. The photo's total
// duration shows where each drag came to rest.
void KinemoraTest::testMoreAudioSnapping()
{
    setImage(makeImage(2048, 1536));
    audioTrack()->removeAllClips();
    setStandardTime(MODEL_MOTIONPATH(0));
    addAt(*this, placeholder(30), 0);

    // clang-format off
    const float max_d = fourPixels(*timelineView());
    // Set explicitly, since the preference outlives a test. Without snapping the photo must keep
    // the four extra pixels and not end at 30 s.
    Preferences::instance()->setSnapToGrid(false);
    doMouseDragInTimelineAtMotionPathIndexByTime(0, 5, 30 + max_d, 0.25f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)) - (30 + max_d)) < SMALL_AMOUNT);

    Preferences::instance()->setSnapToGrid(true);
    // Now the drag stops four pixels short of 30 s, and snapping must pull the photo's end onto
    // the audio clip's end.
    doMouseDragInTimelineAtMotionPathIndexByTime(0, 30 + max_d, 30 - max_d, 0.25f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)) - 30.0) < SMALL_AMOUNT);

    doMouseDragInTimelineAtMotionPathIndexByTime(0, 30, 5, 0.25f);
    // With the photo back at 5 s, this takes hold near 4 s, one second before its end. That point
    // goes to 30 s and the last second moves along, so the total is 30 + 1 = 31 s.
    doMouseDragInTimelineAtMotionPathIndexByTime(0, 4 - max_d, 30 - max_d, 0.25f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)) - 31.0) < SMALL_AMOUNT);

    doMouseDragInTimelineAtMotionPathIndexByTime(0, 30, 4, 0.25f);
    // After the photo is back at 5 s, the hold is at its very start. Snapping turns 30 s plus four
    // pixels into 30, which is added to the 5 s: 35 in total.
    doMouseDragInTimelineAtMotionPathIndexByTime(0, 0, 30 + max_d, 0.25f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)) - 35.0) < SMALL_AMOUNT);

    doMouseDragInTimelineAtMotionPathIndexByTime(0, 30, 0, 0.25f);
    KINEMORA_VERIFY(fabs(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)) - 5.0) < SMALL_AMOUNT);
    // clang-format on

    audioTrack()->removeAllClips();
}

// Shows that a drag from the same place, the left edge of b at 4 s, moves or trims depending on
// what is selected.
void KinemoraTest::testAudioTimelineControls()
{
    setImage(makeImage(2048, 1536));
    audioTrack()->removeAllClips();
    setStandardTime(MODEL_MOTIONPATH(0));
    const auto a = placeholder(3.5f);
    const auto b = placeholder(3.5f);
    audioTrack()->addClip(a, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    audioTrack()->addClip(b, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MediaTime(0));
    // The clip a covers 0 to 3.5 s and b 4 to 7.5 s. The gap keeps the edge of b apart from the
    // end of a.
    a->setAudioClipStartTime(MF::MediaTime(0));
    b->setAudioClipStartTime(MF::MediaTime(4));

    // clang-format off
    doMousePressInAudioTimelineAtTime(2, 1, 0);
    // Only a is selected, so the drag at the edge of b moves b as a whole from 4 to 5 s, and a
    // stays.
    doMouseDragInAudioTimelineFromTime(4, 5, 0, 0.2f);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 5.0) < SMALL_AMOUNT);

    doMouseDragInAudioTimelineFromTime(6, 5, 0, 0.2f);
    doMousePressInAudioTimelineAtTime(2, 1, 0);
    doMousePressInAudioTimelineAtTime(6, 1, TrackCommand);
    // The drag before put b back at 4 s. With both clips selected, taking hold just inside b moves
    // the pair by 1 s: a to 1 and b to 5.
    doMouseDragInAudioTimelineFromTime(4.1f, 5.1f, 0, 0.2f);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 1.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 5.0) < SMALL_AMOUNT);

    doMouseDragInAudioTimelineFromTime(6, 5, 0, 0.2f);
    doMousePressInAudioTimelineAtTime(6, 1, 0);
    // With b alone selected, the same drag trims it. The start time stays 4 because it marks where
    // the clip's own time 0 lies; the in point becomes 1, so the sound begins at 4 + 1 = 5 s.
    doMouseDragInAudioTimelineFromTime(4, 5, 0, 0.2f);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(0)) - 0.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(AUDIOCLIP_STARTTIME(AUDIOTRACK_CLIP(1)) - 4.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(Orbel::MotionFramework::abs(AUDIOTRACK_CLIP(1)->inTime() - Orbel::MotionFramework::MediaTime(1.0)).seconds() < SMALL_AMOUNT);
    // clang-format on

    audioTrack()->removeAllClips();
}

void KinemoraTest::testAudioFileLoading()
{
    setImage(makeImage(2048, 1536));
    dropTestAudioFile();
    // clang-format off
    KINEMORA_VERIFY(AUDIOTRACK_CLIPCOUNT == 1);
    // The length of the file is compared loosely: between 23.1 and 23.5 s passes.
    KINEMORA_VERIFY(fabs(AUDIOTRACK_CLIP(0)->duration().seconds() - 23.3) < 0.2);
    KINEMORA_VERIFY(AUDIOTRACK_CLIP(0)->isValidAudio());
    KINEMORA_VERIFY(AUDIOTRACK_CLIP(0)->name() == L"TestTone");
    KINEMORA_VERIFY(AUDIOTRACK_CLIP(0)->artist() == L"Kinemora Test Voices");
    KINEMORA_VERIFY(AUDIOTRACK_CLIP(0)->album() == L"Interaction Checks");
    KINEMORA_VERIFY(AUDIOTRACK_CLIP(0)->sampleRate() == 44100);
    // clang-format on
}

void KinemoraTest::testTimelineSelectionAndViewSwitching()
{
    setImage(makeImage(2048, 1536));
    addAt(*this, placeholder(30), 0);
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(30, 10), 1, 0);
    // The window goes to its single frame view before the press, so that the preview found
    // selected afterwards is the work of the press on the audio clip.
    documentWindow()->singleFrameView();
    doMousePressInAudioTimelineAtTime(10, 1, 0);
    KINEMORA_VERIFY(documentWindow()->isPreviewSelected());
    documentWindow()->repaint();
}

void KinemoraTest::testAudioSelection()
{
    startWithOnePhotoInWholeSeconds(*this);
    const QStringList files = {pathForTestResource(QLatin1String(TestAudioFile))};
    // The same file is processed twice to get two copies. Both presses are at 1 s, and their last
    // argument, 0 and then 1, tells them apart.
    documentWindow()->processFiles(files, nullptr, END_TIME);
    documentWindow()->processFiles(files, nullptr, END_TIME);
    doMousePressInAudioTimelineAtTime(1, 1, 0, 0);
    doMousePressInAudioTimelineAtTime(1, 1, 0, 1);
}
