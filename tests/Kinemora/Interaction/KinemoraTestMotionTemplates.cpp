// Applying the user's motion template to photos whose key frames were added through the key-frame strip:
// the path goes back to two straight key frames, holds and travels stay, and a lengthened path keeps its
// total duration; the strip's add button adds a key frame that travels the preferred duration.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QImage>

#include <cmath>

namespace {

bool nearSeconds(float seconds, float expected)
{
    return std::fabs(seconds - expected) < SMALL_AMOUNT;
}

} // namespace

void KinemoraTest::testMotionTemplates()
{
    const QImage image = makeImage(2048, 1536);
    Preferences* preferences = Preferences::instance();
    preferences->setMotionDuration(4);
    preferences->setHoldDuration(1);
    preferences->setTransitionDuration(1);
    preferences->setBlankImageDuration(4);
    const auto userTemplate = MotionPreset::presetForUser();

    setImage(image);
    doMousePressInSequenceAtKeyFrameIndex(0);
    doMousePressInSequenceAddAtKeyFrameIndex(0);
    MODEL_KEYFRAME(1)->setFrameRectangle(Rectangle(200, 1200, 400, 300));
    MODEL_MOTIONPATH(0)->setIsStraightForKeyFrame(MODEL_KEYFRAME(1), false);
    userTemplate->updateMotionPath(MODEL_MOTIONPATH(0));

    // clang-format off
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 2);
    KINEMORA_VERIFY(MODEL_KEYFRAME(0)->isStraight());
    KINEMORA_VERIFY(MODEL_KEYFRAME(1)->isStraight());

    setImage(image);
    doMousePressInSequenceAtKeyFrameIndex(1);
    doMousePressInSequenceAddAtKeyFrameIndex(1);
    KINEMORA_VERIFY(MODEL_MOTIONPATH(0)->keyFrameCount() == 3);
    KINEMORA_VERIFY(nearSeconds(MODEL_KEYFRAME(1)->motionDuration().seconds(), 4.0f));

    multiMotion(3);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_KEYFRAME(0), 1);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_KEYFRAME(1), 2);
    userTemplate->updateMotionPath(MODEL_MOTIONPATH(0));
    KINEMORA_VERIFY(nearSeconds(MODEL_KEYFRAME(0)->holdDuration().seconds(), 1.0f));
    KINEMORA_VERIFY(nearSeconds(MODEL_KEYFRAME(1)->holdDuration().seconds(), 2.0f));
    KINEMORA_VERIFY(nearSeconds(MODEL_KEYFRAME(0)->motionDuration().seconds(), 8.0f));

    multiMotion(3);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_KEYFRAME(0), 1);
    setMotionPathHoldDurationForKeyFrame(MODEL_MOTIONPATH(0), MODEL_KEYFRAME(1), 2);
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(1), INSERT_AFTER);
    KINEMORA_VERIFY(nearSeconds(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)), 16.0f));
    userTemplate->updateMotionPath(MODEL_MOTIONPATH(0));
    KINEMORA_VERIFY(nearSeconds(MOTIONPATH_TOTALDURATION(MODEL_MOTIONPATH(0)), 16.0f));
    // clang-format on
}
