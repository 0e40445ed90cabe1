// The program's menus as a person sees them on the X display: the window's own menu bar, Edit with its
// Align submenu, Title with its Baseline submenu, Photo and View opened with the mouse, and the
// tool-bar icons under a bar of buttons. The screen's pixels are kept as PNG files in
// <build>/test-artifacts/program-menus/. The test runs itself again on the X platform when the suite
// runs offscreen, and is skipped without a display.
#include "Kinemora/Shell/ActionManager.h"

#include "ShellTestSupport.h"
#include "WindowTestSupport.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

using namespace ShellTest;
using namespace Kinemora::Testing;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("program-menus"), name);
}

// Distinct colours inside the widget's screen area: a drawn menu has text and edges, an empty area one.
int coloursOn(const QImage& image, const QWidget* widget)
{
    return coloursIn(image, screenArea(*widget));
}

using ProgramMenusOnScreen = ApplicationTest::WindowTest;

TEST_F(ProgramMenusOnScreen, MenusSubmenusAndIconsShowInARealWindow)
{
    if (!runsOnXDisplay())
        return;

    ActionManager& manager = programActions();
    ShellWindow* window = openActiveWindow();
    auto* tools = new QToolBar(window);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char* name : {"documentInfo", "makeMovie", "addTitle", "addGraphic", "play", "playFullScreen",
                             "singleKeyFrameView", "multipleKeyFrameView", "help"})
        tools->addAction(manager.action(name));
    window->addToolBar(tools);
    window->setCentralWidget(new QLabel(QStringLiteral("Photos and titles of the holiday")));
    window->setGeometry(200, 150, 900, 500);
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    QMenuBar* bar = window->menuBar();
    ASSERT_TRUE(bar->isVisible());

    struct Shot {
        const char* menu;
        const char* submenu;
        const char* file;
    };
    const Shot shots[] = {{"edit", "alignSubmenu", "edit-align.png"},
                          {"title", "baselineSubmenu", "title-baseline.png"},
                          {"photo", nullptr, "photo.png"},
                          {"view", nullptr, "view.png"}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        QMenu* menu = manager.menu(shot.menu);
        const int adjustments = window->adjustments;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        // The opening ran the enabling pass with this window in front.
        EXPECT_EQ(window->adjustments, adjustments + 1);
        EXPECT_TRUE(manager.action("addGraphic")->isEnabled());
        EXPECT_FALSE(manager.action("moveLeft")->isEnabled());
        QMenu* submenu = shot.submenu ? manager.menu(shot.submenu) : nullptr;
        if (submenu) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(submenu->menuAction()).center());
            ASSERT_TRUE(waitUntil([&] { return submenu->isVisible(); }));
            EXPECT_EQ(window->adjustments, adjustments + 2);
        }
        // A loaded machine shows a menu before it has painted it: grab until both are drawn (or give up, and
        // the checks below say what is missing).
        QImage screen;
        static_cast<void>(waitUntil([&] {
            screen = grabbedScreen();
            return coloursOn(screen, menu) > 8 && (!submenu || coloursOn(screen, submenu) > 8);
        }));
        const QString file = keptAs(screen, shot.file);
        EXPECT_GT(coloursOn(screen, menu), 8) << "nothing drawn where the menu is in " << file.toStdString();
        if (submenu) {
            EXPECT_GT(coloursOn(screen, submenu), 8) << file.toStdString();
        }
        EXPECT_GT(coloursOn(screen, tools), 8) << file.toStdString();
        if (submenu)
            submenu->hide();
        menu->hide();
        ASSERT_TRUE(waitUntil([&] { return !menu->isVisible(); }));
        ASSERT_TRUE(activate(window));
    }
}

} // namespace
