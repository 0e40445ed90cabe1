// An old document whose import left parts out, opened as a person opens it on the X display: its window
// shows one message over it that lists what was left out. The screen is kept as
// <build>/test-artifacts/old-document/left-out.png. The test runs itself again on the X platform when the
// suite runs offscreen, and is skipped without a display.
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

TEST(OldDocumentMessageOnScreen, TheOpenedWindowListsWhatTheImportLeftOut)
{
    if (!runsOnXDisplay())
        return;

    const QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(bytes, "old-left-out.xml");
    TemporaryFolder folder;
    const QString path = folder.writeFile(QStringLiteral("Holiday.knm41"), bytes);
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    ASSERT_TRUE(application->openFile(path));

    DocumentWindow* window = nullptr;
    for (BaseDocumentWindow* each : application->baseDocumentWindows())
        if (auto* document = qobject_cast<DocumentWindow*>(each); document && document->filePath().endsWith("knm45"))
            window = document;
    ASSERT_TRUE(window);
    const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox* box = boxes.front();
    ASSERT_TRUE(waitUntil([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Old Document"));
    for (const char* line : {"could not be brought over", "clips of a kind this version cannot read",
                             "became a blank slide", "inputCurve", "no photo with key frames"})
        EXPECT_TRUE(box->text().contains(QLatin1String(line))) << line;
    QImage screen;
    // A loaded machine shows the box before it has painted its text.
    EXPECT_TRUE(waitUntil([&] {
        screen = grabbedScreen();
        return coloursIn(screen, screenArea(*box)) > 8;
    }));
    keptAsArtifact(screen, QStringLiteral("old-document"), QStringLiteral("left-out.png"));
    box->done(QMessageBox::Ok);
    window->cleanDocument();
    window->close();
}

} // namespace
