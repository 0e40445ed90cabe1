// The checks of the key-frame strip: paths selected by clicks between cells (plain, Control, double click,
// a photo of one key frame), transitions selected in the timeline, key-frame ranges selected through the
// strip, the photo editor and the timeline, and insert after or play on documents where they have little
// to do.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionRange.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/URL.h"

#include <QImage>
#include <QtTest>

#include <algorithm>

namespace {

// Checks what clicks in the strip, the photo editor and the timeline do to the one selection they
// share, and what the window's commands then make of it. Every test sets its own photo before its
// first click, and later steps build on the selection left by earlier ones, so steps can't be
// reordered freely. Strip indexes count within the photo the strip shows, while the selected
// key-frame range counts through all photos: key frame 0 of a second photo is number 2 when the
// first photo has two.
const unsigned int StripShift = Qt::ShiftModifier;
const unsigned int StripControl = Qt::ControlModifier;

// The second number is a length, not an end: 2, 2 stands for key frames 2 and 3.
bool isKeyFrameRange(const SelectionRange& range, std::uint32_t start, std::uint32_t length)
{
    return range.location == start && range.length == length;
}

// The test audio of the suite's data folder, copied there when the run began.
const char StripTestAudioName[] = "TestTone.mp3";

// The cast gives null for an object clip of another kind, so only titles are counted.
std::size_t selectedTitleCount(const Selection& selection)
{
    const auto clips = selection.selectedObjectClips();
    return std::size_t(std::count_if(clips.begin(), clips.end(), [](const auto& clip) {
        return std::dynamic_pointer_cast<Orbel::MotionFramework::NewTitleClip>(clip) != nullptr;
    }));
}

// Callers name a place in the photo's own coordinates, and the fixture converts it to a point of
// the view before the click.
void clickInPhotoEditorAt(const KinemoraTest& test, const QPointF& photoPoint)
{
    test.doMousePressInImageWideViewAt(test.viewPointOfPhotoPoint(photoPoint), 1, 0);
}

} // namespace

void KinemoraTest::testSequencePathSelection()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    // The first photo grows from two key frames to four, which gives it the three paths, 0 to 2,
    // that the checks below tell apart.
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    const QPointF offset(-2, 1);

    // clang-format off
    doMousePressInSequenceAtPathIndex(2, offset, 1, 0);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // Control adds path 0 to the selection and leaves path 1 between them out, so the two selected
    // paths are not neighbours.
    doMousePressInSequenceAtPathIndex(0, offset, 1, StripControl);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // A plain click on a path that is already selected drops the others.
    doMousePressInSequenceAtPathIndex(2, offset, 1, 0);
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(!selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    // A double click on one path selects all three paths of the photo.
    doMousePressInSequenceAtPathIndex(2, offset, 2, 0);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(1)));
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(2)));

    setImage(image);
    // A photo set anew has two key frames, so removing the second leaves one.
    photoTrack()->removeKeyFrameForMotionPath(MODEL_MOTIONPATH(0)->keyFrameAtIndex(1), MODEL_MOTIONPATH(0));
    // This puts the selection on the key frame first, so that the click in the strip below has to
    // move it to the path. A photo of one key frame still has a path 0 to select.
    clickInPhotoEditorAt(*this, QPointF(200, 200));
    KINEMORA_VERIFY(selection()->selectionContainsKeyFrame(MODEL_KEYFRAME(0)));
    doMousePressInSequenceAtPathIndex(0, QPointF(3, 2), 1, 0);
    KINEMORA_VERIFY(selection()->selectionContainsSegment(MODEL_PATH(0)));
    // clang-format on
}

void KinemoraTest::testSequenceTransitionSelection()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    // Four photos in all: the transitions checked are those of photos 0 to 2, each of which has a
    // photo after it.
    for (int more = 0; more < 3; ++more)
        addImage(documentModel(), makeImage(2048, 1536));

    // clang-format off
    doMousePressInTimelineAtMotionPathIndex(0, 0.95f, 0.0f, 0);
    KINEMORA_VERIFY(selection()->selectedTransitions().size() == 1);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));

    // Shift extends the selection from photo 0's transition to photo 2's and takes in the one
    // between them.
    doMousePressInTimelineAtMotionPathIndex(2, 0.95f, 0.0f, StripShift);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));

    // Control on a transition that is already selected takes just that one out, which leaves a gap
    // between 0 and 2.
    doMousePressInTimelineAtMotionPathIndex(1, 0.95f, 1.0f, StripControl);
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(0))));
    KINEMORA_VERIFY(!selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(1))));
    KINEMORA_VERIFY(selection()->selectionContainsTransition(PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(2))));
    // clang-format on
}

void KinemoraTest::testSequenceSelection()
{
    const QImage first = makeImage(2048, 1536);
    const QImage second = makeImage(2048, 1536);
    setImage(first);

    // clang-format off
    doMousePressInSequenceAtKeyFrameIndex(0);
    // The click in the photo editor must leave the strip's choice, key frame 0, as it is.
    clickInPhotoEditorAt(*this, QPointF(600, 700));
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 0, 1));

    addImage(documentModel(), second);
    // The strip follows the photo clicked in the timeline, so its index 0 now means the second
    // photo's first key frame, number 2 in the range.
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    doMousePressInSequenceAtKeyFrameIndex(0);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 2, 1));

    // A drag of 50 photo pixels to the right in the editor must not change which key frame is
    // selected.
    doMouseDragFrom(viewPointOfPhotoPoint(QPointF(300, 400)), viewPointOfPhotoPoint(QPointF(350, 400)));
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 2, 1));

    doMousePressInSequenceAtKeyFrameIndex(1);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 3, 1));

    // The strip has just selected number 3. A click in the editor at this point moves the
    // selection back to number 2, which shows that the editor picks key frames too.
    clickInPhotoEditorAt(*this, QPointF(1228, 100));
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 2, 1));

    // Control joins the strip's second key frame to the one picked in the editor: start 2, length
    // 2.
    doMousePressInSequenceAtKeyFrameIndex(1, StripControl);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 2, 2));
    // clang-format on
}

void KinemoraTest::testSequenceAddRemove()
{
    setImage(makeImage(2048, 1536));

    // clang-format off
    doMousePressInSequenceAtKeyFrameIndex(1, StripControl);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 0, 2));

    // The new key frame goes after the pressed cell, at index 2, and becomes the whole selection.
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 3);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 2, 1));

    doMousePressInSequenceAtKeyFrameIndex(0, StripShift);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 0, 3));

    // All three key frames are selected, but the remove button takes away only the one whose cell
    // is pressed. The selection then shrinks to key frame 0.
    doMousePressInSequenceRemoveAtKeyFrameIndex(1);
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 2);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 0, 1));

    // Both remaining key frames must be selected before Backspace, because the last check expects
    // the photo itself to go and not just one key frame.
    doMousePressInSequenceAtKeyFrameIndex(1, StripShift);
    KINEMORA_VERIFY(isKeyFrameRange(selection()->selectedKeyFrameRange(), 0, 2));

    documentWindow()->activateWindow();
    // The window takes keys once the display has made it active.
    KINEMORA_VERIFY(waitFor([this] { return documentWindow()->isActiveWindow(); }));
    // A Qt widget gets the keyboard focus only while its window is active, hence the wait above
    // before this call.
    keyFrameView()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(keyFrameView(), Qt::Key_Backspace);
    KINEMORA_VERIFY(photoTrack()->sequenceClipCount() == 0);
    // clang-format on
}

void KinemoraTest::testSequenceSelectionAndViewSwitching()
{
    using Orbel::MotionFramework::MediaTime;
    const QImage first = makeImage(2048, 1536);
    const QImage second = makeImage(2048, 1536);
    const auto url = Orbel::Foundation::URL::fromLocalFile(
        pathForTestResource(QLatin1String(StripTestAudioName)).toStdWString().c_str());
    setImage(first);
    addImage(documentModel(), second);
    const auto sound = std::make_shared<Orbel::MotionFramework::NewAudioClip>(url);
    audioTrack()->addClip(sound, Rectangle(0, 0, 0, 0), MediaTime(0.0f));
    sound->setAudioClipStartTime(MediaTime(0.0f));

    // clang-format off
    documentWindow()->multipleFrameView();
    doMousePressInSequenceAtKeyFrameIndex(1);
    KINEMORA_VERIFY(documentWindow()->selectedViewTabIdentifier() == QLatin1String("ImageSetEntry_wide"));

    // Starting from the single view, choosing the other photo in the timeline and then a key frame
    // in the strip must bring the wide tab back.
    documentWindow()->singleFrameView();
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    doMousePressInSequenceAtKeyFrameIndex(0);
    KINEMORA_VERIFY(documentWindow()->selectedViewTabIdentifier() == QLatin1String("ImageSetEntry_wide"));
    // clang-format on

    const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
        Orbel::Graphics::AttributedString(Orbel::Foundation::String(L"Title"),
                                          Orbel::Graphics::AttributedStringAttributes()),
        Orbel::geometry::Point(0.2f, 0.2f), MediaTime(3.5f), Orbel::MotionFramework::MEDIA_TIME_ZERO,
        Orbel::MotionFramework::MEDIA_TIME_ZERO);
    title->setAspectRatio(motionModel()->aspectRatio());
    objectTrack()->addClip(title, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
    // The title now starts at 0.5 s, ahead of the press at time 2 that has to find it.
    title->setObjectClipStartTime(MediaTime(0.5f));

    // clang-format off
    doMousePressInTitleTimelineAtTime(2, 1, 0, 0);
    KINEMORA_VERIFY(selectedTitleCount(*selection()) == 1);

    // The title is selected at this point, so the checks show the switch itself replacing it with
    // a single segment, the photo track's first.
    documentWindow()->multipleFrameView();
    KINEMORA_VERIFY(selectedTitleCount(*selection()) == 0);
    KINEMORA_VERIFY(selection()->selectedSegments().size() == 1);
    KINEMORA_VERIFY((*selection()->selectedSegments().begin())->isEqual(photoTrack()->segmentAtIndex(0)));

    // This is checked before the click so that the preview tab found afterwards can only be the
    // work of the press on the audio clip.
    KINEMORA_VERIFY(!documentWindow()->isPreviewSelected());
    doMousePressInAudioTimelineAtTime(2, 1, 0, 0);
    KINEMORA_VERIFY(documentWindow()->isPreviewSelected());
    // clang-format on
}

void KinemoraTest::testInsertKeyFrame()
{
    setImage(makeImage(2048, 1536));
    // The two frames differ in both position and size, so a copied frame and an averaged one can
    // be told apart below.
    MODEL_KEYFRAME(0)->setFrameRectangle(Rectangle(100, 100, 500, 500));
    MODEL_KEYFRAME(1)->setFrameRectangle(Rectangle(300, 200, 1000, 1000));
    const QPointF corner(20, 20);

    // clang-format off
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 2);
    doMousePressInSequenceAtKeyFrameIndex(0, 0, corner);
    // Nothing precedes the first key frame, so there is no pair to average: the frame now at index
    // 0 equals the old first one, and the order is A, A, B.
    documentWindow()->insertBefore();
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 3);
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_FRAME(0), Rectangle(100, 100, 500, 500), SMALL_AMOUNT));

    doMousePressInSequenceAtKeyFrameIndex(2, 0, corner);
    // The new key frame falls between A and B and takes their mean: x (100 + 300) / 2 = 200, y
    // (100 + 200) / 2 = 150, size (500 + 1000) / 2 = 750. The order becomes A, A, mean, B.
    documentWindow()->insertBefore();
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 4);
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_FRAME(0), Rectangle(100, 100, 500, 500), SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_FRAME(1), Rectangle(100, 100, 500, 500), SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_FRAME(2), Rectangle(200, 150, 750, 750), SMALL_AMOUNT));
    KINEMORA_VERIFY(EqualRectsAlmost(MODEL_FRAME(3), Rectangle(300, 200, 1000, 1000), SMALL_AMOUNT));
    // clang-format on
}

void KinemoraTest::testMoreViewSwitching()
{
    setImage(QImage());
    setImage(makeImage(2048, 1536));
    doMousePressInSequenceAtKeyFrameIndex(0);
    documentWindow()->singleFrameView();
    // Adding key frames twice in the single view must leave that view and its focused tab in
    // place.
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    doMousePressInSequenceAddAtKeyFrameIndex(1);

    // clang-format off
    KINEMORA_VERIFY(documentWindow()->isSingleViewSelected());
    KINEMORA_VERIFY(documentWindow()->selectedViewTabIdentifier() == QLatin1String("ImageSetEntry_focused"));
    // clang-format on
    documentWindow()->multipleFrameView();
    // The repaint draws the window at once, so the view of several frames is painted with the four
    // key frames before the null image replaces the photo.
    documentWindow()->repaint();
    setImage(QImage());
}

void KinemoraTest::testInsertKeyFrameWithPathSelected()
{
    setImage(makeImage(2048, 1536));
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    // There is no check after this call: the test passes if the insertion returns with this
    // timeline selection.
    documentWindow()->insertAfter();
}

void KinemoraTest::testPlay()
{
    setImage(QImage());
    // Here too, playing after a null image was set only has to return.
    documentWindow()->playPreviewPressed();
}
