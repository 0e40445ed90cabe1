// Motion-path geometry: frames and rotations along the motion, automatic handles, zoom and minimum
// sizes, reshaping to an aspect ratio with undo, and the basic motion preset.
#include "MotionFramework/PhotoClips/BasicMotionPathPreset.h"
#include "MotionFramework/PhotoClips/KeyFrameGeometry.h"
#include "MotionFramework/PhotoClips/MotionPathZoom.h"
#include "MotionFramework/PhotoClips/Path.h"

#include "MotionPathTestSupport.h"
#include "OrbelFoundation/BezierCurve.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/Properties.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orbel::MotionFramework;
using namespace Kinemora::Testing;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// Tolerance for values that went through float interpolation; held values are compared exactly
// instead.
const float SmallAmount = 0.001f;
// Both frames are 4:3 and equally large, so a motion between them is a pure pan. The centres are
// (614.4, 460.8) and (1433.6, 1075.2), and BottomRight ends at (2048, 1536), the corner of the
// photo used by the zoom test.
const Rectangle TopLeft(0, 0, 1228.8f, 921.6f);
const Rectangle BottomRight(819.2f, 614.4f, 1228.8f, 921.6f);

// Takes 120 off the left and right and 90 off the top and bottom, which keeps both the centre and
// the 4:3 shape: TopLeft becomes 988.8 x 741.6 around the same point. The pass-through test
// depends on the unchanged centre.
Rectangle inset(const Rectangle& r)
{
    return Rectangle(r.origin.x() + 120, r.origin.y() + 90, r.size.width - 240, r.size.height - 180);
}

// Key frame 0 holding nothing and moving for 10 s through a pass-through key frame midway to key frame 2.
class ThreeFramePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = motionPath({keyFrame(true, 0, 10, TopLeft), keyFrame(false, 0, 0, MidRect(TopLeft, BottomRight)),
                           keyFrame(true, 0, 0, BottomRight)});
    }
    std::shared_ptr<KeyFrame> k(unsigned int index) const { return path->keyFrameAtIndex(index); }
    // Samples the motion on both sides of the middle key frame, at 5 s, and close to the end. A
    // middle key frame that took part would show up as a changed size or a rotation other than 0;
    // the streamed time tells which sample failed.
    void expectConstantSizeAndRotation() const
    {
        for (float t : {2.5f, 5.1f, 9.9f}) {
            const Size size = path->frameForTime(MediaTime(t)).size;
            EXPECT_NEAR(size.width, TopLeft.size.width, SmallAmount) << t;
            EXPECT_NEAR(size.height, TopLeft.size.height, SmallAmount) << t;
            EXPECT_NEAR(path->rotationForTime(MediaTime(t)), 0, SmallAmount) << t;
        }
    }

    std::shared_ptr<NewMotionPath> path;
};

} // namespace

TEST_F(ThreeFramePath, PassThroughKeyFramesOnANeighbourCentreTakeNoPart)
{
    expectConstantSizeAndRotation();
    // Halfway along the straight line.
    EXPECT_TRUE(path->frameForTime(MediaTime(5)).equalAlmost(MidRect(TopLeft, BottomRight), SmallAmount));

    for (const Rectangle& neighbour : {BottomRight, TopLeft}) {
        // The middle key frame is now smaller than its neighbour and turned by 45 degrees but
        // shares the neighbour's centre. Size and rotation must still run from endpoint to
        // endpoint as if it were not there.
        k(1)->setFrameRectangle(inset(neighbour));
        k(1)->setTotalRotation(45);
        expectConstantSizeAndRotation();
    }
}

TEST_F(ThreeFramePath, AnEndpointInterpolatesLinearly)
{
    k(1)->setFrameRectangle(inset(TopLeft));
    k(1)->setTotalRotation(45);
    // Turning the pass-through key frame into an endpoint splits the motion in two. The first part
    // still takes the 10 s of key frame 0; the 10 s set here carry the path on to key frame 2 at
    // 20 s.
    k(1)->setIsMotionEndpoint(true);
    k(1)->setHoldDuration(MEDIA_TIME_ZERO);
    k(1)->setMotionDuration(MediaTime(10));

    // At 2.5 s a quarter of the 240 width difference is gone: 1228.8 - 60 = 1168.8. At 9.9 s the
    // height has lost 99 % of 180, giving 921.6 - 178.2 = 743.4. The rotation follows the same
    // fractions of 45 degrees.
    EXPECT_NEAR(path->frameForTime(MediaTime(2.5f)).size.width, 1168.8, SmallAmount);
    EXPECT_NEAR(path->frameForTime(MediaTime(9.9f)).size.height, 743.4, SmallAmount);
    EXPECT_NEAR(path->rotationForTime(MediaTime(2.5f)), 11.25, SmallAmount);
    EXPECT_NEAR(path->rotationForTime(MediaTime(9.9f)), 44.55, SmallAmount);

    // Before the start and after the end the endpoints hold.
    EXPECT_EQ(path->frameForTime(MediaTime(-1)), TopLeft);
    // 25 s lies past the end at 20 s. The rotation at exactly 10 s, where the two motions meet, is
    // compared without tolerance because the key frame's own value must come out.
    EXPECT_EQ(path->frameForTime(MediaTime(25)), BottomRight);
    EXPECT_EQ(path->rotationForTime(MediaTime(10)), 45);
}

TEST_F(ThreeFramePath, EasedMotionFollowsTheEaseCurve)
{
    // Speed that rises evenly until 0.25, holds and falls from 0.75 on covers the whole way with a
    // peak of 4/3, as 0.125 + 0.5 + 0.125 = 0.75. The first quarter then covers 0.25 * 4/3 / 2 =
    // 1/6, which puts the centre near (750.93, 563.2).
    k(0)->setEaseInEnabled(true, 0.25f, true, 0.75f, true);
    // At a quarter of the motion the eased progress is 1/6 of the way.
    const Point centre = frameCentre(path->frameForTime(MediaTime(2.5f)));
    const Point start = frameCentre(TopLeft);
    const Point end = frameCentre(BottomRight);
    EXPECT_NEAR(centre.x(), start.x() + (end.x() - start.x()) / 6.0, 0.05);
    EXPECT_NEAR(centre.y(), start.y() + (end.y() - start.y()) / 6.0, 0.05);
}

TEST(MotionPathGeometryTest, AutomaticHandlesFollowTheNeighbours)
{
    const auto path = motionPath({keyFrame(true, 1, 1, TopLeft),
                                  keyFrame(true, 1, 1, Rectangle(1100 - 614.4f, 500 - 460.8f, 1228.8f, 921.6f)),
                                  keyFrame(true, 1, 1, BottomRight)});
    const auto middle = path->keyFrameAtIndex(1);
    // The handles lie along the line from the previous centre to the next, here the direction
    // (0.8, 0.6), and each is half as long as the distance to its own neighbour. The previous
    // centre is 487.18 away, so the incoming handle is 243.59 long and points back: (-194.872,
    // -146.154). The next is 664.94 away, which gives 332.47 and (265.976, 199.482).
    path->setIsStraightForKeyFrame(middle, false);
    EXPECT_FALSE(middle->isStraight());
    EXPECT_NEAR(middle->controlIn().x(), -194.872, 0.001);
    EXPECT_NEAR(middle->controlIn().y(), -146.154, 0.001);
    EXPECT_NEAR(middle->controlOut().x(), 265.976, 0.001);
    EXPECT_NEAR(middle->controlOut().y(), 199.482, 0.001);
    // The key frame stores its handles as offsets from its centre, while the segment's curve has
    // absolute coordinates, so the centre (1100, 500) is added.
    const Point handle = path->paths()[1]->bezierSegmentAtIndex(0).p1;
    EXPECT_NEAR(handle.x(), 1100 + 265.976, 0.01);
    EXPECT_NEAR(handle.y(), 500 + 199.482, 0.01);

    path->setIsStraightForKeyFrame(middle, true);
    EXPECT_TRUE(middle->isStraight());
    EXPECT_EQ(middle->controlIn(), Point(0, 0));
    EXPECT_EQ(middle->controlOut(), Point(0, 0));

    // Without a neighbour on both sides the handles stay.
    const auto first = path->firstKeyFrame();
    // A recognisable non-zero handle, so that a recomputation or a reset to zero would be noticed.
    first->setControlOut(Point(5, 5));
    path->setIsStraightForKeyFrame(first, false);
    EXPECT_EQ(first->controlOut(), Point(5, 5));
}

TEST(MotionPathGeometryTest, MinimumSizesAndZoom)
{
    const float a = 4.0f / 3.0f;
    // In rows one, two and five the minimum is half the largest frame of that aspect inside the
    // movie: 0.25 in 640 x 480 gives 120 x 480, hence 60 x 240. On the 2048 x 512 photo it is a
    // quarter of the movie, and on the 100 x 200 photo a quarter of the 100 x 75 frame that fits
    // the photo.
    const struct {
        Size photo, movie;
        float aspect;
        Size minimum;
    } minimums[] = {
        {{2048, 1536}, {640, 480}, a, {320, 240}},    {{2048, 1536}, {240, 180}, a, {120, 90}},
        {{100, 200}, {240, 180}, a, {25, 18.75f}},    {{2048, 512}, {640, 480}, a, {160, 120}},
        {{2048, 1536}, {640, 480}, 0.25f, {60, 240}},
    };
    for (const auto& c : minimums)
        EXPECT_TRUE(MotionPathZoom::minimumSize(c.photo, c.movie, c.aspect).equalAlmost(c.minimum, 0.0001f));

    const Size photo(2048, 1536);
    const Size movie(640, 480);
    // Zoom runs linearly from 0 at the largest frame that fits the photo to 1 at the minimum size.
    // Here the widths are 2048 and 320, so (2048 - 1228.8) / (2048 - 320) = 0.474.
    const float zoom = MotionPathZoom::zoomForFrameSize(Size(1228.8f, 921.6f), photo, movie, a);
    EXPECT_EQ(int(zoom * 1000), 474);
    // The largest 1:4 frame is 384 x 1536 and the minimum 60 x 240, so the zoom is (384 - 64) /
    // (384 - 60) = 0.98765. The next frame is larger than the 682.67 x 512 that fits its photo,
    // and its zoom stops at 0 rather than going negative.
    EXPECT_NEAR(MotionPathZoom::zoomForFrameSize(Size(64, 256), photo, movie, 0.25f), 0.98765, 0.00001);
    EXPECT_EQ(MotionPathZoom::zoomForFrameSize(Size(1228.8f, 921.6f), Size(2048, 512), movie, a), 0.0f);
    // A photo smaller than the smallest frame cannot zoom.
    EXPECT_EQ(MotionPathZoom::zoomForFrameSize(Size(10, 1), Size(100, 1), Size(1920, 1080), a), 1.0f);

    // Zooming keeps the aspect ratio and the centre; the slider value comes back.
    for (float z : {0.0f, 0.3f, 0.98765f + 0.01f}) {
        // The inverse of zoomForFrameSize: for 0.3 the width is 384 - 0.3 * 324 = 286.8 and the
        // height four times that. The centre x of the given frame, 512 + 32 = 544, stays.
        const Rectangle frame = MotionPathZoom::frameForZoom(z, Rectangle(512, 384, 64, 256), photo, movie, 0.25f);
        EXPECT_NEAR(frame.size.width / frame.size.height, 0.25, 0.0001);
        EXPECT_NEAR(frameCentre(frame).x(), 544, 0.001);
        EXPECT_NEAR(MotionPathZoom::zoomForFrameSize(frame.size, photo, movie, 0.25f), std::min(z, 1.0f), 0.0001);
    }
    // The result keeps TopLeft's centre even though the frame then spans 204.8 to 716.8 on a photo
    // 512 high. Callers that need the frame inside the photo must move it themselves.
    const Rectangle whole = MotionPathZoom::frameForZoom(0, TopLeft, Size(2048, 512), movie, a);
    EXPECT_TRUE(whole.equalAlmost(Rectangle(614.4f - 341.3333f, 460.8f - 256, 682.6667f, 512), 0.001f));
}

TEST(MotionPathGeometryTest, AspectRatioChangeReshapesAndUndoRestores)
{
    const auto container = std::make_shared<RecordingClipContainer>();
    const auto path = motionPath({keyFrame(true, 1, 1, Rectangle(300, 200, 320, 240)), keyFrame(true, 1, 0, TopLeft)});
    container->hold(path);
    Orbel::Foundation::Observer observer;
    observer.beginObserving(path);

    // The new ratio and the reshaped key frames belong to one undo group, so the single undo below
    // has to bring back both.
    observer.beginUndoGroup();
    path->changeAspectRatio(16.0f / 9.0f);
    observer.endUndoGroup();
    EXPECT_EQ(path->aspectRatio(), 16.0f / 9.0f);
    const Rectangle changed = path->firstKeyFrame()->frameRectangle();
    // Height and centre are kept and the width follows the ratio: 240 * 16 / 9 = 426.667, and
    // around the centre x of 460 the left edge moves to 246.667.
    EXPECT_TRUE(changed.equalAlmost(Rectangle(246.6667f, 200, 426.6667f, 240), 0.001f));
    EXPECT_NEAR(changed.size.width / changed.size.height, 16.0 / 9.0, 0.005);

    observer.undo();
    EXPECT_EQ(path->firstKeyFrame()->frameRectangle(), Rectangle(300, 200, 320, 240));
    EXPECT_EQ(path->aspectRatio(), 4.0f / 3.0f);
    observer.endObserving(path.get());

    // A fixed ratio wins over the container's.
    path->setAspectRatioBehavior(2);
    path->changeAspectRatio(2.0f);
    EXPECT_EQ(path->aspectRatio(), 4.0f / 3.0f);
    EXPECT_TRUE(path->firstKeyFrame()->frameRectangle().equalAlmost(Rectangle(300, 200, 320, 240), 0.001f));
}

TEST(MotionPathGeometryTest, FramesThatHaveTheShapeAlreadyStayExactlyAsTheyAre)
{
    // Recomputing a 16:9 frame at 16:9 would move it by rounding, a little more on every reshape.
    const Rectangle frame(0.1f, 0.2f, 160.0f, 90.0f);
    // The first frame has the target shape already, although the path itself does not. The origin
    // 0.1, 0.2 has no exact binary form, so recalculating it from the centre could show in the
    // exact comparison below.
    const auto path = motionPath({keyFrame(true, 1, 1, frame), keyFrame(true, 1, 0, TopLeft)});
    for (int reshape = 0; reshape < 10; ++reshape)
        path->setAspectRatioAndAdjustKeyFrames(16.0f / 9.0f);
    EXPECT_EQ(path->firstKeyFrame()->frameRectangle(), frame);
}

TEST(MotionPathGeometryTest, KeyFrameColoursCycle)
{
    const auto path = motionPath({keyFrame(true, 1, 1), keyFrame(true, 1, 1)});
    // The colour depends on the key frame's place in this path; a key frame that does not belong
    // to it gets gray.
    EXPECT_EQ(path->colorForKeyFrame(path->firstKeyFrame()), Orbel::Graphics::Color::green());
    EXPECT_EQ(path->colorForKeyFrame(path->lastKeyFrame()), Orbel::Graphics::Color::red());
    EXPECT_EQ(path->colorForKeyFrame(keyFrame(true, 1, 1)), Orbel::Graphics::Color::gray());
}

TEST(BasicMotionPathPresetTest, DefaultRectanglesAreDistinctAndInsideThePhoto)
{
    // Seeded once, outside the loops, so a run is repeatable while the combinations of aspect and
    // photo continue through the same random sequence.
    std::srand(1);
    Orbel::Foundation::Properties settings;
    settings.setPropertyForKey(0, L"motion-type");
    settings.setPropertyForKey(0.7f, L"zoom");
    settings.setPropertyForKey(true, L"constrain-motion");
    for (float aspect : {0.1f, 0.6f, 1.0f, 5.0f / 3.0f, 10.0f}) {
        for (const Size& photo :
             {Size(2048, 1536), Size(2048, 256), Size(1536, 2048), Size(256, 2048), Size(512, 512)}) {
            std::vector<std::shared_ptr<KeyFrame>> keyFrames;
            applyBasicMotionPathPreset(settings, aspect, Rectangle::fromSize(photo), keyFrames);
            // Stops the test here if the count is wrong, because the lines below index both key
            // frames.
            ASSERT_EQ(keyFrames.size(), 2u);
            const Rectangle first = keyFrames[0]->frameRectangle();
            const Rectangle second = keyFrames[1]->frameRectangle();
            EXPECT_NE(first, second);
            // A negative inset grows the photo by 0.01 on each side, which lets frames that touch
            // the edge pass despite rounding.
            const Rectangle bounds = Rectangle::fromSize(photo).inset(-0.01f);
            EXPECT_TRUE(bounds.contains(first)) << aspect << " " << first;
            EXPECT_TRUE(bounds.contains(second)) << aspect << " " << second;
            EXPECT_NEAR(first.size.width / first.size.height, aspect, aspect * 0.001);
            for (const auto& k : keyFrames) {
                EXPECT_TRUE(k->isMotionEndpoint());
                EXPECT_TRUE(k->isStraight());
                EXPECT_EQ(k->motionDuration().seconds(), 1.0f);
                EXPECT_EQ(k->holdDuration().seconds(), 0.0f);
            }
        }
    }
}

TEST(BasicMotionPathPresetTest, DrawOrderDecidesPosesAndTurns)
{
    const Rectangle base(0, 0, 400, 300);
    Orbel::Foundation::Properties settings;
    settings.setPropertyForKey(3, L"motion-type");
    settings.setPropertyForKey(0.5f, L"zoom");
    settings.setPropertyForKey(2.0f, L"rotation");
    std::srand(7);
    // The expected poses are worked out from the draws themselves, since the sequence behind a
    // seed differs between C libraries. The first draw decides the exchange and the fourth the
    // turn; the two between are discarded but must be drawn to stay in step with the preset.
    const float u1 = float(std::rand()) * (1.0f / 2147483648.0f);
    std::rand();
    std::rand();
    const float u4 = float(std::rand()) * (1.0f / 2147483648.0f);

    // The same seed again makes the preset see the numbers just drawn. Any other use of std::rand
    // between here and the call would shift them.
    std::srand(7);
    std::vector<std::shared_ptr<KeyFrame>> keyFrames;
    applyBasicMotionPathPreset(settings, 4.0f / 3.0f, base, keyFrames);
    // Type 3 pans from the right edge to the left one at half size, exchanged when u1 > 0.5.
    const Rectangle right(200, 75, 200, 150);
    const Rectangle left(0, 75, 200, 150);
    EXPECT_EQ(keyFrames[0]->frameRectangle(), u1 > 0.5f ? left : right);
    EXPECT_EQ(keyFrames[1]->frameRectangle(), u1 > 0.5f ? right : left);
    // The turn is symmetrical: it starts at the set 2 degrees on one side and ends at 2 on the
    // other, and the fourth draw picks the side.
    const float sign = u4 > 0.5f ? 1.0f : -1.0f;
    EXPECT_EQ(keyFrames[0]->totalRotation(), 2.0f * sign);
    EXPECT_EQ(keyFrames[1]->totalRotation(), -2.0f * sign);

    // Without the constraint a narrow base is first widened to the aspect ratio.
    settings.setPropertyForKey(5, L"motion-type");
    settings.setPropertyForKey(1.0f, L"zoom");
    settings.setPropertyForKey(false, L"constrain-motion");
    // Emptied so that index 0 below can only be a key frame of this second run.
    keyFrames.clear();
    applyBasicMotionPathPreset(settings, 2.0f, Rectangle(0, 0, 100, 100), keyFrames);
    // At ratio 2 the 100 x 100 base becomes 200 x 100 around the same centre, so x starts at 50 -
    // 100 = -50, outside the base. Zoom 1 then leaves this frame at full size.
    EXPECT_EQ(keyFrames[0]->frameRectangle(), Rectangle(-50, 0, 200, 100));
}
