// An old document whose import left parts out, and a current one with clips this version cannot read,
// opened as a person opens them on the X display: each window shows one message over it that says what was
// left out. The screens are kept as <build>/test-artifacts/old-document/left-out.png and
// current-clips-left-out.png. The test runs itself again on the X platform when the
// suite runs offscreen, and is skipped without a display.
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include "DocumentWithTitles.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;

// Opens the file, checks the one message over its window and keeps the screen as `artifact`.
void expectMessageOverOpenedWindow(const QString& path, const QString& title, const QStringList& lines,
                                   const QString& artifact)
{
    auto* application = static_cast<Application*>(QCoreApplication::instance());
    ASSERT_TRUE(application->openFile(path));
    DocumentWindow* window = nullptr;
    const QString opened = QFileInfo(path).completeBaseName();
    for (BaseDocumentWindow* each : application->baseDocumentWindows())
        if (auto* document = qobject_cast<DocumentWindow*>(each);
            document && QFileInfo(document->filePath()).completeBaseName() == opened)
            window = document;
    ASSERT_TRUE(window);
    const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox* box = boxes.front();
    ASSERT_TRUE(waitUntil([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
    EXPECT_EQ(box->windowTitle(), title);
    for (const QString& line : lines)
        EXPECT_TRUE(box->text().contains(line)) << line.toStdString();
    QImage screen;
    // A loaded machine shows the box before it has painted its text.
    EXPECT_TRUE(waitUntil([&] {
        screen = grabbedScreen();
        return coloursIn(screen, screenArea(*box)) > 8;
    }));
    keptAsArtifact(screen, QStringLiteral("old-document"), artifact);
    box->done(QMessageBox::Ok);
    window->cleanDocument();
    window->close();
}

TEST(OldDocumentMessageOnScreen, TheOpenedWindowListsWhatTheImportLeftOut)
{
    if (!runsOnXDisplay())
        return;

    const QuietKeyedLog quiet;
    KINEMORA_KEYED_FIXTURE(bytes, "old-left-out.xml");
    TemporaryFolder folder;
    expectMessageOverOpenedWindow(folder.writeFile(QStringLiteral("Holiday.knm41"), bytes),
                                  QStringLiteral("Old Document"),
                                  {"could not be brought over", "clips of a kind this version cannot read",
                                   "became a blank slide", "inputCurve", "no photo with key frames"},
                                  QStringLiteral("left-out.png"));
}

TEST(OldDocumentMessageOnScreen, ACurrentDocumentsWindowSaysWhichClipsItCouldNotRead)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder folder;
    const QByteArray written = documentWithTwoTitles(folder);
    ASSERT_EQ(written.count(TitleKind), 2);
    expectMessageOverOpenedWindow(
        folder.writeFile(QStringLiteral("Harbour.knm53"), QByteArray(written).replace(TitleKind, FutureKind)),
        QStringLiteral("Clips Left Out"),
        {"2 clips of the document \"Harbour.knm53\" could not be read", "\"future-clip\"",
         "Saving the document keeps only what was read."},
        QStringLiteral("current-clips-left-out.png"));
}

} // namespace
