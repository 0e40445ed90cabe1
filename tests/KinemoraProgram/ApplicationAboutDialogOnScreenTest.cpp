// The about box as a person opens it on the X display: Window > About Kinemora in the untitled window's
// menu bar shows the box with its logo drawn, and Escape closes it. The screen is kept as
// <build>/test-artifacts/about-box/about-box.png. The test runs itself again on the X platform when the
// suite runs offscreen, and is skipped without a display.
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Shell/ApplicationAboutDialog.h"

#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

TEST(ApplicationAboutDialogOnScreen, WindowMenuOpensTheBoxWithItsLogoAndEscapeClosesIt)
{
    if (!runsOnXDisplay())
        return;

    auto* application = static_cast<Application*>(QCoreApplication::instance());
    ASSERT_FALSE(application->baseDocumentWindows().isEmpty());
    BaseDocumentWindow* window = application->baseDocumentWindows().first();
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));

    QMenuBar* bar = window->menuBar();
    QMenu* menu = application->actionManager()->menu(QStringLiteral("window"));
    QAction* about = application->actionManager()->action(QStringLiteral("about"));
    ASSERT_TRUE(bar && menu && about);
    EXPECT_EQ(about->text(), "About Kinemora");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));

    // The box runs modally inside the click on its entry: it is looked at and closed from in there.
    QString shown;
    int logoColours = 0;
    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        ApplicationAboutDialog* dialog = nullptr;
        const bool exposed = waitUntil([&] {
            dialog = qobject_cast<ApplicationAboutDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed();
        });
        if (!exposed) {
            ADD_FAILURE() << "no about box showed";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        shown = dialog->windowTitle();
        auto* logo = dialog->findChildren<QLabel*>().value(0);
        QImage screen;
        // A loaded machine shows the box before it has painted.
        waitUntil([&] {
            screen = grabbedScreen();
            logoColours = coloursIn(screen, screenArea(*logo));
            return logoColours > 8;
        });
        keptAsArtifact(screen, QStringLiteral("about-box"), QStringLiteral("about-box.png"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        closedByEscape = waitUntil([] { return QApplication::activeModalWidget() == nullptr; });
        if (!closedByEscape)
            dialog->reject();
    });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(about).center());

    EXPECT_EQ(shown, "About Kinemora " + QCoreApplication::applicationVersion());
    EXPECT_GT(logoColours, 8) << "the logo is blank";
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
