// The window's missing-media check and Gather Media...: the question after loading, the manager, the
// check again after OK, and gathering into a folder with its one undo step, problems box, cancel and
// the offer to save there.
#include "Kinemora/Dialogs/CheckMediaDialog.h"
#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Kinemora/Dialogs/MissingMediaModel.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"

#include "MediaFileSupport.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using Kinemora::Testing::waitUntil;

namespace {

// Sees every progress dialog show (inside the call that opens it, before the gather thread starts) and
// can cancel it there.
class GatherProgressWatcher : public QObject {
public:
    GatherProgressWatcher() { qApp->installEventFilter(this); }
    ~GatherProgressWatcher() override { qApp->removeEventFilter(this); }

    bool cancelOnShow = false;
    int shown = 0;
    QString label;
    int maximum = 0;
    int minimumWidth = 0;
    Qt::WindowModality modality = Qt::NonModal;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (progress && event->type() == QEvent::Show) {
            ++shown;
            label = progress->labelText();
            maximum = progress->maximum();
            minimumWidth = progress->minimumWidth();
            modality = progress->windowModality();
            if (cancelOnShow)
                progress->findChild<QPushButton*>()->click();
        }
        return false;
    }
};

class MissingMediaCommands : public ApplicationTest::WindowTest {
protected:
    void SetUp() override
    {
        ApplicationTest::WindowTest::SetUp();
        model->addPhotoTrack();
    }
    // The window over the document as built so far, its undo stack empty.
    void openWindow()
    {
        window = new DocumentWindow(model);
        ASSERT_FALSE(model->canUndo());
    }
    void TearDown() override
    {
        for (QMessageBox* box : ApplicationTest::visibleMessageBoxes())
            box->close();
        if (window) {
            window->cleanDocument();
            window->close();
        }
        ApplicationTest::WindowTest::TearDown();
    }

    // A photo of a picture file written at the path below the folder.
    void addPhoto(const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        ASSERT_TRUE(Kinemora::Testing::writePicture(folder.filePath(name), {160, 90}));
        ASSERT_TRUE(model->receiveImage(nullptr, Kinemora::Testing::fileURL(folder.filePath(name)),
                                        model->firstPhotoTrack(), nullptr, true));
    }
    QStringList photoPaths() const
    {
        QStringList paths;
        const auto track = model->firstPhotoTrack();
        for (unsigned int index = 0; index < track->sequenceClipCount(); ++index) {
            const auto path =
                std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(track->sequenceClipAtIndex(index));
            paths << Orbel::Foundation::getQString(path->imageSource()->URL().localFile());
        }
        return paths;
    }
    CheckMediaDialog* manager() const
    {
        for (CheckMediaDialog* dialog : window->findChildren<CheckMediaDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
    static QString question()
    {
        return "Missing Media|Media files referenced by this document cannot be found. Would you like to manually "
               "locate the missing files?";
    }
    QStringList boxes() const
    {
        QStringList seen;
        for (const QMessageBox* box : ApplicationTest::visibleMessageBoxes())
            seen << ApplicationTest::describe(box);
        return seen;
    }

    // Gathers into the folder below the temporary one and waits for the gather's end.
    void gatherInto(const QString& name)
    {
        const int before = progressWatcher.shown;
        window->gatherMedia();
        ASSERT_NE(window->gatherDialog(), nullptr);
        emit window->gatherDialog()->fileSelected(folder.filePath(name));
        ASSERT_TRUE(waitUntil([&] { return progressWatcher.shown > before && !window->gatherProgressDialog(); }));
    }
    bool saveOffered() const { return window->saveDialog() && window->saveDialog()->isVisible(); }

    Kinemora::Testing::TemporaryFolder folder;
    std::shared_ptr<DocumentModel> model = std::make_shared<DocumentModel>(nullptr);
    DocumentWindow* window = nullptr;
    GatherProgressWatcher progressWatcher;
};

TEST_F(MissingMediaCommands, ADocumentWithAllItsMediaAsksNothingAndCheckMediaSaysAllFound)
{
    addPhoto("Trip/lake.png");
    openWindow();
    window->autoCheckMedia();
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_TRUE(window->missingMedia());
    EXPECT_TRUE(window->missingMedia()->isEmpty());

    window->checkMedia();
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ApplicationTest::describe(box), "All Media Found|All media referenced by this document was found.");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(manager(), nullptr);
    ApplicationTest::click(box, QMessageBox::Ok);
}

TEST_F(MissingMediaCommands, AMissingFileBringsTheQuestionAfterTheFirstShowAndTheManagerAfterYes)
{
    addPhoto("Trip/lake.png");
    addPhoto("Trip/hill.png");
    // Media held elsewhere than in a file are never missing.
    ASSERT_TRUE(QFile::remove(folder.filePath("Trip/lake.png")));
    openWindow();

    window->show();
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ApplicationTest::describe(box), question());
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    ASSERT_TRUE(window->missingMedia());
    EXPECT_EQ(window->missingMedia()->size(), 1u);

    // No: nothing else.
    ApplicationTest::click(box, QMessageBox::No);
    EXPECT_FALSE(window->missingMedia());
    EXPECT_EQ(manager(), nullptr);

    // Yes: the manager lists the file.
    window->autoCheckMedia();
    box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ApplicationTest::click(box, QMessageBox::Yes);
    CheckMediaDialog* dialog = manager();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    ASSERT_EQ(dialog->missingMediaModel()->rowCount(), 1);
    EXPECT_EQ(dialog->missingMediaModel()->data(dialog->missingMediaModel()->index(0, 2)).toString(),
              folder.filePath("Trip/lake.png"));

    // Rejected: the window forgets the set and asks nothing again.
    const QPointer<CheckMediaDialog> rejected = dialog;
    dialog->reject();
    EXPECT_FALSE(window->missingMedia());
    ApplicationTest::deleteClosedWidgets();
    // Check Media... opens the manager without a question; accepted without locating, it asks again
    // 200 ms later. Had the rejection asked again, its question would have come first.
    window->checkMedia();
    EXPECT_TRUE(boxes().isEmpty());
    dialog = manager();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(waitUntil([this] { return !boxes().isEmpty(); }));
    EXPECT_EQ(boxes(), QStringList({question()}));
    EXPECT_TRUE(rejected.isNull());
    EXPECT_EQ(photoPaths(), QStringList({folder.filePath("Trip/lake.png"), folder.filePath("Trip/hill.png")}));
}

// Files of one name get their free names in the order of their paths, whatever order the document's
// reference set keeps them in (it orders them by address).
TEST_F(MissingMediaCommands, TheFilesToGatherComeInTheOrderOfTheirKindsAndPaths)
{
    for (const char* name : {"Two/a.png", "One/a.png", "Three/a.png", "Four/a.png"})
        addPhoto(name);
    QStringList paths;
    for (const auto& item : GatherMediaThread::itemsOf(*model))
        paths << item.path;
    EXPECT_EQ(paths,
              QStringList({folder.filePath("Four/a.png"), folder.filePath("One/a.png"), folder.filePath("Three/a.png"),
                           folder.filePath("Two/a.png")}));
}

TEST_F(MissingMediaCommands, GatheringCopiesIntoTheFolderInOneUndoStepAndOffersToSaveThere)
{
    Preferences::instance()->setDocumentDirectory(folder.path());
    addPhoto("One/a.png");
    addPhoto("Two/a.png");
    openWindow();
    const QStringList before = photoPaths();

    window->gatherMedia();
    QFileDialog* chooser = window->gatherDialog();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(chooser->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(chooser->windowModality(), Qt::WindowModal);
    EXPECT_EQ(chooser->directory().absolutePath(), folder.path());
    // An empty choice does nothing.
    emit chooser->fileSelected(QString());
    EXPECT_EQ(window->gatherDialog(), nullptr);
    EXPECT_FALSE(model->canUndo());

    folder.writeFile("Trip/Gathered/.keep", "");
    gatherInto("Trip/Gathered");
    EXPECT_EQ(
        photoPaths(),
        QStringList({folder.filePath("Trip/Gathered/Photos/a.png"), folder.filePath("Trip/Gathered/Photos/a_1.png")}));
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_TRUE(saveOffered());
    EXPECT_EQ(window->saveDialog()->directory().absolutePath(), folder.filePath("Trip/Gathered"));
    window->saveDialog()->reject();
    // The next folder dialog starts in the gathered folder's parent.
    EXPECT_EQ(Preferences::instance()->documentDirectory(), folder.filePath("Trip"));
    window->gatherMedia();
    EXPECT_EQ(window->gatherDialog()->directory().absolutePath(), folder.filePath("Trip"));

    // A second gather into the same folder copies nothing, changes nothing and offers no save.
    gatherInto("Trip/Gathered");
    EXPECT_TRUE(window->gatherChangedPaths().isEmpty());
    EXPECT_FALSE(saveOffered());
    EXPECT_TRUE(boxes().isEmpty());

    // One undo step puts every old path back.
    model->undo();
    EXPECT_EQ(photoPaths(), before);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(MissingMediaCommands, AFileThatCannotBeCopiedIsReportedAndTheOthersStillApplied)
{
    addPhoto("One/a.png");
    addPhoto("Two/b.png");
    ASSERT_TRUE(QFile::remove(folder.filePath("Two/b.png")));
    openWindow();
    folder.writeFile("Gathered/.keep", "");
    gatherInto("Gathered");
    EXPECT_EQ(window->gatherFailedPaths().values(), QList<QString>({folder.filePath("Two/b.png")}));
    EXPECT_EQ(photoPaths(), QStringList({folder.filePath("Gathered/Photos/a.png"), folder.filePath("Two/b.png")}));
    QMessageBox* box = ApplicationTest::waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ApplicationTest::describe(box), "Gather Media Problems|Some media items could not be copied.");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_FALSE(saveOffered());
    ApplicationTest::click(box, QMessageBox::Ok);
    EXPECT_TRUE(saveOffered());
    window->saveDialog()->reject();
}

TEST_F(MissingMediaCommands, ACancelledGatherChangesNothingAndOpensNoDialog)
{
    addPhoto("One/a.png");
    addPhoto("Two/b.png");
    openWindow();
    const QStringList before = photoPaths();
    folder.writeFile("Gathered/.keep", "");
    progressWatcher.cancelOnShow = true;
    gatherInto("Gathered");
    EXPECT_EQ(progressWatcher.label, "Gathering media...");
    EXPECT_EQ(progressWatcher.maximum, 1000);
    EXPECT_EQ(progressWatcher.minimumWidth, 360);
    EXPECT_EQ(progressWatcher.modality, Qt::WindowModal);
    EXPECT_EQ(photoPaths(), before);
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(saveOffered());
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace
