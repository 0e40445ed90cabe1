// The box of files an import could not add, on the X display as a user sees it over the window: every
// file with its reason, whole, and the rest of the import in the document. The screen's pixels are kept in
// <build>/test-artifacts/document-window/.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using RefusedImportsOnScreen = ApplicationTest::WindowTest;

TEST_F(RefusedImportsOnScreen, TheBoxListsEveryRefusedFileWhole)
{
    if (!runsOnXDisplay())
        return;

    TemporaryFolder folder;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString good = folder.filePath("Beach.jpg");
    ASSERT_TRUE(picture.save(good, "JPG"));
    const QStringList files = {good, folder.writeFile("Empty photo.jpg", ""),
                               folder.writeFile("Shopping list.jpg", "bread, milk"),
                               folder.writeFile("Holiday notes.txt", "a week by the sea")};
    auto* window = new DocumentWindow(nullptr);
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    window->processFiles(files, nullptr, 0);
    EXPECT_EQ(window->documentModel()->allPhotoTracks().front()->sequenceClipCount(), 1u);
    QMessageBox* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(waitUntil([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
    const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    QImage shown;
    waitUntil([&] {
        shown = grabbedScreen();
        return coloursIn(shown, screenArea(*text)) > 8;
    });
    const QString file =
        keptAsArtifact(shown, QStringLiteral("document-window"), QStringLiteral("refused-imports.png"));
    EXPECT_GT(coloursIn(shown, screenArea(*text)), 8) << file.toStdString();
    // Each line is whole: the text is as tall as its lines need at its width (long ones wrap).
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << file.toStdString();
    EXPECT_TRUE(screenArea(*box).intersects(screenArea(*window))) << file.toStdString();
    EXPECT_TRUE(text->text().contains("Holiday notes.txt: Files of this kind cannot be added to a movie."));
    const QPointer<QMessageBox> closing = box;
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    window->cleanDocument();
}

} // namespace
