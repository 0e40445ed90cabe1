// Move Scrubber to Beginning and End from the menu: offered on a document window and run there, as the
// transport bar's buttons are.
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "PlaybackWindowSupport.h"
#include "ShellTestSupport.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Triggers the program's shared menu actions against a playback window and reads the result back
// from the player's time value, in seconds. The window is activated and its actions adjusted
// before either one is triggered.
class ScrubberCommands : public Kinemora::Testing::PlaybackWindowTest {
protected:
    QAction* action(const char* name) { return ShellTest::programActions().action(QLatin1String(name)); }
    float playTime() { return window->player()->playTimeValue()->value().seconds(); }
};

TEST_F(ScrubberCommands, TheMenuMovesTheScrubberToEitherEndOfTheMovie)
{
    ASSERT_TRUE(ShellTest::activate(window));
    BaseActionManager& manager = ShellTest::programActions();
    // Start from everything disabled, so an enabled action below was enabled by this window's
    // adjustActions.
    manager.disableAllActions();
    window->adjustActions(&manager);
    ASSERT_TRUE(action("moveScrubberToBeginning")->isEnabled());
    ASSERT_TRUE(action("moveScrubberToEnd")->isEnabled());

    const float length = model->motionModel()->totalExportDuration().seconds();
    // Keeps 1.5 seconds strictly inside the movie, so the jump to the end has to change the time.
    ASSERT_GT(length, 2.0f);
    window->setPlayTime(1.5f);
    action("moveScrubberToEnd")->trigger();
    EXPECT_FLOAT_EQ(playTime(), length);
    EXPECT_EQ(window->viewTab(), 2);
    action("moveScrubberToBeginning")->trigger();
    EXPECT_FLOAT_EQ(playTime(), 0.0f);
}

} // namespace
