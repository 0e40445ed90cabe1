// The checks of arranging slides: Group for Layout over photos picked by clicks on their knobs in the
// timeline (layouts split around the new one, transitions kept, undo and delete afterwards), and the
// reversal and zoom of key frames.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/ObjectSpecifier.h"

#include <QLineEdit>
#include <QSlider>

#include <cmath>
#include <set>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;

// The photo track of the document's first photo.
boost::shared_ptr<PhotoDocumentTrack> layoutTrackOf(const KinemoraTest& test)
{
    // A first clip that is no motion path makes this null, so each check puts QVERIFY on the track
    // before using it. The track is then looked up through the model by its clip.
    const auto first = std::dynamic_pointer_cast<MF::NewMotionPath>(test.photoTrack()->firstSequenceClip());
    return first ? test.documentModel()->photoTrackForSequenceClip(first) : nullptr;
}

// Null when the clip at the index is no motion path. The index itself is not checked here.
std::shared_ptr<MF::NewMotionPath> photoOf(const boost::shared_ptr<PhotoDocumentTrack>& track, unsigned int index)
{
    return std::dynamic_pointer_cast<MF::NewMotionPath>(track->sequenceClipAtIndex(index));
}

// The number of photos of each layout, in order.
std::vector<std::size_t> layoutSizes(const boost::shared_ptr<PhotoDocumentTrack>& track)
{
    std::vector<std::size_t> sizes;
    for (unsigned int index = 0; index < track->layoutCount(); ++index)
        sizes.push_back(track->layoutAtIndex(index)->sequenceClips().size());
    return sizes;
}

// Transitions 0 to 6 each last `seconds`.
bool transitionsLast(const boost::shared_ptr<PhotoDocumentTrack>& track, double seconds)
{
    // Eight slides have seven joints, so this fits a track filled by multiMotion(8). A joint
    // without a transition counts as a failure, just like a wrong duration.
    for (unsigned int index = 0; index < 7; ++index) {
        const auto transition = track->transitionForSequenceClip(track->sequenceClipAtIndex(index));
        if (!transition || std::fabs(transition->duration().seconds() - seconds) >= SMALL_AMOUNT)
            return false;
    }
    return true;
}

// A click on the knob of photo a's first key frame, then a Shift-click on photo b's.
void selectPhotos(const KinemoraTest& test, unsigned int a, unsigned int b)
{
    // This overload counts paths, not key frames: path 0 is clicked at the knob of its start key
    // frame. The Shift-click also takes in the photos between the two, so a = 2 and b = 4 pick
    // three photos.
    test.doMousePressInTimelineAtMotionPathIndex(a, 0, QPointF(0, 0), 1, 0);
    test.doMousePressInTimelineAtMotionPathIndex(b, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
}

using Sizes = std::vector<std::size_t>;

} // namespace

// Groups different ranges on one document, each step starting from the layouts the previous one
// left. Grouping photos 4 and 5 while the layouts are {2, 6} cuts the six-photo layout into photos
// 2-3, 4-5 and 6-7, hence {2, 2, 2, 2}. The steps that are undone must lead back to {2, 6}, or the
// sizes expected by later steps no longer hold. The transitions have to keep their 4 s whichever
// way the layouts are cut.
void KinemoraTest::testLayoutGrouping()
{
    multiMotion(8);
    const auto track = layoutTrackOf(*this);
    QVERIFY(track);
    const auto model = documentModel();
    const struct {
        unsigned int from, to;
        bool undone;
        Sizes grouped;
        Sizes afterUndo;
    } steps[] = {
        {0, 1, false, {2, 6}, {}},    {2, 4, true, {2, 3, 3}, {2, 6}}, {4, 5, true, {2, 2, 2, 2}, {2, 6}},
        {6, 7, false, {2, 4, 2}, {}}, {0, 7, false, {}, {}},
    };
    for (const auto& step : steps) {
        selectPhotos(*this, step.from, step.to);
        // Opened after the clicks and closed before the undo, so that the undo takes back the
        // grouping as one unit.
        if (step.undone)
            model->beginUndoGroup();
        documentWindow()->groupPhotos();
        // clang-format off
        KINEMORA_VERIFY(transitionsLast(track, 4.0));
        // An empty list means that the sizes are not compared in this step; the transitions still
        // are.
        if (!step.grouped.empty())
            KINEMORA_VERIFY(layoutSizes(track) == step.grouped);
        if (step.undone) {
            model->endUndoGroup();
            model->undoNestedGroup();
            KINEMORA_VERIFY(layoutSizes(track) == step.afterUndo);
        }
        // clang-format on
    }
}

// Undoes a grouping from the middle of the track, then works on a photo that had been moved into
// the new layout and back. Photo 4 was the last of the three grouped.
void KinemoraTest::testLayoutGroupingUndo()
{
    multiMotion(8);
    const auto track = layoutTrackOf(*this);
    QVERIFY(track);
    const auto model = documentModel();
    selectPhotos(*this, 2, 4);
    model->beginUndoGroup();
    documentWindow()->groupPhotos();
    // clang-format off
    KINEMORA_VERIFY(transitionsLast(track, 4.0));
    KINEMORA_VERIFY(layoutSizes(track) == Sizes({2, 3, 3}));
    model->endUndoGroup();
    model->undoNestedGroup();
    // Fetched after the undo, so the checks look at the photo the track holds now. Its first key
    // frame must lead back to this same object, and the photo must still have an object specifier.
    const auto photo4 = photoOf(track, 4);
    KINEMORA_VERIFY(photo4 && MF::motionPathOf(photo4->keyFrames().front()) == photo4);
    KINEMORA_VERIFY(photo4->objectSpecifier() != nullptr);
    // clang-format on
    doMousePressInTimelineAtMotionPathIndex(4, 0, QPointF(0, 0), 1, 0);
    // The clicks go through the timeline and the strip to the remove button of the first cell,
    // exercising the restored photo through the views.
    doMousePressInSequenceAtKeyFrameIndex(0, Qt::ShiftModifier, QPointF(50, 32));
    doMousePressInSequenceRemoveAtKeyFrameIndex(0);
}

// Gives each transition its own duration, 4.00 to 4.06 s, so that a duration tells which
// transition is found at an index after the delete.
void KinemoraTest::testLayoutDelete()
{
    multiMotion(8);
    const auto track = layoutTrackOf(*this);
    QVERIFY(track);
    for (unsigned int index = 0; index < 7; ++index)
        track->setTransitionDurationForSequenceClip(motionPathAtIndex(photoTrack(), index),
                                                    static_cast<float>(4 + 0.01 * index));
    selectPhotos(*this, 0, 3);
    documentWindow()->groupPhotos();
    doMousePressInTimelineAtMotionPathIndex(3, 0, QPointF(0, 0), 1, 0);
    documentWindow()->clear();
    for (unsigned int index = 0; index < 6; ++index) {
        const auto transition = track->transitionForSequenceClip(track->sequenceClipAtIndex(index));
        // Deleting photo 3 takes the 4.03 s transition with it and moves the later ones down by
        // one. Index 2 still expects 4.02, while index 3 expects 4.04 and index 5 expects 4.06.
        const double expected = 4 + 0.01 * (index < 3 ? index : index + 1);
        // clang-format off
        KINEMORA_VERIFY(transition && std::fabs(transition->duration().seconds() - expected) < VERY_SMALL_AMOUNT);
        // clang-format on
    }
}

void KinemoraTest::testLayoutGroupingAndTransitions()
{
    multiMotion(8);
    const auto track = layoutTrackOf(*this);
    QVERIFY(track);
    selectPhotos(*this, 4, 7);
    documentWindow()->groupPhotos();
    selectPhotos(*this, 2, 3);
    documentWindow()->groupPhotos();
    const auto transitions = track->transitions();
    // A set drops duplicates, so the sizes match only if no transition is listed twice after the
    // two groupings.
    const std::set<std::shared_ptr<MF::Transition>> distinct(transitions.begin(), transitions.end());
    // clang-format off
    KINEMORA_VERIFY(distinct.size() == transitions.size());
    // clang-format on
}

// Undoes and redoes a grouping twice, starting while the layout it made is the selected one.
void KinemoraTest::testLayoutGroupingAndSelections()
{
    multiMotion(8);
    const auto track = layoutTrackOf(*this);
    QVERIFY(track);
    const auto model = documentModel();
    selectPhotos(*this, 0, 3);
    model->beginUndoGroup();
    documentWindow()->groupPhotos();
    model->endUndoGroup();
    // Layout 0 is fetched after the grouping, so the selection refers to the new layout when the
    // undo takes the grouping back.
    selection()->setSingleSelectedPhotoLayout(track->layoutAtIndex(0));
    model->undoNestedGroup();
    model->redo();
    model->undoNestedGroup();
    model->redo();
}

void KinemoraTest::testReverseKeyFrames()
{
    setImage(makeImage(2048, 1536));
    // setImage leaves two key frames; both insertions go after key frame 0 and bring the count to
    // four.
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    QVERIFY(keyFrameCount(documentModel()) == 4);
    // All four are 4:3 but differ in origin and size, so a swapped or unmoved frame shows up in
    // the comparison.
    const Rectangle frames[] = {Rectangle(0, 0, 320, 240), Rectangle(100, 100, 324, 243), Rectangle(200, 200, 328, 246),
                                Rectangle(300, 300, 332, 249)};
    for (unsigned int index = 0; index < 4; ++index) {
        MODEL_KEYFRAME(index)->setFrameRectangle(frames[index]);
        MODEL_KEYFRAME(index)->setTotalRotation(10.0f * index);
    }
    const auto motionPath = std::dynamic_pointer_cast<MF::NewMotionPath>(photoTrack()->firstSequenceClip());
    QVERIFY(motionPath);
    const auto track = documentModel()->photoTrackForSequenceClip(motionPath);
    // Without the two inner endpoints the slide is one motion through four key frames. The pattern
    // of endpoints reads the same in both directions, so the reversal has to leave it at the outer
    // key frames.
    track->setIsMotionEndpointForMotionPath(motionPath, MODEL_KEYFRAME(1), false);
    track->setIsMotionEndpointForMotionPath(motionPath, MODEL_KEYFRAME(2), false);
    // clang-format off
    KINEMORA_VERIFY(MODEL_KEYFRAME(0)->isMotionEndpoint());
    KINEMORA_VERIFY(!MODEL_KEYFRAME(1)->isMotionEndpoint());
    KINEMORA_VERIFY(!MODEL_KEYFRAME(2)->isMotionEndpoint());
    KINEMORA_VERIFY(MODEL_KEYFRAME(3)->isMotionEndpoint());
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    KINEMORA_VERIFY(MOTIONPATH_TOTALDURATION(motionPath) == 6.0);
    documentWindow()->reverseKeyFrames();
    KINEMORA_VERIFY(MODEL_KEYFRAME(0)->isMotionEndpoint());
    KINEMORA_VERIFY(!MODEL_KEYFRAME(1)->isMotionEndpoint());
    KINEMORA_VERIFY(!MODEL_KEYFRAME(2)->isMotionEndpoint());
    KINEMORA_VERIFY(MODEL_KEYFRAME(3)->isMotionEndpoint());
    // Frame 0 must now be (300, 300, 332, 249) and frame 3 must be (0, 0, 320, 240).
    for (unsigned int index = 0; index < 4; ++index)
        KINEMORA_VERIFY(EqualRectsAlmost(motionPath->keyFrames()[index]->frameRectangle(), frames[3 - index],
                                         SMALL_AMOUNT));
    KINEMORA_VERIFY(MOTIONPATH_TOTALDURATION(motionPath) == 6.0);
    // clang-format on
}

// Gives the slide its own ratio of 1:4 in a 4:3 document and changes the frame size by command,
// typed width and slider. Both frames must stay at 1:4 after each change.
void KinemoraTest::testZoomKeyFrames()
{
    setImage(makeImage(2048, 1536));
    documentModel()->setAspectRatio(4.0f / 3.0f);
    const auto motionPath = motionPathAtIndex(photoTrack(), 0);
    QVERIFY(motionPath);
    motionPath->setAspectRatioBehavior(2);
    motionPath->setAspectRatio(0.25f);
    const auto quarter = [](const Rectangle& frame) {
        return std::fabs(double(frame.size.width) / double(frame.size.height) - 0.25) < SMALL_AMOUNT;
    };
    const auto model = documentModel();
    // Both frames already have the ratio: 64 / 256 and 128 / 512 are 0.25.
    setStartRect(model, Rectangle(512, 384, 64, 256));
    setEndRect(model, Rectangle(64, 64, 128, 512));
    // clang-format off
    KINEMORA_VERIFY(quarter(MODEL_START_RECT) && quarter(MODEL_END_RECT));
    // The centre of the start frame: 512 + 64 / 2 = 544 and 384 + 256 / 2 = 512. The end frame
    // reaches only to x = 192, so the click cannot land inside it.
    doMousePressInImageWideViewAt(viewPointOfPhotoPoint(QPointF(544, 512)));
    KINEMORA_VERIFY(isKeyFrameSelected(0));
    documentWindow()->zoomKeyFrame();
    KINEMORA_VERIFY(quarter(MODEL_START_RECT) && quarter(MODEL_END_RECT));
    documentWindow()->unzoomKeyFrame();
    KINEMORA_VERIFY(quarter(MODEL_START_RECT) && quarter(MODEL_END_RECT));
    ImageKeyFrameInspector* inspector = keyFrameInspector();
    KINEMORA_VERIFY(inspector && inspector->widthField() && inspector->zoomSlider());
    // Only the width is typed. At 1:4 a width of 400 goes with a height of 1600, more than the
    // photo's 1536, so the check asks for the ratio and not for a particular size.
    typeString(inspector->widthField(), QStringLiteral("400"));
    KINEMORA_VERIFY(quarter(MODEL_START_RECT) && quarter(MODEL_END_RECT));
    QSlider* slider = inspector->zoomSlider();
    slider->setValue(static_cast<int>(slider->value() * 0.9));
    // The value is read back from the slider because QSlider keeps it within its range, which may
    // differ from the computed number.
    inspector->updateSelectionWithFrameZoomValue(slider->value());
    KINEMORA_VERIFY(quarter(MODEL_START_RECT) && quarter(MODEL_END_RECT));
    // clang-format on
}
