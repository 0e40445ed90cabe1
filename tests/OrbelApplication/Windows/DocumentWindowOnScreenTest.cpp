// A document window as a person sees it on the X display: its title with the modified marker, its own
// menu bar with the standard menus, the File menu opened with the document's actions enabled, and the
// save question over the window. The screen's pixels are kept as PNG files in
// <build>/test-artifacts/document-window/. The test runs itself again on the X platform when the suite
// runs offscreen, and is skipped without a display.
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace ApplicationTest;
using namespace Kinemora::Testing;

namespace {

QString keptAs(const QImage& image, const QString& name)
{
    return keptAsArtifact(image, QStringLiteral("document-window"), name);
}

using DocumentWindowOnScreen = WindowTest;

TEST_F(DocumentWindowOnScreen, MenusAndTheSaveQuestionShowInARealWindow)
{
    if (!runsOnXDisplay())
        return;

    TestDocumentWindow* window = application().openWindow();
    window->setCentralWidget(new QLabel(QStringLiteral("Photos and titles of the holiday")));
    // A saved file to revert to: Revert to Saved is offered only when it exists.
    const TemporaryFolder folder;
    window->setFilePath(folder.writeFile(QStringLiteral("Holiday.knm53"), QByteArray("saved")));
    window->document().setTitle(QStringLiteral("Holiday"));
    window->setGeometry(200, 150, 640, 400);
    window->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    EXPECT_EQ(window->windowTitle(), "Holiday[*]");
    EXPECT_TRUE(window->isWindowModified());

    // The File menu, opened with the mouse from the window's own menu bar.
    QMenuBar* bar = window->menuBar();
    ASSERT_TRUE(bar->isVisible());
    BaseActionManager& manager = *application().actionManager();
    QMenu* file = manager.menu("file");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(waitUntil([&] { return file->isVisible(); }));
    for (const char* name : {"new", "open", "close", "save", "saveAs", "revertToSaved", "quit"})
        EXPECT_TRUE(manager.action(name)->isEnabled()) << name;
    for (const char* name : {"print", "pageSetup"})
        EXPECT_FALSE(manager.action(name)->isEnabled()) << name;
    const QImage menuShot = grabbedScreen();
    const QString menuFile = keptAs(menuShot, QStringLiteral("file-menu.png"));
    const QRect menuArea = screenArea(*file);
    EXPECT_GT(coloursIn(menuShot, menuArea), 8) << "nothing drawn where the menu is in " << menuFile.toStdString();
    EXPECT_GT(coloursIn(menuShot, screenArea(*bar)), 8) << menuFile.toStdString();
    file->hide();

    // The save question, as a sheet of the window.
    window->close();
    QMessageBox* question = waitForMessageBox();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(waitUntil([&] { return question->windowHandle() && question->windowHandle()->isExposed(); }));
    const QImage questionShot = grabbedScreen();
    const QString questionFile = keptAs(questionShot, QStringLiteral("save-question.png"));
    EXPECT_GT(coloursIn(questionShot, screenArea(*question)), 8) << questionFile.toStdString();
    click(question, QMessageBox::Cancel);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
