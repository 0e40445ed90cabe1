// The Window menu's commands on the windows themselves: Zoom fills the screen with the window and, chosen
// again, gives it back the size it had; Bring All to Front shows every document window again.
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include <QRect>

#include <gtest/gtest.h>

using namespace ApplicationTest;

namespace {

using WindowMenuCommands = WindowTest;

TEST_F(WindowMenuCommands, ZoomMaximisesAndZoomAgainRestoresTheSizeBefore)
{
    TestDocumentWindow* window = application().openWindow();
    window->setGeometry(120, 90, 500, 300);
    window->show();
    const QRect before = window->geometry();
    ASSERT_FALSE(window->isMaximized());

    window->zoomWindow();
    EXPECT_TRUE(window->isMaximized());

    window->zoomWindow();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry().size(), before.size());
}

TEST_F(WindowMenuCommands, BringAllToFrontShowsMinimisedWindowsAgain)
{
    TestDocumentWindow* first = application().openWindow();
    TestDocumentWindow* second = application().openWindow();
    for (TestDocumentWindow* window : {first, second}) {
        window->show();
        window->minimizeWindow();
        ASSERT_TRUE(window->isMinimized());
    }

    application().bringAllToFront();
    EXPECT_FALSE(first->isMinimized());
    EXPECT_FALSE(second->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

} // namespace
