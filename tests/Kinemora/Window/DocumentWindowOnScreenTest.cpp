// A new document window on the X display as a user sees it: the tool bar over the centre, the media
// browser on the left, the inspector on the right and the timeline below. The screen's pixels are kept in
// <build>/test-artifacts/document-window/.
#include "Kinemora/Window/DocumentWindow.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QDockWidget>
#include <QImage>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using DocumentWindowOnScreen = ApplicationTest::WindowTest;

TEST_F(DocumentWindowOnScreen, ANewWindowShowsItsToolBarAndDocks)
{
    if (!runsOnXDisplay())
        return;

    auto* window = new DocumentWindow(nullptr);
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    const QImage shown = grabbedWindow(*window);
    const QString file = keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("new-window.png"));

    // Each part is drawn where the layout put it: buttons with text, the browser's tabs, the dock titles.
    QToolBar* bar = window->toolBar();
    EXPECT_TRUE(bar->isVisible());
    const QRect barArea(bar->mapTo(window, QPoint(0, 0)), bar->size());
    EXPECT_GT(coloursIn(shown, barArea), 8) << file.toStdString();
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        if (!dock->isVisible())
            continue;
        const QRect area(dock->mapTo(window, QPoint(0, 0)), dock->size());
        EXPECT_GT(coloursIn(shown, area), 2) << dock->windowTitle().toStdString() << " in " << file.toStdString();
    }
    const QRect centre = window->centralWidget()->geometry();
    EXPECT_GE(centre.width(), 640);
    EXPECT_GE(centre.height(), 480);
    EXPECT_EQ(window->windowTitle(), "Untitled[*]");
}

} // namespace
