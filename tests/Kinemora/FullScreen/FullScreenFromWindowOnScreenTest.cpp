// Full-screen playback started from a real document window: from the View menu, the tool bar and Ctrl+G,
// playing a copy of the movie from the play time on the chosen screen, one window at a time, and Escape
// back to the untouched document.
#include "Kinemora/FullScreen/FullScreenPlayback.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "FullScreenSupport.h"
#include "ShellTestSupport.h"
#include "Support/ChildRun.h"
#include "Support/ScreenCapture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace Kinemora::Testing {
namespace {

void skipWithoutDisplay()
{
    GTEST_SKIP() << "no X display in this environment";
}

// Like runsOnXWithSoftwareGL, in a child process on an X server of its own with two X screens. (Xvfb's
// Xinerama lays both heads at one origin, where the toolkit sees a single screen.)
bool runsOnTwoXScreens()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        skipWithoutDisplay();
        return false;
    }
    if (qgetenv("KINEMORA_TEST_TWO_SCREENS") != "1") {
        QByteArray output;
        ChildRun run{{{"QT_QPA_PLATFORM", "xcb"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"KINEMORA_TEST_TWO_SCREENS", "1"}},
                     {},
                     {"-screen", "0", "1280x800x24", "-screen", "1", "1280x800x24"}};
        EXPECT_TRUE(passesInChildProcess(run, &output)) << output.toStdString();
        return false;
    }
    return true;
}

class FullScreenFromWindow : public FullScreenTest {
protected:
    DocumentWindow* openDocumentWindow(int photos)
    {
        auto* window = new DocumentWindow(documentWithPhotos(folder, photos));
        window->resize(1100, 760);
        window->show();
        window->cleanDocument();
        EXPECT_TRUE(ShellTest::activate(window));
        return window;
    }

    // The one full-screen window that opened, once it is shown.
    FullScreenPreviewView* openedWindow()
    {
        EXPECT_TRUE(waitRunning([] { return fullScreenWindows().size() == 1; }));
        const auto windows = fullScreenWindows();
        if (windows.size() != 1)
            return nullptr;
        EXPECT_TRUE(waitRunning([&] { return isExposed(windows.first()); }));
        return windows.first();
    }

    // Escape in the full-screen window; true once it is gone.
    bool escape(FullScreenPreviewView* window)
    {
        QPointer<FullScreenPreviewView> kept(window);
        QTest::keyClick(window, Qt::Key_Escape);
        return waitRunning([&] { return kept.isNull(); }) && !IsFullScreenWindowPlaying();
    }
};

TEST_F(FullScreenFromWindow, MenuToolBarAndCtrlGPlayACopyFromThePlayTimeAndEscapeReturnsToTheDocument)
{
    if (!runsOnXWithSoftwareGL())
        return;
    DocumentWindow* window = openDocumentWindow(2);
    ASSERT_TRUE(window);
    ActionManager& manager = ShellTest::programActions();
    QAction* action = manager.action(QStringLiteral("playFullScreen"));
    manager.disableAllActions();
    window->adjustActions(&manager);
    ASSERT_TRUE(action->isEnabled());
    const auto document = window->documentModel();
    const QByteArray before = documentText(document);

    QToolBar* bar = window->toolBar();
    const std::function<void()> ways[] = {
        [&] {
            QMenu* view = manager.menu(QStringLiteral("view"));
            QMenuBar* menus = window->menuBar();
            QTest::mouseClick(menus, Qt::LeftButton, Qt::NoModifier,
                              menus->actionGeometry(view->menuAction()).center());
            ASSERT_TRUE(waitRunning([&] { return view->isVisible(); }));
            ASSERT_TRUE(action->isEnabled());
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->actionGeometry(action).center());
        },
        [&] {
            QWidget* button = bar->widgetForAction(action);
            ASSERT_TRUE(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        },
        [&] { QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier); },
    };
    const char* names[] = {"View > Play Full Screen", "tool bar", "Ctrl+G"};
    float playTime = 1.5f;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(names[way]);
        ASSERT_TRUE(ShellTest::activate(window));
        window->setPlayTime(playTime);
        window->playPreviewPressed();
        ASSERT_TRUE(window->isPlaying());
        ways[way]();
        FullScreenPreviewView* shown = openedWindow();
        ASSERT_TRUE(shown);
        // The window's own player stopped; the copy plays from the play time.
        EXPECT_FALSE(window->isPlaying());
        EXPECT_TRUE(shown->player()->isPlaying());
        EXPECT_NE(shown->player()->motionModel(), document->motionModel());
        EXPECT_LT(shown->player()->playTime().seconds(), window->playTime() + 3.0f);
        EXPECT_GE(shown->player()->playTime().seconds(), window->playTime() - 0.01f);
        EXPECT_TRUE(shown->isFullScreen());
        // The keys go to it.
        EXPECT_TRUE(waitRunning([&] { return shown->isActiveWindow(); }));
        EXPECT_EQ(shown->geometry(), QGuiApplication::primaryScreen()->geometry());

        // A second request opens nothing and leaves the playing copy alone.
        ASSERT_TRUE(ShellTest::activate(window));
        action->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(fullScreenWindows().size(), 1);
        EXPECT_TRUE(shown->player()->isPlaying());

        EXPECT_TRUE(escape(shown));
        EXPECT_EQ(documentText(document), before);
        EXPECT_FALSE(window->isWindowModified());
        playTime += 1.0f;
    }
}

TEST_F(FullScreenFromWindow, TheChosenScreenIsCoveredWhenItExistsElseThePrimary)
{
    if (!runsOnXWithSoftwareGL())
        return;
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    DocumentWindow* window = openDocumentWindow(1);
    ASSERT_TRUE(window);
    for (const unsigned int index : {0u, 1u}) {
        SCOPED_TRACE(index);
        Preferences::instance()->setFullScreenPreviewScreenIndex(index);
        window->playFullScreen();
        FullScreenPreviewView* shown = openedWindow();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->windowHandle()->screen(), QGuiApplication::primaryScreen());
        EXPECT_EQ(shown->geometry(), QGuiApplication::primaryScreen()->geometry());
        EXPECT_TRUE(escape(shown));
    }
}

TEST_F(FullScreenFromWindow, OnTwoScreensTheSecondIsCoveredWhenChosen)
{
    if (!runsOnTwoXScreens())
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    DocumentWindow* window = openDocumentWindow(1);
    ASSERT_TRUE(window);
    for (const unsigned int index : {1u, 0u}) {
        SCOPED_TRACE(index);
        Preferences::instance()->setFullScreenPreviewScreenIndex(index);
        window->playFullScreen();
        FullScreenPreviewView* shown = openedWindow();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->windowHandle()->screen(), screens.at(int(index)));
        EXPECT_EQ(shown->geometry(), screens.at(int(index))->geometry());
        // The picture reaches that screen: its middle shows the photo's many colours.
        QImage seen;
        const QRect middle(540, 300, 200, 200);
        waitRunning([&] {
            QCoreApplication::processEvents();
            seen = screens.at(int(index))->grabWindow(0).toImage();
            return coloursIn(seen, middle) > 50;
        });
        const QString file =
            keptAsArtifact(seen, QStringLiteral("full-screen"), QStringLiteral("screen-%1.png").arg(index));
        EXPECT_GT(coloursIn(seen, middle), 50) << file.toStdString();
        EXPECT_TRUE(escape(shown));
    }
}

} // namespace
} // namespace Kinemora::Testing
