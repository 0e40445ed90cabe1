// The message about protected audio on the X display as a user sees it, over the window that imported it.
// The screen's pixels are kept in <build>/test-artifacts/document-window/.
#include "Kinemora/Window/DocumentWindow.h"

#include "MediaFileSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using ProtectedAudioOnScreen = ApplicationTest::WindowTest;

TEST_F(ProtectedAudioOnScreen, TheMessageShowsItsTextAndContinueButton)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder folder;
    const QString song = folder.filePath("song.m4p");
    ASSERT_TRUE(writeSound(song));
    auto* window = new DocumentWindow(nullptr);
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    window->processFiles({song}, nullptr, 0);
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(waitUntil([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
    // The box is a window of its own over the document window.
    const QImage shown = grabbedScreen();
    const QString file =
        keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("protected-audio.png"));
    EXPECT_GT(coloursIn(shown, screenArea(*box)), 8) << file.toStdString();
    ASSERT_EQ(box->buttons().size(), 1);
    QAbstractButton* proceed = box->buttons().front();
    EXPECT_TRUE(proceed->isVisible());
    EXPECT_EQ(proceed->text(), "Continue");
    proceed->click();
    EXPECT_TRUE(waitUntil([&] { return !box->isVisible(); }));
    window->cleanDocument();
}

} // namespace
