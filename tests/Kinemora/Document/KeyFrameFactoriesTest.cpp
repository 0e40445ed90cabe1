// The document model's new key frames take their eases from the preferences.
#include <gtest/gtest.h>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "SettingsTestSupport.h"

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

namespace {

// Checks the two DocumentModel factories that make a key frame on its own, with no photo or track
// involved. The first test stores no eases and expects 0.2 and 0.8, so it relies on the fixture
// giving each test settings that hold nothing from the other. The second stores its own eases
// before it calls the factory and expects exactly those back.
class KeyFrameFactoriesTest : public Kinemora::Testing::EmptySettingsTest {};

TEST_F(KeyFrameFactoriesTest, EmptyKeyFrameTravelsForTheDurationOverTheUnitFrame)
{
    const auto k = DocumentModel::emptyKeyFrameWithDuration(3.5f, 1.5f);
    EXPECT_TRUE(k->isMotionEndpoint());
    EXPECT_EQ(k->holdDuration().seconds(), 0.0f);
    EXPECT_EQ(k->motionDuration().seconds(), 3.5f);
    EXPECT_TRUE(k->easeInEnabled());
    EXPECT_EQ(k->easeIn(), 0.2f);
    EXPECT_TRUE(k->easeOutEnabled());
    EXPECT_EQ(k->easeOut(), 0.8f);
    // The second argument is the width at height 1, so 1.5 gives a frame of 1.5 by 1.
    EXPECT_EQ(k->frameRectangle(), Rectangle(0, 0, 1.5f, 1));
    EXPECT_TRUE(k->isStraight());
    EXPECT_TRUE(k->isSmooth());
    EXPECT_EQ(k->controlIn(), Point());
    EXPECT_EQ(k->controlOut(), Point());
    EXPECT_EQ(k->totalRotation(), 0.0f);
}

TEST_F(KeyFrameFactoriesTest, DefaultKeyFrameHasTheFrameAndNoTimeWithTheStoredEases)
{
    // All four values differ from what the first test sees, so an ignored preference or a swapped
    // pair shows up. The ease out keeps its 0.7 although it is switched off.
    Preferences::instance()->setEaseInEnabled(true, 0.1f, false, 0.7f);
    const auto k = DocumentModel::defaultKeyFrameWithFrame(Rectangle(10, 20, 160, 90));
    EXPECT_TRUE(k->isMotionEndpoint());
    EXPECT_EQ(k->holdDuration().seconds(), 0.0f);
    EXPECT_EQ(k->motionDuration().seconds(), 0.0f);
    EXPECT_EQ(k->frameRectangle(), Rectangle(10, 20, 160, 90));
    EXPECT_TRUE(k->easeInEnabled());
    EXPECT_EQ(k->easeIn(), 0.1f);
    EXPECT_FALSE(k->easeOutEnabled());
    EXPECT_EQ(k->easeOut(), 0.7f);
}

} // namespace
