// A preset applied to a photo's motion path: two key frames with the preset's frames and turns, the
// path's timing kept, eases from the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Color.h"
#include "PhotoPathSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::keyFrame;
using Kinemora::Testing::photoPath;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

namespace {

// Applies the import preset to motion paths and checks what becomes of their key frames, their
// timing and their eases. A test sets up the preset or the preferences first, builds a path, calls
// updateMotionPath() and then reads the path, which is changed in place. Preset and preferences
// are shared objects whose values lie in QSettings, so the emptied store gives a test its
// defaults. Where chance may decide which key frame gets which value, the checks accept either
// order.
class MotionPathFromPresetTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        // The settings are emptied by the base class, so its SetUp() has to run too.
        EmptySettingsTest::SetUp();
        // A fixed seed makes the draws from std::rand the same in each run.
        std::srand(5);
    }

    // Hands out the same shared preset at each call, so a value set through one call holds for the
    // next.
    MotionPreset& preset() { return *MotionPreset::presetForImport(); }
};

// Copies the rectangles, so a list taken before an update still shows the old frames afterwards.
std::vector<Rectangle> framesOf(const std::shared_ptr<NewMotionPath>& path)
{
    std::vector<Rectangle> frames;
    for (const auto& k : path->keyFrames())
        frames.push_back(k->frameRectangle());
    return frames;
}

TEST_F(MotionPathFromPresetTest, FourKeyFramesBecomeTwoKeepingThePathTiming)
{
    const auto path =
        photoPath({keyFrame(true, 1, 2), keyFrame(false, 0, 1), keyFrame(true, 2, 3), keyFrame(true, 1.5f, 0)});
    // Total and key frames are taken before the update, which alters the path itself. The pointers
    // then show that the first two key frame objects survive and that the other two go, while
    // their time stays in the total.
    const float total = path->totalDuration().seconds();
    const auto first = path->firstKeyFrame();
    const auto second = path->keyFrameAtIndex(1);
    preset().updateMotionPath(path);
    ASSERT_EQ(path->keyFrameCount(), 2u);
    EXPECT_EQ(path->firstKeyFrame(), first);
    EXPECT_EQ(path->lastKeyFrame(), second);
    EXPECT_FLOAT_EQ(path->totalDuration().seconds(), total);
}

TEST_F(MotionPathFromPresetTest, OneKeyFrameGetsASecondWithThePresetFrame)
{
    const auto only = keyFrame(true, 2, 3);
    const auto path = photoPath({only});
    // Without motion both key frames get the same frame, so the added one can be compared with the
    // one that was there.
    preset().setType(MotionPreset::NoMotion);
    preset().updateMotionPath(path);
    ASSERT_EQ(path->keyFrameCount(), 2u);
    EXPECT_EQ(path->firstKeyFrame(), only);
    EXPECT_EQ(only->holdDuration().seconds(), 2.0f);
    EXPECT_EQ(only->motionDuration().seconds(), 3.0f);
    // The document model's default key frame: an endpoint without hold or travel.
    const auto added = path->lastKeyFrame();
    EXPECT_TRUE(added->isMotionEndpoint());
    EXPECT_EQ(added->holdDuration().seconds(), 0.0f);
    EXPECT_EQ(added->motionDuration().seconds(), 0.0f);
    EXPECT_EQ(added->frameRectangle(), only->frameRectangle());
    // The default zoom of 0.7 on a photo of 1600 x 900 gives 1120 x 630. Centred, that leaves
    // (1600 - 1120) / 2 = 240 at the sides and (900 - 630) / 2 = 135 above and below.
    EXPECT_EQ(added->frameRectangle(), Rectangle(240, 135, 1120, 630));
}

TEST_F(MotionPathFromPresetTest, ABlankSlideIsLeftAlone)
{
    // Three key frames with three different frames: an update that went ahead would show in the
    // count or in the rectangles.
    const auto path = NewMotionPath::newMotionPath(
        {keyFrame(true, 1, 2, Rectangle(0, 0, 16, 9)), keyFrame(true, 1, 0, Rectangle(1, 1, 8, 4.5f)),
         keyFrame(true, 1, 0, Rectangle(2, 2, 8, 4.5f))},
        std::make_shared<Orbel::MotionFramework::BlankImageSource>(Orbel::Graphics::Color::black(),
                                                                   Kinemora::Testing::SixteenByNine),
        Kinemora::Testing::SixteenByNine);
    const auto before = framesOf(path);
    preset().updateMotionPath(path);
    EXPECT_EQ(path->keyFrameCount(), 3u);
    EXPECT_EQ(framesOf(path), before);
}

TEST_F(MotionPathFromPresetTest, AnEmptyPathIsAFailedCheckAndStaysEmpty)
{
    // The failed check is reported as text and control comes back, so the path can still be looked
    // at.
    const auto path = photoPath({});
    EXPECT_EQ(
        Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { preset().updateMotionPath(path); })),
        "Kinemora/MotionPreset: ASSERT FAILED motion_path->keyFrameCount() > 0");
    EXPECT_EQ(path->keyFrameCount(), 0u);
}

TEST_F(MotionPathFromPresetTest, HorizontalPanInsideThePhotoTouchesTheLeftAndRightEdges)
{
    preset().setType(MotionPreset::HorizontalPan);
    // At 0.7 the frame is 1120 wide, which leaves 1600 - 1120 = 480 for the pan: the left edge
    // goes between 0 and 480. The height plays no part in a horizontal pan, so the frame stays
    // centred at 135.
    preset().setZoom(0.7f);
    preset().setKeepMotionInsideEnabled(true);
    const auto path = photoPath({keyFrame(true, 1, 4), keyFrame(true, 1, 0)});
    preset().updateMotionPath(path);
    // Has to stop the test on failure, as lefts[1] below needs two frames.
    ASSERT_EQ(path->keyFrameCount(), 2u);
    std::vector<float> lefts;
    for (const Rectangle& frame : framesOf(path)) {
        EXPECT_FLOAT_EQ(frame.size.width, 1120);
        EXPECT_FLOAT_EQ(frame.size.height, 630);
        EXPECT_FLOAT_EQ(frame.origin.y(), 135);
        lefts.push_back(frame.origin.x());
    }
    // One frame at each edge, in either order.
    std::sort(lefts.begin(), lefts.end());
    EXPECT_FLOAT_EQ(lefts[0], 0);
    EXPECT_FLOAT_EQ(lefts[1], 480);
    for (const auto& k : path->keyFrames())
        EXPECT_TRUE(k->isStraight());
}

TEST_F(MotionPathFromPresetTest, NoMotionTurnsOneCentredFrameBothWays)
{
    preset().setType(MotionPreset::NoMotion);
    preset().setRotation(10);
    const auto path = photoPath({keyFrame(true, 1, 4), keyFrame(true, 1, 0)});
    preset().updateMotionPath(path);
    ASSERT_EQ(path->keyFrameCount(), 2u);
    EXPECT_EQ(framesOf(path), (std::vector<Rectangle>(2, Rectangle(240, 135, 1120, 630))));
    // The set leaves open which key frame turns which way, and still demands two different turns,
    // since equal ones would merge into one element.
    const std::set<float> turns = {path->firstKeyFrame()->totalRotation(), path->lastKeyFrame()->totalRotation()};
    EXPECT_EQ(turns, (std::set<float>{-10, 10}));
    // Timing stays.
    EXPECT_EQ(path->firstKeyFrame()->motionDuration().seconds(), 4.0f);
    EXPECT_EQ(path->firstKeyFrame()->holdDuration().seconds(), 1.0f);
}

TEST_F(MotionPathFromPresetTest, OutsideThePhotoTheBaseGrowsToTheMovieShape)
{
    // A 4:3 photo in a 16:9 movie: the base is 1600 wide around the 1200 x 900 photo.
    preset().setType(MotionPreset::NoMotion);
    // The whole base is used at zoom 1. The photo's height of 900 asks for 900 x 16 / 9 = 1600 in
    // width, and centring puts the left edge at (1200 - 1600) / 2 = -200. Keeping the motion
    // inside is off by default, so the frame may reach past the photo.
    preset().setZoom(1);
    const auto path = Kinemora::Testing::motionPathOfPhotoFile("/nowhere/photo.jpg", Orbel::geometry::Size(1200, 900),
                                                               {keyFrame(true, 1, 4), keyFrame(true, 1, 0)},
                                                               Kinemora::Testing::SixteenByNine);
    preset().updateMotionPath(path);
    EXPECT_EQ(framesOf(path), (std::vector<Rectangle>(2, Rectangle(-200, 0, 1600, 900))));
}

TEST_F(MotionPathFromPresetTest, EasesComeFromThePreferences)
{
    // Set before the update, which reads them. The values differ from the defaults of 0.2 and 0.8,
    // so eases left at those would be noticed. Both key frames get them, not just the one that
    // travels.
    Preferences::instance()->setEaseInEnabled(false, 0.3f, true, 0.6f);
    const auto path = photoPath({keyFrame(true, 1, 4), keyFrame(true, 1, 0)});
    preset().updateMotionPath(path);
    for (const auto& k : path->keyFrames()) {
        EXPECT_FALSE(k->easeInEnabled());
        EXPECT_EQ(k->easeIn(), 0.3f);
        EXPECT_TRUE(k->easeOutEnabled());
        EXPECT_EQ(k->easeOut(), 0.6f);
    }
}

} // namespace
