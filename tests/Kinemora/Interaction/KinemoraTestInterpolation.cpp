// How a motion path spreads frame size and rotation over time: a pass-through key frame between two equal
// endpoints, placed midway or centred on one of them, changes neither; as an endpoint it takes part linearly.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <cmath>

namespace {

using Orbel::MotionFramework::MEDIA_TIME_ZERO;
using Orbel::MotionFramework::MediaTime;

const MediaTime MotionDuration(10.0f);
// The times of each group of checks, in seconds of the 10 s motion.
constexpr float CheckTimes[] = {2.5f, 5.1f, 9.9f};

// Where the middle key frame stands for a group of checks: where its insertion put it (midway, with the
// endpoints' size and rotation), or 240 by 180 smaller and centred on the key frame after or before it.
enum class MiddlePlacement { AsInserted, OnNext, OnPrevious };
constexpr MiddlePlacement Placements[] = {MiddlePlacement::AsInserted, MiddlePlacement::OnNext,
                                          MiddlePlacement::OnPrevious};

Orbel::geometry::Rectangle insetFrame(const Orbel::geometry::Rectangle& frame)
{
    return Orbel::geometry::Rectangle(frame.origin.x() + 120, frame.origin.y() + 90, frame.size.width - 240,
                                      frame.size.height - 180);
}

void setEndpointTiming(const KinemoraTest::KeyFramePtr& keyFrame)
{
    keyFrame->setHoldDuration(MEDIA_TIME_ZERO);
    keyFrame->setMotionDuration(MotionDuration);
    keyFrame->setEaseInEnabled(false);
    keyFrame->setEaseOutEnabled(false);
}

// The photo's two equal endpoints at the top left and the bottom right, and a pass-through key frame
// inserted between them; the motion runs 10 s from key frame 0 to key frame 2 without holds or eases.
void makeThreeFramePath(KinemoraTest& test)
{
    test.setImage(makeImage(2048, 1536));
    const auto model = test.documentModel();
    test.documentWindow()->insertKeyFrame(test.keyFrameAtIndex(model, 0), INSERT_AFTER);
    test.keyFrameAtIndex(model, 1)->setIsMotionEndpoint(false);
    test.keyFrameAtIndex(model, 0)->setHoldDuration(MEDIA_TIME_ZERO);
    test.keyFrameAtIndex(model, 2)->setHoldDuration(MEDIA_TIME_ZERO);
    test.keyFrameAtIndex(model, 0)->setMotionDuration(MotionDuration);
    test.keyFrameAtIndex(model, 0)->setEaseInEnabled(false);
    test.keyFrameAtIndex(model, 0)->setEaseOutEnabled(false);
}

// Moves the middle key frame; `rotated` also turns it by 45 degrees (after the move).
void placeMiddleKeyFrame(KinemoraTest& test, MiddlePlacement placement, bool rotated)
{
    if (placement == MiddlePlacement::AsInserted)
        return;
    const auto model = test.documentModel();
    const unsigned int centredOn = placement == MiddlePlacement::OnNext ? 2 : 0;
    test.keyFrameAtIndex(model, 1)->setFrameRectangle(
        insetFrame(test.keyFrameAtIndex(model, centredOn)->frameRectangle()));
    if (rotated)
        test.keyFrameAtIndex(model, 1)->setTotalRotation(45);
}

// The middle key frame as a motion endpoint of its own.
void makeMiddleAnEndpoint(KinemoraTest& test)
{
    const auto middle = test.keyFrameAtIndex(test.documentModel(), 1);
    middle->setIsMotionEndpoint(true);
    setEndpointTiming(middle);
}

} // namespace

void KinemoraTest::testZoomInterpolation()
{
    makeThreeFramePath(*this);
    const MotionPathPtr motion_path = motionPathAtIndex(documentModel(), 0);
    for (const MiddlePlacement placement : Placements) {
        placeMiddleKeyFrame(*this, placement, false);
        for (const float time : CheckTimes) {
            // clang-format off
            KINEMORA_VERIFY(EqualSizesAlmost(motion_path->frameForTime(time).size,MODEL_KEYFRAME(0)->frameRectangle().size,SMALL_AMOUNT));
            // clang-format on
        }
    }

    makeMiddleAnEndpoint(*this);
    const Size size1 = MODEL_KEYFRAME(0)->frameRectangle().size;
    const Size size2 = MODEL_KEYFRAME(1)->frameRectangle().size;
    // clang-format off
    KINEMORA_VERIFY(std::fabs(motion_path->frameForTime(2.5f).size.width-(size1.width+(double(size2.width)-size1.width)*0.25)) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(motion_path->frameForTime(9.9f).size.height-(size1.height+(double(size2.height)-size1.height)*0.99)) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testRotationInterpolation()
{
    makeThreeFramePath(*this);
    const MotionPathPtr motion_path = motionPathAtIndex(documentModel(), 0);
    for (const MiddlePlacement placement : Placements) {
        placeMiddleKeyFrame(*this, placement, true);
        for (const float time : CheckTimes) {
            // clang-format off
            KINEMORA_VERIFY(std::fabs(motion_path->rotationForTime(time)-MODEL_KEYFRAME(0)->totalRotation()) < SMALL_AMOUNT);
            // clang-format on
        }
    }

    makeMiddleAnEndpoint(*this);
    const float rotation1 = MODEL_KEYFRAME(0)->totalRotation();
    const float rotation2 = MODEL_KEYFRAME(1)->totalRotation();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(motion_path->rotationForTime(2.5f)-(rotation1+(double(rotation2)-rotation1)*0.25)) < SMALL_AMOUNT);
    KINEMORA_VERIFY(std::fabs(motion_path->rotationForTime(9.9f)-(rotation1+(double(rotation2)-rotation1)*0.99)) < SMALL_AMOUNT);
    // clang-format on
}
