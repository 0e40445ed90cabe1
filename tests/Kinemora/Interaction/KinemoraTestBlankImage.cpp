// The blank slide: inserted before, after or at the end, overlapping its neighbours through transitions that
// shrink to fit it, retimed only by a drag of its row's right edge (never below 0.1 s), holding one key
// frame to which the key-frame strip adds none and no path to click, an insertion undone with its undo
// group, and a typed duration of 0 shown as 0.1.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/BlankKeyFrameInspector.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QImage>
#include <QLineEdit>

#include <cmath>

namespace {

using BlankCheckPath = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

bool aboutSeconds(float seconds, float expected)
{
    return std::fabs(seconds - expected) < SMALL_AMOUNT;
}

bool showsBlank(const BlankCheckPath& path)
{
    return std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(path->imageSource()) != nullptr;
}

// Hold 1 s and travel 5 s from the first key frame, hold 1 s at the last: 7 s.
void giveStandardTiming(const BlankCheckPath& path)
{
    path->firstKeyFrame()->setHoldDuration(Orbel::MotionFramework::MediaTime(1.0f));
    path->firstKeyFrame()->setMotionDuration(Orbel::MotionFramework::MediaTime(5.0f));
    path->lastKeyFrame()->setHoldDuration(Orbel::MotionFramework::MediaTime(1.0f));
}

} // namespace

void KinemoraTest::testBlankImage()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    const auto clip = [this](unsigned int index) { return MODEL_MOTIONPATH(index); };
    const auto startOf = [this](const BlankCheckPath& path) { return MOTIONPATH_STARTTIME(path); };
    const auto insertBlank = [this](const BlankCheckPath& relativeTo, int position) {
        insertBlankImageRelativeToMotionPath(photoTrack(), relativeTo, position, motionModel()->aspectRatio());
    };

    // A photo between two blank slides.
    setImage(a);
    Preferences* preferences = Preferences::instance();
    preferences->setHoldDuration(1);
    preferences->setTransitionDuration(1);
    preferences->setBlankImageDuration(1);
    const BlankCheckPath photo =
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photoTrack()->firstSequenceClip());
    giveStandardTiming(photo);
    insertBlank(photo, 1);
    insertBlank(nullptr, 1);

    // clang-format off
    KINEMORA_VERIFY(showsBlank(motionPathAtIndex(documentModel(), 0)));
    KINEMORA_VERIFY(!showsBlank(motionPathAtIndex(documentModel(), 1)));
    KINEMORA_VERIFY(showsBlank(motionPathAtIndex(documentModel(), 2)));
    KINEMORA_VERIFY(aboutSeconds(startOf(photo), 0.0f));
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 0.51f, 0.5f);
    KINEMORA_VERIFY(!aboutSeconds(startOf(photo), 0.5f));
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 0.0f, 0.5f);
    KINEMORA_VERIFY(aboutSeconds(startOf(photo), 0.0f));
    doMouseDragInTimelineAtMotionPathIndex(2, 0.5f, 1.5f, 0.5f);
    doMouseDragInTimelineAtMotionPathIndex(2, 0.5f, -0.25f, 0.5f);
    doMouseDragInTimelineAtMotionPathIndex(2, 0.5f, 0.0f, 0.5f);
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(2)), 6.0f));
    doMouseDragInTimelineAtMotionPathIndex(0, 1.0f, 1.1f, 0.25f);
    KINEMORA_VERIFY(aboutSeconds(startOf(photo), 0.1f));
    doMouseDragInTimelineAtMotionPathIndex(0, 1.0f, 0.90909094f, 0.25f);
    KINEMORA_VERIFY(aboutSeconds(startOf(photo), 0.0f));
    doMouseDragInTimelineAtMotionPathIndex(2, 1.0f, 1.1f, 0.25f);
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(2)), 6.0f));
    doMouseDragInTimelineAtMotionPathIndex(2, 1.0f, 0.90909094f, 0.25f);
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(2)), 6.0f));
    doMouseDragInTimelineAtMotionPathIndex(2, 1.0f, 0.0f, 0.25f);
    KINEMORA_VERIFY(aboutSeconds(MOTIONPATH_TOTALDURATION(clip(2)), 0.1f));

    doMousePressInSequenceAtKeyFrameIndex(0, 0, QPointF(50, 32));
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    KINEMORA_VERIFY(clip(0)->keyFrameCount() == 1);
    const double arrowX = KeyFrameView::IMAGE_BORDER + keyFrameView()->cellAtIndex(0)->imageWidth() / 2;
    const double arrowY = KeyFrameView::IMAGE_BORDER + KeyFrameView::IMAGE_HEIGHT - 8;
    doMousePressInSequenceAtKeyFrameIndex(0, 0, QPointF(arrowX, arrowY));
    KINEMORA_VERIFY(selection()->selectedSegments().empty());

    // A blank slide between two photos: the transitions on both sides take half a second each.
    setImage(a);
    addImage(documentModel(), b);
    giveStandardTiming(clip(0));
    giveStandardTiming(clip(1));
    insertBlank(clip(1), 1);
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(0)), 0.0f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(1)), 6.5f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(2)), 7.0f));

    // An insertion undone with its undo group.
    setImage(a);
    addImage(documentModel(), b);
    for (unsigned int index = 0; index < 2; ++index) {
        const BlankCheckPath path = clip(index);
        setMotionPathHoldDurationForKeyFrame(path, path->firstKeyFrame(), 1.0f);
        photoTrack()->setMotionDurationForMotionPath(path, path->firstKeyFrame(), 5.0f);
        setMotionPathHoldDurationForKeyFrame(path, path->lastKeyFrame(), 1.0f);
    }
    photoTrack()->setTransitionDurationForSequenceClip(clip(0), 3.0f);
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(0)), 0.0f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(1)), 4.0f));
    documentModel()->beginUndoGroup();
    insertBlank(clip(1), 1);
    documentModel()->endUndoGroup();
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(0)), 0.0f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(1)), 6.5f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(2)), 7.0f));
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(0)), 0.0f));
    KINEMORA_VERIFY(aboutSeconds(startOf(clip(1)), 4.0f));

    // The blank pane's lower bound.
    setImage(a);
    insertBlank(nullptr, 1);
    doMousePressInTimelineAtMotionPathIndex(1, 0u, QPointF(30, 10), 1, 0);
    typeString(blankKeyFrameInspector()->durationField(), QStringLiteral("0"));
    KINEMORA_VERIFY(aboutSeconds(floatValueFromField(blankKeyFrameInspector()->durationField()), 0.1f));

    // One key frame on a blank slide, two on a photo, whichever side the blank goes.
    setImage(a);
    insertBlank(clip(0), 0);
    KINEMORA_VERIFY(clip(0)->keyFrameCount() == 2);
    KINEMORA_VERIFY(clip(1)->keyFrameCount() == 1);

    setImage(a);
    addImage(documentModel(), b);
    insertBlank(clip(0), 0);
    KINEMORA_VERIFY(clip(0)->keyFrameCount() == 2);
    KINEMORA_VERIFY(clip(1)->keyFrameCount() == 1);
    KINEMORA_VERIFY(clip(2)->keyFrameCount() == 2);
    // clang-format on
}
