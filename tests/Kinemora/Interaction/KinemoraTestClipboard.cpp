// The checks of Cut, Copy and Paste through the system clipboard: key frames and photos on the photo track,
// where a paste lands, what it selects and how undo takes it back; the transitions and blank slides that
// travel with photos; titles and whole title tracks; and titles that slip with the photos under them.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"
#include "WholeSecondTimings.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/TimelineMimeData.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

namespace MF = Orbel::MotionFramework;

// The strings by which a transition's effect is set and compared. The tests give the first two to
// transitions themselves; the dissolve is only expected, as the effect of a transition that a
// paste creates.
const char ClipboardFlip[] = "com.orbelworks.core.Flip3DTransition";
const char ClipboardWipe[] = "com.orbelworks.core.Wipe2DTransition";
const char ClipboardDissolve[] = "com.orbelworks.imaging.DissolveTransition";

// Segments are counted along the whole track, photo after photo, and not within one photo. With
// two key frames in photo 0 and three in photo 1, index 0 is photo 0's path and indices 1 and 2
// are photo 1's. The result is null when the segment is not a Path.
std::shared_ptr<MF::Path> clipboardSegment(const KinemoraTest& test, unsigned int index)
{
    return std::dynamic_pointer_cast<MF::Path>(test.photoTrack()->segmentAtIndex(index));
}

// Transition `index` follows photo `index`, so three photos have transitions 0 and 1. An index
// past the end gives null, which clipboardTransitionIs takes as a mismatch.
std::shared_ptr<MF::Transition> clipboardTransition(const KinemoraTest& test, unsigned int index)
{
    const auto transitions = test.photoTrack()->transitions();
    if (index >= transitions.size())
        return nullptr;
    return *std::next(transitions.begin(), index);
}

// The index must be that of an existing transition, as the result is used at once. Photos have to
// be in place before this is called.
void setClipboardTransition(const KinemoraTest& test, unsigned int index, float seconds, const char* identifier)
{
    const auto transition = clipboardTransition(test, index);
    transition->setDuration(MF::MediaTime(seconds));
    transition->transitionEffect()->setIdentifier(Orbel::Foundation::makeString(QLatin1String(identifier)));
}

// The duration may differ by less than SMALL_AMOUNT, while the identifier must match exactly. A
// transition that does not exist counts as a failed check and not as a crash.
bool clipboardTransitionIs(const KinemoraTest& test, unsigned int index, float seconds, const char* identifier)
{
    const auto transition = clipboardTransition(test, index);
    return transition && std::fabs(transition->duration().seconds() - seconds) < SMALL_AMOUNT
        && transition->transitionEffect()->identifier() == Orbel::Foundation::makeString(QLatin1String(identifier));
}

// A click on photo `first`'s row, then a Shift-click on the start of photo `last`'s first path: the run.
void selectClipboardRun(const KinemoraTest& test, unsigned int first, unsigned int last)
{
    // The plain click comes first because it sets the end from which the Shift-click extends the
    // selection; the other way round, it would replace the run with one photo.
    test.doMousePressInTimelineAtMotionPathIndex(first, QPointF(10, 10));
    test.doMousePressInTimelineAtMotionPathIndex(last, 0u, QPointF(10, 10), 1, Qt::ShiftModifier);
}

// The three-photo document with a 2.5 s Flip after photo 0 and a 3.5 s Wipe after photo 1.
void flipAndWipeClipboardDocument(KinemoraTest& test)
{
    test.multiMotion(3);
    setClipboardTransition(test, 0, 2.5f, ClipboardFlip);
    setClipboardTransition(test, 1, 3.5f, ClipboardWipe);
}

// In seconds on the track, with overlaps counted: a transition lets the next photo start before
// the one ahead of it has ended.
float clipboardStartOf(const KinemoraTest& test, unsigned int index)
{
    return test.photoTrack()->startTimeForSequenceClip(test.photoTrack()->sequenceClipAtIndex(index));
}

// The suite's test title of 3.5 s at (0.2, 0.2) on the first object track, starting at `start`.
std::shared_ptr<MF::NewTitleClip>
addClipboardTitle(const KinemoraTest& test, const Orbel::Graphics::AttributedStringAttributes& attributes, float start)
{
    const auto title = std::make_shared<MF::NewTitleClip>(
        Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"Title"), attributes),
        Orbel::geometry::Point(0.2f, 0.2f), MF::MediaTime(3.5f), MF::MEDIA_TIME_ZERO, MF::MEDIA_TIME_ZERO);
    title->setAspectRatio(test.motionModel()->aspectRatio());
    // The title joins the track at time zero and is then moved to `start`, since a start time is a
    // place within the track that holds the clip.
    test.objectTrack()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MF::MEDIA_TIME_ZERO);
    title->setObjectClipStartTime(MF::MediaTime(start));
    return title;
}

// Asks the track and not the title, so a test sees where the title stands now, after edits to the
// photos have moved it.
float clipboardTitleStart(const KinemoraTest& test, const std::shared_ptr<MF::NewClip>& title)
{
    return test.objectTrack()->startTimeForClip(title).seconds();
}

// Width over height of the first key frame's frame, which tells what part of the picture is shown;
// aspectRatio() of the photo itself is what the other ratio checks read.
double clipboardFrameRatio(const std::shared_ptr<MF::NewMotionPath>& motionPath)
{
    const auto frame = motionPath->firstKeyFrame()->frameRectangle();
    return double(float(frame.size.width / frame.size.height));
}

// The frame of full width and 50 movie pixels less height (at least a tenth), in unit coordinates.
Orbel::geometry::Rectangle reducedClipboardFrame(const Orbel::geometry::Rectangle& frame, float height)
{
    // For a movie 480 high the top is 1 - 50/480, about 0.896, and with the frame's origin at 0
    // the height is 430 pixels, the figure expectedRatio divides by in the aspect ratio test.
    // Below about 56 pixels the top stays at 0.1.
    const float top = std::max(0.1f, 1.0f - 50.0f / height);
    // The lower edge is held at least 0.1 under the top, so a frame that starts high up cannot end
    // with a zero or negative height.
    const float y = std::min(top - 0.1f, frame.origin.y());
    return Orbel::geometry::Rectangle(frame.origin.x(), y, frame.size.width, top - y);
}

} // namespace

// One document is carried through the first four steps, so the indices and counts of each step
// build on the pastes before it. The last step starts again with a single photo.
void KinemoraTest::testPhotoTrackCutCopyPaste()
{
    multiMotion(3);
    DocumentWindow* window = documentWindow();
    const QPointF row(10, 10);

    // clang-format off
    doMousePressInTimelineAtMotionPathIndex(1, row);
    // The click on the photo's row comes before the one on a key frame, because the key frame
    // index counts within the photo that the sequence shows.
    doMousePressInSequenceAtKeyFrameIndex(0);
    window->copy();
    doMousePressInTimelineAtMotionPathIndex(1, row);
    doMousePressInSequenceAtKeyFrameIndex(1);
    window->paste();
    // A photo starts with two key frames. The pasted one lands after the selected second one, at
    // index 2, and becomes the selection.
    KINEMORA_VERIFY(MODEL_MOTIONPATH(1)->keyFrames().size() == 3);
    KINEMORA_VERIFY(selection()->singleSelectedKeyFrame() == MODEL_MOTIONPATH(1)->keyFrames()[2]);

    doMousePressInTimelineAtMotionPathIndex(1, row);
    doMousePressInSequenceAtKeyFrameIndex(1);
    window->copy();
    // The same paste into another photo: the key frame joins photo 2, and the clip count shows
    // that no new photo was made for it.
    doMousePressInTimelineAtMotionPathIndex(2, row);
    doMousePressInSequenceAtKeyFrameIndex(1);
    window->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(2)->keyFrames().size() == 3);

    doMousePressInTimelineAtMotionPathIndex(1, row);
    // Photo 1 now has three key frames and so two paths. Its second path, index 1 within the
    // photo, is segment 2 of the track.
    doMousePressInSequenceAtPathIndex(1, QPointF(0, 0), 1, 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(clipboardSegment(*this, 2)));
    window->copy();
    // The group around the paste makes it one step for undoNestedGroup below, with the change of
    // selection included.
    documentModel()->beginUndoGroup();
    window->paste();
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(MODEL_MOTIONPATH(1)->keyFrames().size() == 3);
    // A copied path, unlike a copied key frame, pastes as a photo of its own. Photo 1 keeps its
    // three key frames, and the new photo at index 2 has the path's two ends, which make it
    // segment 3.
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(2)->keyFrames().size() == 2);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(clipboardSegment(*this, 3)));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    // Undo has to bring back the selection from before the paste as well, here the path that was
    // copied.
    KINEMORA_VERIFY(selection()->selectionContainsSegment(clipboardSegment(*this, 2)));

    doMousePressInTimelineAtMotionPathIndex(0, 0u, QPointF(0, 0), 1, 0);
    // Ctrl adds the second photo's path to the one already selected, so the copy holds paths of
    // two photos.
    doMousePressInTimelineAtMotionPathIndex(1, 0u, QPointF(0, 0), 1, Qt::ControlModifier);
    window->copy();
    window->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 6);

    Preferences* preferences = Preferences::instance();
    // The preferences are one shared object that outlives the document, so the value is kept here
    // and put back at the end for the tests that follow.
    const float keptTransition = preferences->transitionDuration();
    preferences->setTransitionDuration(1.1f);
    setImage(makeImage(2048, 1536));
    // A motion of 5 s with no holds at either end gives the photo a known length, well above the
    // 1.1 s of the transition that the paste has to add.
    MODEL_MOTIONPATH(0)->firstKeyFrame()->setMotionDuration(MF::MediaTime(5));
    MODEL_MOTIONPATH(0)->firstKeyFrame()->setHoldDuration(MF::MEDIA_TIME_ZERO);
    MODEL_MOTIONPATH(0)->lastKeyFrame()->setHoldDuration(MF::MEDIA_TIME_ZERO);
    doMousePressInSequenceAtPathIndex(0, QPointF(0, 0), 1, 0);
    window->copy();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 1);
    window->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 2);
    // The single photo had no transition to copy, so the new one between it and its copy takes its
    // length from the preference.
    KINEMORA_VERIFY(std::fabs(double(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))->duration().seconds()) - 1.1) < SMALL_AMOUNT);
    // clang-format on
    preferences->setTransitionDuration(keptTransition);
}

// Pasting a photo while a key frame in the middle of another is selected must not split that
// photo: the copy goes after it as a whole.
void KinemoraTest::testPasteAfterMidKeyframe()
{
    multiMotion(3);
    DocumentWindow* window = documentWindow();
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    window->insertKeyFrame(keyFrameAtIndex(documentModel(), 0), INSERT_AFTER);
    // The inserted key frame is at index 1, between the photo's two ends. Clearing the endpoint
    // flag makes it a point that the motion passes through.
    keyFrameAtIndex(documentModel(), 1)->setIsMotionEndpoint(false);
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    window->copy();
    // Selected after the copy, as the copy has to take photo 2 and the paste has to start from
    // this key frame.
    selection()->setSingleSelectedKeyFrame(keyFrameAtIndex(documentModel(), 1));
    // The identities are read before the paste, because the indices shift with it: photos 1 and 2
    // are expected at 2 and 3 afterwards, which leaves index 1 for the copy.
    const auto u0 = MODEL_MOTIONPATH(0)->uuid();
    const auto u1 = MODEL_MOTIONPATH(1)->uuid();
    const auto u2 = MODEL_MOTIONPATH(2)->uuid();

    // clang-format off
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    window->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->uuid() == u0);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(2)->uuid() == u1);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(3)->uuid() == u2);
    // clang-format on
}

void KinemoraTest::testCopyAndPasteToEmptyDocument()
{
    multiMotion(3);
    // The run covers the whole track, so after the cut the paste has no photo left to be placed
    // after.
    selectClipboardRun(*this, 0, 2);
    // clang-format off
    documentWindow()->cut();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 0);
    documentWindow()->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    // clang-format on
}

void KinemoraTest::testCopyAndPasteAspectRatio()
{
    // Reads the movie's size at each call. A movie of 640 by 480 gives 640 / 430, about 1.49,
    // which is the shape of the frame that reducedClipboardFrame makes.
    const auto expectedRatio = [this] {
        const auto size = documentModel()->movieSize();
        return float(double(size.width) / double(size.height - 50));
    };
    // The comparison is written as a negated "less than" so that a ratio that is not a number
    // fails too.
    const auto allHaveRatio = [this](float ratio, unsigned int count) {
        for (unsigned int index = 0; index < count; ++index)
            if (!(std::fabs(MODEL_MOTIONPATH(index)->aspectRatio() - ratio) < SMALL_AMOUNT))
                return false;
        return true;
    };
    DocumentWindow* window = documentWindow();

    // clang-format off
    multiMotion(3);
    const auto track = documentModel()->firstPhotoTrack();
    // First way to shrink the frame: through the document, for the whole track. The three photos
    // must take the new shape, and so must the pasted fourth.
    documentModel()->setFrameForTrack(track, reducedClipboardFrame(documentModel()->frameForTrack(track), documentModel()->movieSize().height));
    KINEMORA_VERIFY(allHaveRatio(expectedRatio(), 3));
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    window->copy();
    window->paste();
    KINEMORA_VERIFY(allHaveRatio(expectedRatio(), 4));

    multiMotion(3);
    const auto layoutTrack = documentModel()->firstPhotoTrack();
    // Second way: through the group of the track's first layout. The layout holds its group
    // weakly, so it is locked and checked before use.
    const auto group = layoutTrack->layoutAtIndex(0)->group.lock();
    KINEMORA_VERIFY(group != nullptr);
    group->setFrame(reducedClipboardFrame(documentModel()->frameForTrack(layoutTrack), documentModel()->movieSize().height));
    KINEMORA_VERIFY(allHaveRatio(expectedRatio(), 3));
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    window->copy();
    window->paste();
    KINEMORA_VERIFY(allHaveRatio(expectedRatio(), 4));

    multiMotion(3);
    KINEMORA_VERIFY(std::fabs(clipboardFrameRatio(MODEL_MOTIONPATH(1)) - 4.0 / 3.0) < SMALL_AMOUNT);
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    window->copy();
    // The shape changes between copy and paste. The clipboard holds a photo framed for 4:3, and
    // the paste must fit it to 16:9 just as the document refits the photo that stayed.
    documentModel()->setAspectRatio(1.7777778f);
    window->paste();
    KINEMORA_VERIFY(std::fabs(clipboardFrameRatio(MODEL_MOTIONPATH(1)) - 16.0 / 9.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(clipboardFrameRatio(MODEL_MOTIONPATH(2)) - 16.0 / 9.0) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testTransitionCutAndPaste()
{
    flipAndWipeClipboardDocument(*this);
    selectClipboardRun(*this, 0, 2);
    // clang-format off
    documentWindow()->cut();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 0);
    documentWindow()->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    // Both transitions lie between cut photos and must come back with their own lengths and
    // effects, not with the preferred ones.
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 0, 2.5f, ClipboardFlip));
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 1, 3.5f, ClipboardWipe));
    // clang-format on
}

void KinemoraTest::testTransitionCopyAndPaste()
{
    flipAndWipeClipboardDocument(*this);
    selectClipboardRun(*this, 0, 1);
    // clang-format off
    documentWindow()->copy();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 3);
    documentWindow()->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 5);
    // The order is now 0, 1, copy of 0, copy of 1, 2. The Wipe after photo 1 travels with it, so
    // it stands at 1, before the copies, and again at 3, before the last photo; the Flip between
    // the copies is at 2.
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 1, 3.5f, ClipboardWipe));
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 2, 2.5f, ClipboardFlip));
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 3, 3.5f, ClipboardWipe));
    // clang-format on
}

void KinemoraTest::testTransitionCopyAndPasteBlank()
{
    multiMotion(3);
    Preferences::instance()->setTransitionDuration(1);
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    // The blank goes in before the last photo and takes index 2, so transition 1 leads into it and
    // transition 2 leads out of it.
    insertBlankImageRelativeToMotionPath(photoTrack(),
                                         std::dynamic_pointer_cast<MF::NewMotionPath>(photoTrack()->lastSequenceClip()),
                                         INSERT_BEFORE, motionModel()->aspectRatio());
    setClipboardTransition(*this, 1, 0.8f, ClipboardFlip);
    setClipboardTransition(*this, 2, 1.2f, ClipboardWipe);
    // clang-format off
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 4);
    selectClipboardRun(*this, 1, 3);
    documentWindow()->copy();
    documentWindow()->paste();
    KINEMORA_VERIFY(PHOTOTRACK_CLIPCOUNT == 7);
    // Photo 3 was last and had no transition after it. The one that joins it to the first copy is
    // therefore new: a dissolve of the preferred 1 s. Those at 4 and 5 are copies of 1 and 2.
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 3, 1.0f, ClipboardDissolve));
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 4, 0.8f, ClipboardFlip));
    KINEMORA_VERIFY(clipboardTransitionIs(*this, 5, 1.2f, ClipboardWipe));
    // clang-format on
}

void KinemoraTest::testKeyFrameCopyAndPaste()
{
    multiMotion(3);
    for (unsigned int index = 0; index < 3; ++index) {
        MODEL_MOTIONPATH(index)->firstKeyFrame()->setHoldDuration(MF::MEDIA_TIME_ZERO);
        MODEL_MOTIONPATH(index)->lastKeyFrame()->setHoldDuration(MF::MEDIA_TIME_ZERO);
    }
    // The Shift-click extends the selection from key frame 0 to key frame 1, so both are copied.
    doMousePressInSequenceAtKeyFrameIndex(0, 0, QPointF(0, 0));
    doMousePressInSequenceAtKeyFrameIndex(1, Qt::ShiftModifier, QPointF(0, 0));
    documentWindow()->copy();
    documentWindow()->paste();
    // Three photos of one path each have segments 0 to 2. The two pasted key frames bring two
    // more, so a click on the last photo has to reach segment 4.
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    // clang-format off
    KINEMORA_VERIFY(selection()->selectionContainsSegment(clipboardSegment(*this, 4)));
    // clang-format on
}

void KinemoraTest::testPhotoTrackEditingUndo()
{
    multiMotion(3);
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    documentModel()->beginUndoGroup();
    documentWindow()->cut();
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardTransition(*this, 1)->duration().seconds() - 4.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(clipboardStartOf(*this, 2) - 12.0) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testPhotoTrackBlankImageCopyPaste()
{
    // Two cases: a blank slide that is itself cut and pasted, and a photo pasted in front of a
    // blank. The transitions beside the 4 s blank are expected to take 2 s each, although 4 s is
    // preferred.
    Preferences* preferences = Preferences::instance();
    const float keptTransition = preferences->transitionDuration();
    preferences->setTransitionDuration(1);
    multiMotion(3);
    preferences->setTransitionDuration(4);
    preferences->setBlankImageDuration(4);
    const auto insertLeadingBlank = [this] {
        insertBlankImageRelativeToMotionPath(
            photoTrack(), std::dynamic_pointer_cast<MF::NewMotionPath>(photoTrack()->firstSequenceClip()),
            INSERT_BEFORE, motionModel()->aspectRatio());
    };
    insertLeadingBlank();
    // The run is the leading blank and the first photo. After the cut the two other photos remain,
    // and the paste goes after the second of them.
    selectClipboardRun(*this, 0, 1);
    documentWindow()->cut();
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    documentWindow()->paste();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardStartOf(*this, 2) - 14.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(clipboardStartOf(*this, 3) - 16.0) < SMALL_AMOUNT);
    // clang-format on

    multiMotion(3);
    insertLeadingBlank();
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    documentWindow()->cut();
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    // The data is taken from the clipboard and pasted through the selection because the position
    // has to be given: the photo is to land before the selected blank.
    const Orbel::Foundation::Data data = timelineDataOf(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    documentModel()->beginUndoGroup();
    selection()->pasteDataWithPosition(INSERT_BEFORE, data);
    documentModel()->endUndoGroup();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardStartOf(*this, 1) - 8.0) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(clipboardStartOf(*this, 2) - 10.0) < SMALL_AMOUNT);
    // clang-format on
    preferences->setTransitionDuration(keptTransition);
}

void KinemoraTest::testTitleAndAudioCopyAndPaste()
{
    multiMotion(3);
    Orbel::Graphics::AttributedStringAttributes attributes;
    // The font and the color are each set together with their flag, so that the comparison of the
    // titles covers more than the plain text.
    attributes.font = Orbel::Graphics::Font::boldSystemFontOfSize(24);
    attributes.hasFont = true;
    attributes.color = Orbel::Graphics::Color(1, 0.93f, 0.81f, 0.9f);
    attributes.hasColor = true;
    const auto title = addClipboardTitle(*this, attributes, 0.5f);
    // The title runs from 0.5 s to 4 s, so a click at 2 s hits it.
    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    documentWindow()->copy();
    // clang-format off
    KINEMORA_VERIFY(objectTrack()->clipCount() == 1);
    // The original is moved after the copy. The paste must use the start held on the clipboard,
    // 0.5 s, and not the place where the original is now.
    title->setObjectClipStartTime(MF::MediaTime(5));
    documentWindow()->paste();
    KINEMORA_VERIFY(objectTrack()->clipCount() == 2);
    // The pasted title is the second in the track's list, although it starts before the original.
    const auto pasted = std::dynamic_pointer_cast<MF::NewTitleClip>(*std::next(objectTrack()->clips().begin()));
    KINEMORA_VERIFY(pasted != nullptr);
    KINEMORA_VERIFY(std::fabs(clipboardTitleStart(*this, pasted) - 0.5) < SMALL_AMOUNT);
    KINEMORA_VERIFY(EqualSizesAlmost(pasted->title().size(), title->title().size(), SMALL_AMOUNT));
    KINEMORA_VERIFY(pasted->title() == title->title());
    KINEMORA_VERIFY(std::fabs(pasted->aspectRatio() - title->aspectRatio()) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(pasted->objectClipContainer()->aspectRatio() - title->objectClipContainer()->aspectRatio()) < SMALL_AMOUNT);
    // clang-format on
}

// Each part builds a new document and a new title, then changes the photos in another way: by a
// drag, by removal and by a paste. The title has to move along with the photo under it.
void KinemoraTest::testObjectTrackSlipping()
{
    multiMotion(3);
    auto title = addClipboardTitle(*this, Orbel::Graphics::AttributedStringAttributes(), 8);
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 0.7f, 0.5f);
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardTitleStart(*this, title) - 10.0) < SMALL_AMOUNT);
    // clang-format on

    multiMotion(3);
    title = addClipboardTitle(*this, Orbel::Graphics::AttributedStringAttributes(), 17);
    const auto second = photoTrack()->sequenceClipAtIndex(1);
    // Without photo 1, photo 2 starts at 6 s and not at 12 s, so the title above it moves back by
    // the same 6 s, from 17 to 11.
    documentModel()->photoTrackForSequenceClip(second)->removeSequenceClip(second);
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardTitleStart(*this, title) - 11.0) < SMALL_AMOUNT);
    // clang-format on

    multiMotion(3);
    title = addClipboardTitle(*this, Orbel::Graphics::AttributedStringAttributes(), 17);
    Preferences* preferences = Preferences::instance();
    const float keptTransition = preferences->transitionDuration();
    // Fixes how far the paste pushes the later photos: the copy adds its 10 s less an overlap of 4
    // s, so the title goes from 17 to 23.
    preferences->setTransitionDuration(4);
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    documentWindow()->copy();
    documentWindow()->paste();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(clipboardTitleStart(*this, title) - 23.0) < SMALL_AMOUNT);
    // clang-format on
    preferences->setTransitionDuration(keptTransition);
}

void KinemoraTest::testCopyAndPasteTitleTrack()
{
    startWithOnePhotoAndThreeSecondTitles(*this);
    documentWindow()->setPlayTime(0);
    documentWindow()->addTitle();
    // clang-format off
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 1);
    // The track itself is selected and not the title on it, so the cut removes the whole track.
    // Cutting just a title leaves its track in place, empty.
    selection()->setSingleSelectedTrack(documentModel()->allObjectTracks()[0]);
    documentWindow()->cut();
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 0);
    documentWindow()->paste();
    KINEMORA_VERIFY(documentModel()->allObjectTracks().size() == 1);
    // clang-format on
}
