// A document file changed behind its window (another program, another window, a sync tool): a save asks
// before it overwrites that version, and Revert to Saved reads the saved file again.
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "OrbelApplication/Actions/BaseActionManager.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

using namespace ApplicationTest;
using Kinemora::Testing::TemporaryFolder;

namespace {

// Clicks the box's button of that text.
void clickText(QMessageBox* box, const QString& text)
{
    // ASSERT_ macros return from the function they stand in, so a failure here ends this helper
    // and the calling test goes on.
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            deleteClosedWidgets();
            // Deleting the closed box can take its other buttons along, so the loop must not go on
            // to the next pointer.
            return;
        }
    }
    FAIL() << "no button " << text.toStdString() << " in " << describe(box).toStdString();
}

class DocumentChangedOnDisk : public WindowTest {
protected:
    TemporaryFolder m_folder;

    // A window that saved Trip.knm53 and was changed since; then another program rewrote the file.
    TestDocumentWindow* windowWhoseFileChanged()
    {
        TestDocumentWindow* window = application().openWindow();
        window->document().setTitle("mine");
        // EXPECT and not ASSERT, because the ASSERT_ macros compile only in functions that return
        // void. This save gives the window the file version that it later compares with the disk.
        EXPECT_TRUE(window->saveFile(path()));
        // Changed after the save, so the window holds an edit that a revert would lose and a save
        // would write.
        window->document().setTitle("mine, changed");
        m_folder.writeFile("Trip.knm53", "written by another program, a little longer");
        return window;
    }
    QString path() const { return m_folder.filePath("Trip.knm53"); }
};

TEST_F(DocumentChangedOnDisk, ASaveAsksBeforeOverwritingAnotherVersionAndDoesWhatTheAnswerSays)
{
    const QByteArray theirs = "written by another program, a little longer";
    const struct {
        const char* answer;
        // What the file holds afterwards: the other program's version or the window's.
        bool ours;
        // Whether the window still has unsaved changes. After Cancel "mine, changed" exists only
        // in the window, so it stays modified; after Save Anyway the file holds it and the window
        // is clean.
        bool window_modified;
    } cases[] = {{"Cancel", false, true}, {"Save Anyway", true, false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.answer);
        TestDocumentWindow* window = windowWhoseFileChanged();
        EXPECT_TRUE(window->fileChangedOnDisk(path()));
        // False does not mean a failed write here: the call returns with the question still open,
        // and the answer decides whether anything is written.
        EXPECT_FALSE(window->saveFile(path()));
        QMessageBox* question = waitForMessageBox();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(describe(question),
                  "Document Changed|The document \"Trip.knm53\" has been changed by another application.");
        EXPECT_EQ(question->informativeText(), "Do you want to save anyway?");
        EXPECT_EQ(m_folder.readFile("Trip.knm53"), theirs) << "nothing is written before the answer";
        clickText(question, entry.answer);
        // Read without waiting, so the answer's save has to be finished by the time clickText
        // returns.
        const QByteArray now = m_folder.readFile("Trip.knm53");
        if (entry.ours) {
            EXPECT_NE(now.indexOf("mine, changed"), -1) << now.toStdString();
        } else {
            EXPECT_EQ(now, theirs);
        }
        EXPECT_EQ(window->isWindowModified(), entry.window_modified);
        // Once saved, the window knows the version it wrote: the next save asks nothing.
        if (entry.ours) {
            EXPECT_FALSE(window->fileChangedOnDisk(path()));
        }
        window->cleanDocument();
        // Both rows use the same path, so the first row's window has to be gone before the next
        // one opens and saves there.
        closeAllWindows();
    }
}

TEST_F(DocumentChangedOnDisk, AnUnchangedFileOrAnotherTargetIsSavedWithoutAQuestion)
{
    TestDocumentWindow* window = application().openWindow();
    window->document().setTitle("mine");
    ASSERT_TRUE(window->saveFile(path()));
    window->document().setTitle("again");
    // The document has changed but the file has not: the check looks at the version on disk, which
    // is still the one this window wrote.
    EXPECT_FALSE(window->fileChangedOnDisk(path()));
    EXPECT_TRUE(window->saveFile(path()));
    m_folder.writeFile("Other.knm53", "someone's");
    // The window never saved to Other.knm53 and so has no earlier version to compare; the file's
    // mere existence does not count as a change.
    EXPECT_FALSE(window->fileChangedOnDisk(m_folder.filePath("Other.knm53")));
    QFile::remove(path());
    EXPECT_FALSE(window->fileChangedOnDisk(path())) << "a file gone has no version to lose";
    // Covers all the steps above at once: a question from any of them would still be open here.
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
}

TEST_F(DocumentChangedOnDisk, RevertReadsTheSavedFileAgainInTheWindowsPlace)
{
    for (const char* way : {"Revert to Saved", "Revert in the question of a save"}) {
        SCOPED_TRACE(way);
        // The revert may delete this window while the test still refers to it; QPointer then turns
        // null where a plain pointer would dangle.
        QPointer<TestDocumentWindow> window = windowWhoseFileChanged();
        // Emptied after the setup, so that the list compared below holds only what the revert
        // reads.
        application().readPaths.clear();
        // Made a std::string to compare the text; comparing the two char pointers would compare
        // addresses.
        if (std::string(way) == "Revert to Saved") {
            window->revertToSaved();
            QMessageBox* question = waitForMessageBox();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(describe(question),
                      "Revert to Saved|Do you want to revert to the most recently saved version of the document "
                      "\"Trip.knm53\"?");
            EXPECT_EQ(question->informativeText(), "Your current changes will be lost.");
            // This way the revert has a question of its own. In the other branch Revert is already
            // the answer to the save's question, and the file is read without asking again.
            clickText(question, "Revert");
        } else {
            EXPECT_FALSE(window->saveFile(path()));
            clickText(waitForMessageBox(), "Revert");
        }
        deleteClosedWidgets();
        // The whole list is compared, so a second read of the same file would fail as well.
        EXPECT_EQ(application().readPaths, QStringList{path()});
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the changed window is gone";
        const QList<BaseDocumentWindow*> windows = testBaseApplication().baseDocumentWindows();
        // Fatal, because first() must not be called on an empty list. A size of 2 would mean that
        // the changed window stayed beside the reverted one.
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows.first()->filePath(), path());
        EXPECT_FALSE(windows.first()->isWindowModified());
        // Reverting only reads: the other program's text is still there, and "mine, changed" was
        // not written over it.
        EXPECT_EQ(m_folder.readFile("Trip.knm53"), "written by another program, a little longer");
        closeAllWindows();
    }
}

TEST_F(DocumentChangedOnDisk, RevertToSavedIsOfferedOnlyWithASavedFileAndCancelKeepsTheChanges)
{
    TestDocumentWindow* untitled = application().openWindow();
    untitled->document().setTitle("never saved");
    BaseActionManager* manager = untitled->actionManager();
    ASSERT_NE(manager, nullptr);
    // Each check starts with all actions disabled, so an enabled one is the work of the
    // adjustActions call that follows and not left over from the check before.
    manager->disableAllActions();
    untitled->adjustActions(manager);
    EXPECT_FALSE(manager->action(QStringLiteral("revertToSaved"))->isEnabled());

    TestDocumentWindow* window = windowWhoseFileChanged();
    // The manager taken from the untitled window serves this window too; what the action shows
    // depends on the window that adjusted it last.
    manager->disableAllActions();
    window->adjustActions(manager);
    EXPECT_TRUE(manager->action(QStringLiteral("revertToSaved"))->isEnabled());
    // The window keeps its path, but without the file there is nothing to read, so having a path
    // is not enough to enable the action.
    QFile::remove(path());
    manager->disableAllActions();
    window->adjustActions(manager);
    EXPECT_FALSE(manager->action(QStringLiteral("revertToSaved"))->isEnabled()) << "nothing to revert to";

    // The file has to exist again, or the revert would have nothing to offer and the Cancel answer
    // could not be tested.
    m_folder.writeFile("Trip.knm53", "back again");
    window->revertToSaved();
    click(waitForMessageBox(), QMessageBox::Cancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->document().title(), "mine, changed");
    untitled->cleanDocument();
    window->cleanDocument();
}

} // namespace
