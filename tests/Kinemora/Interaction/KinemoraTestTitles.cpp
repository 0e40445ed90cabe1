// The checks of titles on the title tracks: Add Title spreads new titles over the first title track with
// room, titles on different tracks are selected together by clicks and Shift-clicks and dragged together
// in time, and a drag inside a title moves it while a drag from its end stretches it.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "WholeSecondTimings.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/String.h"

#include <QImage>

#include <cmath>

namespace {

namespace MF = Orbel::MotionFramework;

// Moves the play head, adds titles there, sends presses and drags to the timeline, and reads the
// outcome back from the document model instead of from pixels. The play time has to be set before
// the title is added, because the new title starts at the play head. Titles are found again by
// object track index: a title that overlaps an earlier one opens a further track, so adding at 0
// and then at 2 with three-second titles leaves one on track 0 and one on track 1. Times are
// floating point and are compared within SMALL_AMOUNT.
void addTitleAt(const KinemoraTest& test, float seconds)
{
    test.documentWindow()->setPlayTime(seconds);
    test.documentWindow()->addTitle();
}

// The first clip of object track `index`; null when there is none.
std::shared_ptr<MF::NewObjectClip> firstTitleOf(const KinemoraTest& test, std::size_t index)
{
    const auto tracks = test.documentModel()->allObjectTracks();
    // The index is tested first, so the second condition never reads past the end of the tracks. A
    // first clip that is not an object clip also gives null, through the cast below.
    if (index >= tracks.size() || tracks[index]->compositedClip()->clips().empty())
        return nullptr;
    return std::dynamic_pointer_cast<MF::NewObjectClip>(tracks[index]->compositedClip()->clipAtIndex(0));
}

// Start time in seconds of a title on the given object track. There is no bounds check: the track
// must exist and should be the one holding the title, since the time is asked of that track's
// composited clip.
float titleStartIn(const KinemoraTest& test, std::size_t track, const std::shared_ptr<MF::NewObjectClip>& title)
{
    return test.documentModel()->allObjectTracks()[track]->compositedClip()->startTimeForClip(title).seconds();
}

} // namespace

// Checks when a new title reuses a track and when it opens one, by counting tracks after additions
// at 0, 2, 6 and 4 seconds. The total stays one above the number of object tracks because of the
// photo's track.
void KinemoraTest::testAddTitlesUsingWindowController()
{
    // clang-format off
    startWithOnePhotoInWholeSeconds(*this);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 1);
    // The counts below depend on this length, so it is set before the first title is added.
    Preferences::instance()->setTitleDuration(3);
    addTitleAt(*this, 0);
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 1);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 2);
    const auto clips = documentModel()->allObjectTracks()[0]->compositedClip()->clips();
    KINEMORA_VERIFY(!clips.empty());
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(clips.front());
    KINEMORA_VERIFY(title != nullptr);
    const auto frame = title->calculateFrameForDestinationRect(Rectangle(0, 0, 2048, 1536));
    // The frame begins a tenth of the way in on both axes: 2048 × 0.1 = 204.8 and 1536 × 0.1 =
    // 153.6.
    KINEMORA_VERIFY(fabs(frame.origin.x() - 204.8) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(frame.origin.y() - 153.6) < SMALL_AMOUNT);
    // This title would cover 2 to 5 and meets the first, which covers 0 to 3, so a second title
    // track appears.
    addTitleAt(*this, 2);
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 2);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 3);
    // 6 to 9 is free on the first title track, so the counts stay as they were.
    addTitleAt(*this, 6);
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 2);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 3);
    // 4 to 7 meets 6 to 9 on the first track and 2 to 5 on the second, so a third is needed. The
    // order matters: before the title at 6 was added, this one would have fitted on the first
    // track.
    addTitleAt(*this, 4);
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 3);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 4);
    // clang-format on
}

// A plain press replaces the selection even when the other title is on a different track; a
// Shift-press adds to it.
void KinemoraTest::testSelectTitlesInDifferentTracks()
{
    startWithOnePhotoAndThreeSecondTitles(*this);
    addTitleAt(*this, 0);
    addTitleAt(*this, 2);
    const auto title1 = firstTitleOf(*this, 0);
    const auto title2 = firstTitleOf(*this, 1);
    QVERIFY(title1 && title2);
    // clang-format off
    doMousePressInTimelineClip(title1, 1, 0);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsObjectClip(title1));
    doMousePressInTimelineClip(title2, 1, 0);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsObjectClip(title2));
    // Brings the selection back to title1 alone, so that the Shift-press has one title to extend.
    doMousePressInTimelineClip(title1, 1, 0);
    doMousePressInTimelineClip(title2, 1, Qt::ShiftModifier);
    KINEMORA_VERIFY(selection()->selectedObjectClips().size() == 2);
    KINEMORA_VERIFY(selection()->selectionContainsObjectClip(title1));
    KINEMORA_VERIFY(selection()->selectionContainsObjectClip(title2));
    // clang-format on
}

void KinemoraTest::testDragTitlesInDifferentTracks()
{
    startWithOnePhotoAndThreeSecondTitles(*this);
    addTitleAt(*this, 0);
    addTitleAt(*this, 2);
    const auto title1 = firstTitleOf(*this, 0);
    const auto title2 = firstTitleOf(*this, 1);
    QVERIFY(title1 && title2);
    doMousePressInTimelineClip(title1, 1, 0);
    doMousePressInTimelineClip(title2, 1, Qt::ShiftModifier);
    TimelineView* view = timelineView();
    // The drag starts from the middle of title1, away from its ends, where a drag would stretch
    // it.
    const auto rect = view->rectForClip(title1);
    const QPointF centre(rect.origin.x() + rect.size.width / 2, rect.origin.y() + rect.size.height / 2);
    // Pixels per second, taken as a difference so that any offset of time zero within the view
    // cancels out.
    const float second = view->mapTimeToX(MF::MediaTime(1)) - view->mapTimeToX(MF::MediaTime(0));
    doMouseDragInTimelineFrom(centre, centre + QPointF(second, 0));
    // clang-format off
    KINEMORA_VERIFY(fabs(titleStartIn(*this, 0, title1) - 1.0) < SMALL_AMOUNT);
    // title2 is not under the pointer; it goes from 2 to 3 because it is selected along with
    // title1.
    KINEMORA_VERIFY(fabs(titleStartIn(*this, 1, title2) - 3.0) < SMALL_AMOUNT);
    // clang-format on
}

// Follows one title through a move and a stretch. It starts as 0.5 to 4, becomes 2.5 to 6 after
// the first drag and 2.5 to 7 after the second.
void KinemoraTest::testTitles()
{
    setImage(QImage());
    if (PreviewView* preview = previewView())
        preview->repaint();
    const auto title = std::make_shared<MF::NewTitleClip>(
        Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"Title"),
                                          Orbel::Graphics::AttributedStringAttributes()),
        Orbel::geometry::Point(0.2f, 0.2f), MF::MediaTime(3.5f), MF::MEDIA_TIME_ZERO, MF::MEDIA_TIME_ZERO);
    title->setAspectRatio(motionModel()->aspectRatio());
    objectTrack()->addClip(title, Rectangle(0, 0, 1, 1), MF::MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(MF::MediaTime(0.5f));
    if (PreviewView* preview = previewView())
        preview->repaint();
    const auto composited = documentModel()->allObjectTracks()[0]->compositedClip();
    // clang-format off
    KINEMORA_VERIFY(fabs(composited->startTimeForClip(title).seconds() - 0.5) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(title->duration().seconds() - 3.5) < SMALL_AMOUNT);
    // Time 2 lies inside 0.5 to 4, so the whole title shifts by 4 - 2 = 2 seconds and keeps its
    // length.
    doMouseDragInTitleTimelineFromTime(2, 4, 0);
    KINEMORA_VERIFY(fabs(composited->startTimeForClip(title).seconds() - 2.5) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(title->duration().seconds() - 3.5) < SMALL_AMOUNT);
    // Time 6 is now exactly the end, 2.5 + 3.5, so the start stays put and the length grows by one
    // second to 4.5. This drag relies on the move before it.
    doMouseDragInTitleTimelineFromTime(6, 7, 0);
    KINEMORA_VERIFY(fabs(composited->startTimeForClip(title).seconds() - 2.5) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(title->duration().seconds() - 4.5) < SMALL_AMOUNT);
    // clang-format on
}

// Drags a title down to another title track and one second later in a single gesture, then checks
// that one undo reverses both the track change and the time change.
void KinemoraTest::testDragTitleBetweenTracks()
{
    startWithOnePhotoAndThreeSecondTitles(*this);
    addTitleAt(*this, 1);
    documentWindow()->addObjectTrack();
    const auto tracks = documentModel()->allObjectTracks();
    QVERIFY(tracks.size() == 2);
    const auto first = tracks[0]->compositedClip();
    const auto second = tracks[1]->compositedClip();
    const auto title1 = firstTitleOf(*this, 0);
    QVERIFY(title1);
    // Unlinked from the photo, so that its time is its own.
    title1->removeValueForClipAttribute(DocumentModel::SyncTimingClipAttribute);
    title1->setObjectClipStartTime(MF::MediaTime(1));

    // Opened after the start time is set, so the undo returns the title to 1 second and leaves
    // that setup alone.
    documentModel()->beginUndoGroup();
    doMousePressInTimelineClip(title1, 1, 0);
    TimelineView* view = timelineView();
    const auto rect = view->rectForClip(title1);
    const QPointF centre(rect.origin.x() + rect.size.width / 2, rect.origin.y() + rect.size.height / 2);
    const float second_width = view->mapTimeToX(MF::MediaTime(1)) - view->mapTimeToX(MF::MediaTime(0));
    // Three rows are needed, for the photo and two title tracks, before index 2 can be read.
    QVERIFY(view->trackViews().size() > 2);
    const auto& row = view->trackViews()[2]->frame();
    // Horizontally the pointer travels one second, from start 1 to start 2; vertically it ends at
    // the middle of the target row, which picks the track.
    doMouseDragInTimelineFrom(centre, QPointF(centre.x() + second_width, row.origin.y() + row.size.height / 2));
    // clang-format off
    KINEMORA_VERIFY(first->indexOfClip(title1) == MF::NOT_FOUND);
    KINEMORA_VERIFY(second->indexOfClip(title1) != MF::NOT_FOUND);
    KINEMORA_VERIFY(fabs(second->startTimeForClip(title1).seconds() - 2.0) < SMALL_AMOUNT);
    // The group has to be closed before it can be undone as one step.
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(fabs(first->startTimeForClip(title1).seconds() - 1.0) < SMALL_AMOUNT);
    // clang-format on

    doMousePressInTimelineClip(title1, 1, 0);
    documentWindow()->clear();
}
