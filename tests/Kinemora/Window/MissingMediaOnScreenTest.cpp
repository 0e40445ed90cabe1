// Missing media and gathering on the X display as a user meets them: a saved document opened after its
// photos moved asks to locate them, the Missing Media Manager shows a found and a missing row, the
// preview shows the located photo again and Ctrl+Z makes it missing again; File > Check Media... and
// File > Gather Media... from the program's menu. The screen's pixels are kept in
// <build>/test-artifacts/missing-media/.
#include "Kinemora/Dialogs/CheckMediaDialog.h"
#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/Unarchiver.h"

#include "MediaFileSupport.h"
#include "ShellTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

using Kinemora::Testing::coloursIn;
using Kinemora::Testing::fileURL;
using Kinemora::Testing::grabbedScreen;
using Kinemora::Testing::grabbedWindow;
using Kinemora::Testing::keptAsArtifact;
using Kinemora::Testing::runsOnXDisplay;
using Kinemora::Testing::screenArea;
using Kinemora::Testing::showsColour;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Kinemora::Testing::writePicture;

namespace {

const QColor MissingMediaLakeColour(30, 80, 200);

bool missingMediaWindowExposed(QWidget* widget)
{
    return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
}

// Grabs every progress dialog as it shows, before the gather thread starts.
class ProgressDialogGrabber : public QObject {
public:
    ProgressDialogGrabber() { qApp->installEventFilter(this); }
    ~ProgressDialogGrabber() override { qApp->removeEventFilter(this); }
    QImage grabbed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (progress && event->type() == QEvent::Show && grabbed.isNull()) {
            progress->adjustSize();
            grabbed = progress->grab().toImage();
        }
        return false;
    }
};

class MissingMediaOnScreen : public ApplicationTest::WindowTest {
protected:
    // A new shown window that reads the file, as the program opens a document.
    DocumentWindow* openDocument(const QString& path)
    {
        auto* window = new DocumentWindow(nullptr);
        window->resize(1280, 800);
        window->show();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::shared_ptr<DocumentModel> model = window->documentModel();
        model->disableUndo();
        const Orbel::Foundation::Unarchiver unarchiver(Orbel::Foundation::makeData(file.readAll()));
        model->unarchive(unarchiver.root());
        model->motionModel()->didLoadFromPath(Orbel::Foundation::makeString(path));
        model->enableUndo();
        model->documentDidChange();
        window->setFilePath(path);
        window->cleanDocument();
        return window;
    }
    // A saved document of two photos, lake first, in Trip/.
    QString savedDocument()
    {
        QDir().mkpath(folder.filePath("Trip"));
        EXPECT_TRUE(writePicture(folder.filePath("Trip/lake.png"), {320, 240}, MissingMediaLakeColour));
        EXPECT_TRUE(writePicture(folder.filePath("Trip/hill.png"), {320, 240}, Qt::darkGreen));
        auto* window = new DocumentWindow(nullptr);
        const auto model = window->documentModel();
        if (!model->firstPhotoTrack())
            model->addPhotoTrack();
        for (const char* name : {"Trip/lake.png", "Trip/hill.png"})
            model->receiveImage(nullptr, fileURL(folder.filePath(name)), model->firstPhotoTrack(), nullptr, true);
        const QString path = folder.filePath("Trip/trip.knm53");
        EXPECT_TRUE(window->saveFile(path));
        window->cleanDocument();
        window->close();
        ApplicationTest::deleteClosedWidgets();
        return path;
    }
    static QString firstPhotoPath(const DocumentWindow& window)
    {
        const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
            window.documentModel()->firstPhotoTrack()->sequenceClipAtIndex(0));
        return photo ? Orbel::Foundation::getQString(photo->imageSource()->URL().localFile()) : QString();
    }
    QImage previewPixels(DocumentWindow& window)
    {
        QImage shown = grabbedWindow(window);
        const QRect area(window.preview()->mapTo(&window, QPoint(0, 0)), window.preview()->size());
        return shown.copy(area);
    }

    TemporaryFolder folder;
};

TEST_F(MissingMediaOnScreen, AMovedPhotoIsAskedForLocatedAndShownAgainAndUndoMakesItMissingAgain)
{
    if (!runsOnXDisplay())
        return;
    const QString path = savedDocument();
    // Both photos move away; only the lake is found again, in Moved/.
    QDir().mkpath(folder.filePath("Moved"));
    ASSERT_TRUE(QFile::rename(folder.filePath("Trip/lake.png"), folder.filePath("Moved/lake.png")));
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/hill.png")));

    DocumentWindow* window = openDocument(path);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window); }));
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Missing Media");
    ApplicationTest::click(box, QMessageBox::Yes);
    CheckMediaDialog* manager = window->findChild<CheckMediaDialog*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(manager); }));
    ASSERT_EQ(manager->missingMediaModel()->rowCount(), 2);

    // Locate the lake: click its row, then Locate..., and choose the file.
    int lakeRow = 0;
    for (int row = 0; row < 2; ++row)
        if (manager->missingMediaModel()
                ->data(manager->missingMediaModel()->index(row, 2))
                .toString()
                .endsWith("lake.png"))
            lakeRow = row;
    QTreeView* list = manager->dataView();
    const QRect rowArea = list->visualRect(manager->missingMediaModel()->index(lakeRow, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowArea.center());
    QTest::mouseClick(manager->locateButton(), Qt::LeftButton);
    QFileDialog* files = manager->fileDialog();
    ASSERT_TRUE(waitUntil([&] { return files->isVisible(); }));
    emit files->fileSelected(folder.filePath("Moved/lake.png"));
    files->close();
    // Unselected, so that both status colours show.
    list->clearSelection();
    list->header()->resizeSections(QHeaderView::ResizeToContents);
    manager->resize(760, 260);

    QImage shown;
    const QRect listArea = screenArea(*list->viewport());
    waitUntil([&] {
        shown = grabbedScreen();
        return showsColour(shown.copy(listArea), QColor(0, 255, 0))
            && showsColour(shown.copy(listArea), QColor(255, 0, 0));
    });
    const QString file = keptAsArtifact(shown, "missing-media", "manager-found-and-missing.png");
    EXPECT_TRUE(showsColour(shown.copy(listArea), QColor(0, 255, 0))) << file.toStdString();
    EXPECT_TRUE(showsColour(shown.copy(listArea), QColor(255, 0, 0))) << file.toStdString();

    // OK: the preview shows the lake again; the hill is still missing, so the question comes back.
    QTest::mouseClick(manager->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ApplicationTest::click(box, QMessageBox::No);
    window->setViewTab(2);
    QImage preview;
    waitUntil([&] {
        preview = previewPixels(*window);
        return showsColour(preview, MissingMediaLakeColour);
    });
    const QString previewFile = keptAsArtifact(preview, "missing-media", "preview-located.png");
    EXPECT_EQ(firstPhotoPath(*window), folder.filePath("Moved/lake.png"));
    EXPECT_TRUE(showsColour(preview, MissingMediaLakeColour)) << previewFile.toStdString();

    // Ctrl+Z: the lake's file is the missing one again, and the preview says "Missing" in white over the
    // picture it last had.
    ASSERT_TRUE(ShellTest::activate(window));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(firstPhotoPath(*window), folder.filePath("Trip/lake.png"));
    waitUntil([&] {
        preview = previewPixels(*window);
        return showsColour(preview, Qt::white);
    });
    const QString undoneFile = keptAsArtifact(preview, "missing-media", "preview-undone.png");
    EXPECT_TRUE(showsColour(preview, Qt::white)) << undoneFile.toStdString();
    window->cleanDocument();
}

TEST_F(MissingMediaOnScreen, CheckMediaAndGatherMediaFromTheFileMenu)
{
    if (!runsOnXDisplay())
        return;
    const QString path = savedDocument();
    DocumentWindow* window = openDocument(path);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window); }));
    ASSERT_TRUE(ShellTest::activate(window));

    ShellTest::programActions().action("checkMedia")->trigger();
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ApplicationTest::describe(box), "All Media Found|All media referenced by this document was found.");
    ApplicationTest::click(box, QMessageBox::Ok);

    ASSERT_TRUE(ShellTest::activate(window));
    ProgressDialogGrabber progress;
    ShellTest::programActions().action("gatherMedia")->trigger();
    QFileDialog* chooser = window->gatherDialog();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(chooser); }));
    const QString target = folder.filePath("Gathered");
    QDir().mkpath(target);
    emit chooser->fileSelected(target);
    ASSERT_TRUE(waitUntil([&] { return window->saveDialog() && window->saveDialog()->isVisible(); }));
    EXPECT_EQ(window->saveDialog()->directory().absolutePath(), target);
    EXPECT_EQ(QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Photos"}));
    EXPECT_EQ(QDir(target + "/Photos").entryList(QDir::Files, QDir::Name), QStringList({"hill.png", "lake.png"}));
    ASSERT_FALSE(progress.grabbed.isNull());
    const QString file = keptAsArtifact(progress.grabbed, "missing-media", "gather-progress.png");
    EXPECT_GT(coloursIn(progress.grabbed, progress.grabbed.rect()), 8) << file.toStdString();

    ASSERT_TRUE(waitUntil([&] { return missingMediaWindowExposed(window->saveDialog()); }));
    const QImage saving = grabbedScreen();
    keptAsArtifact(saving, "missing-media", "gather-save-dialog.png");
    window->saveDialog()->reject();
    window->cleanDocument();
}

} // namespace
