// The checks of titles dragged in the preview: a title follows the mouse exactly and the move is one undo
// step, it snaps to the frame's centre, to the title-safe guides and to another title, and it follows the
// mouse also with an animated in effect; and clicks and drags in the preview with and without a title.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"
#include "WholeSecondTimings.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/String.h"

#include <QImage>
#include <QStackedWidget>

#include <cmath>

namespace {

namespace MF = Orbel::MotionFramework;
using PreviewRect = Orbel::geometry::Rectangle;

// One photo of 2048 x 1536 and a title of 3 s added at 0 s.
void previewTitleSetUp(KinemoraTest& test)
{
    startWithOnePhotoAndThreeSecondTitles(test);
    // The play time comes first, because the title is added at the play time and has to begin at 0
    // s.
    test.documentWindow()->setPlayTime(0);
    test.documentWindow()->addTitle();
}

// The preview's rectangle fitted to the movie it shows; empty without a player.
PreviewRect movieRectOf(const KinemoraTest& test)
{
    PreviewView* preview = test.previewView();
    if (!preview || !preview->player() || !preview->player()->motionModel())
        return PreviewRect();
    // The rectangle is in the preview's own coordinates, so title frames calculated from it can
    // serve directly as mouse positions.
    return PreviewRect(0, 0, float(preview->width()), float(preview->height()))
        .fitToAspectRatio(preview->player()->motionModel()->aspectRatio());
}

// Gives null when there is no such track, when the track is empty, or when its first clip is not a
// title; the callers test for this with QVERIFY.
std::shared_ptr<MF::NewTitleClip> previewTitleOf(const KinemoraTest& test, std::size_t track)
{
    const auto tracks = test.documentModel()->allObjectTracks();
    if (track >= tracks.size() || tracks[track]->compositedClip()->clips().empty())
        return nullptr;
    return std::dynamic_pointer_cast<MF::NewTitleClip>(tracks[track]->compositedClip()->clips().front());
}

QPointF previewTitleCentre(const PreviewRect& rect)
{
    return QPointF(rect.origin.x() + rect.size.width / 2, rect.origin.y() + rect.size.height / 2);
}

// Each axis has its own tolerance; the distance between the points is not used.
bool previewSamePoint(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) < SMALL_AMOUNT && std::fabs(a.y() - b.y()) < SMALL_AMOUNT;
}

// Compares the size as well as the origin, so a drag that resized the title would not pass as a
// move.
bool previewSameRect(const PreviewRect& a, const PreviewRect& b)
{
    return std::fabs(a.origin.x() - b.origin.x()) < SMALL_AMOUNT
        && std::fabs(a.origin.y() - b.origin.y()) < SMALL_AMOUNT
        && std::fabs(a.size.width - b.size.width) < SMALL_AMOUNT
        && std::fabs(a.size.height - b.size.height) < SMALL_AMOUNT;
}

} // namespace

// The title is grabbed at its centre and dropped on the movie's centre. Its frame must end exactly
// there, and one undo must bring it back to where it started.
void KinemoraTest::testDragTitlesInPreview()
{
    previewTitleSetUp(*this);
    // clang-format off
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 1);
    // The photo track counts too: one photo track and one title track.
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 2);
    // clang-format on
    documentWindow()->beginningPreviewPressed();
    QVERIFY(previewView());
    // Paints at once, so the preview has drawn the title before the simulated mouse reaches for
    // it.
    previewView()->repaint();
    const PreviewRect movie = movieRectOf(*this);
    const auto title = previewTitleOf(*this, 0);
    QVERIFY(title && movie.size.width > 0);
    // Opened after the title was added, so the undo takes back the drag but not the title.
    documentModel()->beginUndoGroup();
    // Maps the title into the movie's rectangle on screen, which gives the place where the mouse
    // can grab it.
    const PreviewRect start = title->calculateFrameForDestinationRect(movie);
    doMouseDragInPreviewFrom(previewTitleCentre(start), previewTitleCentre(movie));
    documentModel()->endUndoGroup();
    // clang-format off
    KINEMORA_VERIFY(previewSamePoint(previewTitleCentre(title->calculateFrameForDestinationRect(movie)), previewTitleCentre(movie)));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(previewSamePoint(previewTitleCentre(title->calculateFrameForDestinationRect(movie)), previewTitleCentre(start)));
    // clang-format on
}

// The title is first moved away and then brought back almost to its starting place; snapping must
// close the remaining gap.
void KinemoraTest::testDragTitlesInPreviewSnapToGrid()
{
    previewTitleSetUp(*this);
    // clang-format off
    KINEMORA_VERIFY(motionModel()->totalDuration() > 0);
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 1);
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 2);
    // clang-format on
    QVERIFY(previewView());
    previewView()->repaint();
    documentWindow()->beginningPreviewPressed();
    previewView()->repaint();
    // clang-format off
    KINEMORA_VERIFY(timelineView()->scale() > 0);
    // clang-format on
    const PreviewRect movie = movieRectOf(*this);
    const auto title = previewTitleOf(*this, 0);
    QVERIFY(title && movie.size.width > 0);
    const PreviewRect start = title->calculateFrameForDestinationRect(movie);
    const QPointF middle = previewTitleCentre(start);
    // Runs before the two preferences are set below, and only serves to get the title away from
    // its start.
    doMouseDragInPreviewFrom(middle, previewTitleCentre(movie));
    Preferences::instance()->setSnapToGrid(true);
    Preferences::instance()->setTitleSafe(true);
    // The drop is 3 to the right and 2 below the starting centre. Without snapping the frame would
    // stay off by that much; the check wants the whole start rectangle back.
    doMouseDragInPreviewFrom(previewTitleCentre(movie), middle + QPointF(3, 2));
    // clang-format off
    KINEMORA_VERIFY(previewSameRect(title->calculateFrameForDestinationRect(movie), start));
    // clang-format on
}

// Two titles are added at the same place and dragged to the movie's centre one after the other.
// The second is let go slightly off and must snap into line with the first.
void KinemoraTest::testDragTitlesInPreviewSnapToOtherTitles()
{
    previewTitleSetUp(*this);
    documentWindow()->addTitle();
    // clang-format off
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 2);
    // One photo track and one track for each of the two titles.
    KINEMORA_VERIFY(documentModel()->allTracks().size() == 3);
    // clang-format on
    documentWindow()->beginningPreviewPressed();
    QVERIFY(previewView());
    previewView()->repaint();
    const PreviewRect movie = movieRectOf(*this);
    const auto title1 = previewTitleOf(*this, 0);
    const auto title2 = previewTitleOf(*this, 1);
    QVERIFY(title1 && title2 && movie.size.width > 0);
    Preferences::instance()->setSnapToGrid(true);
    Preferences::instance()->setTitleSafe(true);
    // Measured once, before the first drag. The second title still lies at this place after the
    // first has gone, so both drags can start from it.
    const QPointF middle = previewTitleCentre(title1->calculateFrameForDestinationRect(movie));
    doMouseDragInPreviewFrom(middle, previewTitleCentre(movie));
    // Grabbed 3 right and 2 below its centre but dropped on the movie's centre, the title would
    // end 3 left and 2 above it; only snapping brings it to the exact centre.
    doMouseDragInPreviewFrom(middle + QPointF(3, 2), previewTitleCentre(movie));
    // clang-format off
    KINEMORA_VERIFY(previewSamePoint(previewTitleCentre(movie), previewTitleCentre(title1->calculateFrameForDestinationRect(movie))));
    KINEMORA_VERIFY(previewSamePoint(previewTitleCentre(movie), previewTitleCentre(title2->calculateFrameForDestinationRect(movie))));
    // clang-format on
}

void KinemoraTest::testDragTitlesInPreviewWithMotionEffect()
{
    previewTitleSetUp(*this);
    const PreviewRect movie = movieRectOf(*this);
    const auto title = previewTitleOf(*this, 0);
    QVERIFY(title && title->inEffect() && movie.size.width > 0);
    title->inEffect()->setIdentifier(Orbel::Foundation::String(L"com.orbelworks.text.transition.Move"));
    // The fade-in of 1 s covers the play time 0, so the effect is at work on the title while it is
    // dragged.
    title->setFadeInTime(MF::MediaTime(1));
    const QPointF middle = previewTitleCentre(title->calculateFrameForDestinationRect(movie));
    // The title's own frame must move by exactly the mouse's 50, whatever the in effect does to
    // the picture at that moment.
    const QPointF end = middle + QPointF(50, 0);
    doMouseDragInPreviewFrom(middle, end);
    // clang-format off
    KINEMORA_VERIFY(previewSamePoint(previewTitleCentre(title->calculateFrameForDestinationRect(movie)), end));
    // clang-format on
}

void KinemoraTest::testPreviewClicking()
{
    // A drag across the preview before this check has added a photo or a title; it only has to be
    // handled.
    doMouseDragInPreviewFrom(QPointF(16, 16), QPointF(128, 128));
    setImage(makeImage(2048, 1536));
    documentWindow()->addTitle();
    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    // The same 2 s as the click in the title timeline, so the preview shows that moment when the
    // title is dragged.
    documentWindow()->setPlayTime(2);
    const PreviewRect movie = movieRectOf(*this);
    const auto title = previewTitleOf(*this, 0);
    QVERIFY(title && movie.size.width > 0);
    doMouseDragInPreviewFrom(previewTitleCentre(title->calculateFrameForDestinationRect(movie)),
                             previewTitleCentre(movie));
    removeAllObjects(documentModel());
    // The titles were removed through the document, so the selection is made to check itself
    // before the next input.
    selection()->validate();
    // The same drag as at the beginning, now over a photo without a title. With nothing to grab,
    // the inspector must be on its default page.
    doMouseDragInPreviewFrom(QPointF(16, 16), QPointF(128, 128));
    // clang-format off
    KINEMORA_VERIFY(inspectorView()->stack()->currentWidget() == inspectorView()->defaultPage());
    // clang-format on
}
