// Quitting and closing windows through the real save questions: one window at a time, Cancel ends the
// quit, Discard drops the changes and their recovery log, Save writes first (through the Save dialog
// for an untitled document).
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "Support/FileDialogChoice.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ApplicationTest;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// The tests hold windows in a QPointer, which turns null once the window is destroyed. That lets a
// test tell a window that was closed and deleted from one that is merely hidden.
class QuitAndClose : public WindowTest {
protected:
    // Setting the title is the change that makes the document modified, so closing the returned
    // window brings up the save question.
    TestDocumentWindow* modifiedWindow(const QString& title)
    {
        TestDocumentWindow* window = application().openWindow();
        window->document().setTitle(title);
        return window;
    }
};

TEST_F(QuitAndClose, WithoutWindowsQuitsAtOnceAndCleanWindowsCloseWithoutQuestion)
{
    application().tryToQuit();
    EXPECT_EQ(application().quitRequests, 1);

    closeAllWindows();
    QPointer<TestDocumentWindow> first = application().openWindow();
    QPointer<TestDocumentWindow> second = application().openWindow();
    application().tryToQuit();
    // The null checks below need the closed windows to be really deleted, so this must run before
    // them.
    deleteClosedWidgets();
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
    EXPECT_TRUE(first.isNull() && second.isNull());
    EXPECT_EQ(application().quitRequests, 1);
}

TEST_F(QuitAndClose, TwoModifiedWindowsAskOneAtATimeAndCancelKeepsBoth)
{
    QPointer<TestDocumentWindow> first = modifiedWindow("first");
    QPointer<TestDocumentWindow> second = modifiedWindow("second");
    application().tryToQuit();

    // No window quits at once: one question, from the first window.
    QMessageBox* question = waitForMessageBox();
    // The assertion stops the test here, because a null question would be dereferenced in the
    // lines below.
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(visibleMessageBoxes().size(), 1);
    // The parent shows which window is asking, so this also fixes the order: the window opened
    // first asks first.
    EXPECT_EQ(question->parentWidget(), first.data());
    EXPECT_EQ(describe(question),
              "Document Modified|The document has been modified.\nDo you want to save your changes?");
    // defaultButton() returns a QPushButton* and button() a QAbstractButton*. The cast brings both
    // sides to one type for the comparison.
    EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()), question->button(QMessageBox::Save));
    EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::Cancel));
    EXPECT_EQ(question->button(QMessageBox::Discard)->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(application().quitRequests, 0);

    click(question, QMessageBox::Cancel);
    // Each pointer is tested before it is used, so a window that was wrongly closed fails the
    // check instead of crashing the test.
    EXPECT_TRUE(first && first->isVisible() && second && second->isVisible());
    EXPECT_FALSE(application().isQuitting());
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
    EXPECT_EQ(application().quitRequests, 0);

    // Quitting again, then Discard twice: the second question comes only after the first window went.
    application().tryToQuit();
    click(waitForMessageBox(), QMessageBox::Discard);
    EXPECT_TRUE(first.isNull());
    QMessageBox* next = waitForMessageBox();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->parentWidget(), second.data());
    // The first window has gone, but the quit request must wait until the second question is
    // answered as well.
    EXPECT_EQ(application().quitRequests, 0);
    click(next, QMessageBox::Discard);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(application().quitRequests, 1);
}

TEST_F(QuitAndClose, DiscardLeavesNoRecoveryLog)
{
    QPointer<TestDocumentWindow> window = modifiedWindow("changed");
    // The path is copied now, since the document can no longer be asked once its window has been
    // destroyed.
    const QString log = window->document().recoveryLogPath();
    // Without this the last check could pass for a log that was never written.
    ASSERT_TRUE(QFile::exists(log));
    window->close();
    click(waitForMessageBox(), QMessageBox::Discard);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(QuitAndClose, SaveOnAnUntitledWindowClosesAfterWritingAndCancellingItsDialogKeepsIt)
{
    TemporaryFolder folder;
    QPointer<TestDocumentWindow> window = modifiedWindow("keep me");
    application().tryToQuit();
    click(waitForMessageBox(), QMessageBox::Save);
    // Untitled: the Save dialog comes instead of the write; cancelling it keeps the window and ends the quit.
    QFileDialog* dialog = window->saveDialog();
    // The dialog pointer is fetched once and used for both rounds, so the same dialog object must
    // survive being cancelled.
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->reject();
    deleteClosedWidgets();
    // Cancelling must leave the document modified too; otherwise the next tryToQuit() would close
    // the window without asking.
    EXPECT_TRUE(window && window->isVisible() && window->isWindowModified());
    EXPECT_FALSE(application().isQuitting());

    application().tryToQuit();
    click(waitForMessageBox(), QMessageBox::Save);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    Kinemora::Testing::chooseInFileDialog(*dialog, folder.filePath("Kept.knm53"));
    // QFileDialog overrides accept() as a protected member while QDialog declares it public. The
    // call goes through the base class and still reaches the override.
    static_cast<QDialog*>(dialog)->accept();
    deleteClosedWidgets();
    EXPECT_TRUE(window.isNull());
    // The title is looked for in the written file, which shows that the save was finished before
    // the window went.
    EXPECT_TRUE(folder.readFile("Kept.knm53").contains("keep me"));
    EXPECT_EQ(application().quitRequests, 1);
}

TEST_F(QuitAndClose, ClosingTheLastWindowByHandQuitsButNotWhileOthersRemain)
{
    QPointer<TestDocumentWindow> first = application().openWindow();
    QPointer<TestDocumentWindow> second = application().openWindow();
    // With the second window still open, this close must not ask for a quit. Closing the second
    // one then must, without tryToQuit() being called.
    first->close();
    deleteClosedWidgets();
    EXPECT_EQ(application().quitRequests, 0);
    second->close();
    deleteClosedWidgets();
    EXPECT_EQ(application().quitRequests, 1);
}

} // namespace
