// Saving from a document window: Save As puts the document's suffix on the chosen name (asking before it
// replaces another file), a successful save retitles and cleans the window and notes a recent document,
// and a failed one changes nothing but shows why. Save and Save All write a window marked modified also
// when its model did not flag the change.
#include "OrbelApplication/Storage/DocumentFileReplacement.h"

#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "Support/FileDialogChoice.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QSettings>

#include <gtest/gtest.h>

#include <cerrno>

using namespace ApplicationTest;
using namespace Orbel::Application;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// Takes the place of the real write function and fails at once, as on a full disk. It has to set
// errno as well as return -1, since the warning is expected to contain the system's text for
// ENOSPC.
long failingWrite(int, const void*, unsigned long)
{
    errno = ENOSPC;
    return -1;
}

class DocumentSave : public WindowTest {
protected:
    TemporaryFolder m_folder;

    // Setting the title is the change that makes the window modified; the title also ends up in
    // the saved file, where the tests look for it.
    TestDocumentWindow* changedWindow(const QString& title)
    {
        TestDocumentWindow* window = application().openWindow();
        window->document().setTitle(title);
        return window;
    }

    // Runs Save As in the window and picks the name in its dialog.
    void saveAsChoosing(TestDocumentWindow* window, const QString& name)
    {
        // The call returns with the dialog still to be answered, so the helper waits until it is
        // visible, picks the name and accepts. A failed wait ends only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        window->saveAs();
        QFileDialog* dialog = window->saveDialog();
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
        Kinemora::Testing::chooseInFileDialog(*dialog, m_folder.filePath(name));
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    }
};

TEST_F(DocumentSave, SaveAsPutsTheDocumentSuffixOnTheChosenName)
{
    // A foreign ending is replaced, not kept: "Trip.mov" is saved as "Trip.knm53". The title stops
    // at the first dot, so "Holiday.2014.knm53" shows as "Holiday".
    const struct {
        const char* chosen;
        const char* saved;
        const char* title;
    } cases[] = {
        {"Holiday.2014.knm53", "Holiday.2014.knm53", "Holiday"},
        {"Trip.mov", "Trip.knm53", "Trip"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.chosen);
        TestDocumentWindow* window = changedWindow(entry.chosen);
        ASSERT_NO_FATAL_FAILURE(saveAsChoosing(window, entry.chosen));
        EXPECT_EQ(window->filePath(), m_folder.filePath(entry.saved));
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it stands,
        // whether or not the window is modified.
        EXPECT_EQ(window->windowTitle(), QString(entry.title) + "[*]");
        EXPECT_FALSE(window->isWindowModified());
        EXPECT_FALSE(window->document().hasDocumentChanged());
        // The chosen name was also set as the document's title, so Trip.knm53 has to contain the
        // text "Trip.mov".
        EXPECT_TRUE(m_folder.readFile(entry.saved).contains(entry.chosen));
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(application().recentDocuments().value(0), m_folder.filePath(entry.saved));
        EXPECT_FALSE(QFile::exists(m_folder.filePath("Trip.mov")));
        window->close();
    }
    QSettings settings;
    // What is remembered is the folder, not the path of the saved file.
    EXPECT_EQ(settings.value("paths/last_save").toString(), QDir(m_folder.path()).absolutePath());
}

TEST_F(DocumentSave, SaveAsAsksBeforeReplacingTheFileTheSuffixLeadsTo)
{
    m_folder.writeFile("Trip.knm53", "an older trip");
    TestDocumentWindow* window = changedWindow("new trip");
    // The dialog is given "Trip.mov", which does not exist, so it has nothing to warn about. That
    // "Trip.knm53" would be replaced shows only once the suffix is changed.
    ASSERT_NO_FATAL_FAILURE(saveAsChoosing(window, "Trip.mov"));
    QMessageBox* question = waitForMessageBox();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(describe(question), "Replace Document|\"Trip.knm53\" already exists.");
    click(question, QMessageBox::Cancel);
    EXPECT_EQ(m_folder.readFile("Trip.knm53"), "an older trip");
    EXPECT_TRUE(window->isWindowModified());
    // The path is taken over only with a successful save: after Cancel the window is still
    // untitled, and the second attempt starts from the same state.
    EXPECT_TRUE(window->filePath().isEmpty());

    ASSERT_NO_FATAL_FAILURE(saveAsChoosing(window, "Trip.mov"));
    question = waitForMessageBox();
    ASSERT_NE(question, nullptr);
    // Found by its role, because click takes only standard buttons.
    QAbstractButton* replace = nullptr;
    for (QAbstractButton* button : question->buttons())
        if (question->buttonRole(button) == QMessageBox::AcceptRole)
            replace = button;
    ASSERT_NE(replace, nullptr);
    replace->click();
    deleteClosedWidgets();
    EXPECT_TRUE(m_folder.readFile("Trip.knm53").contains("new trip"));
    EXPECT_EQ(window->filePath(), m_folder.filePath("Trip.knm53"));
}

TEST_F(DocumentSave, SaveAndSaveAllWriteAWindowMarkedModifiedWhoseModelDidNotFlagTheChange)
{
    // A change made with undo paused, which the view announces to the window itself, as the live drags
    // do: the window shows modified while the model's flag stays false.
    const auto changedUnflagged = [this](const QString& name) {
        TestDocumentWindow* window = changedWindow("before");
        EXPECT_TRUE(window->saveFile(m_folder.filePath(name)));
        window->document().disableUndo();
        window->document().setTitle("during the drag");
        window->document().enableUndo();
        window->documentModelChanged();
        EXPECT_TRUE(window->isWindowModified());
        // Together with the check before it, this proves the setup: if the model had flagged the
        // change, the saves below would show nothing about unflagged ones.
        EXPECT_FALSE(window->document().hasDocumentChanged());
        return window;
    };
    TestDocumentWindow* saved = changedUnflagged("Saved.knm53");
    saved->save();
    TestDocumentWindow* first = changedUnflagged("First.knm53");
    // Changed in the ordinary way, so that saveAll meets both kinds of window in one run: one
    // flagged by its model and one that is only marked modified.
    TestDocumentWindow* second = changedWindow("one");
    ASSERT_TRUE(second->saveFile(m_folder.filePath("Second.knm53")));
    second->document().setTitle("two");
    application().saveAll();

    for (const char* name : {"Saved.knm53", "First.knm53"})
        EXPECT_TRUE(m_folder.readFile(name).contains("during the drag")) << name;
    EXPECT_TRUE(m_folder.readFile("Second.knm53").contains("two"));
    // Writing is not enough: the mark has to go too, although the model's flag was already false
    // for two of the three windows.
    for (TestDocumentWindow* window : {saved, first, second})
        EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
}

TEST_F(DocumentSave, AFailedSaveKeepsTheOldFileTheModifiedWindowAndItsLog)
{
    TestDocumentWindow* window = changedWindow("first");
    const QString path = m_folder.filePath("Diary.knm53");
    ASSERT_TRUE(window->saveFile(path));
    const QByteArray saved = m_folder.readFile("Diary.knm53");
    window->document().setTitle("second");
    // The path is taken before the failed save, so the same log is read before and after it.
    const QString log = window->document().recoveryLogPath();
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray logged = logFile.readAll();
    ASSERT_TRUE(logged.contains("second"));
    // The first save put the file on the list; once that is emptied, an entry found later could
    // only come from the failed save.
    application().clearRecentDocuments();

    // The setter returns the function it replaces. That one is put back right after the save and
    // before the checks, because a fatal check would leave the test early and later saves would go
    // on failing.
    const WriteFunction previous = setDocumentWriteFunction(failingWrite);
    const bool result = window->saveFile(path);
    setDocumentWriteFunction(previous);

    EXPECT_FALSE(result);
    EXPECT_EQ(m_folder.readFile("Diary.knm53"), saved);
    // Lists the whole folder, so a temporary file left behind by the failed save would show up as
    // a second entry.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"Diary.knm53"});
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->document().hasDocumentChanged());
    // The log goes on from where it was; it names the temporary file the failed save made and removed.
    QFile logAfter(log);
    ASSERT_TRUE(logAfter.open(QIODevice::ReadOnly));
    const QByteArray loggedAfter = logAfter.readAll();
    // The old log must be an exact prefix of the new one. What follows it is a single save entry
    // that ends in the path of Diary~.knm53, the temporary name beside Diary.knm53.
    EXPECT_TRUE(loggedAfter.startsWith(logged));
    const QByteArray added = loggedAfter.mid(logged.size());
    EXPECT_TRUE(added.startsWith("<save device=\"")) << added.toStdString();
    EXPECT_TRUE(added.endsWith(">" + QFile::encodeName(m_folder.filePath("Diary~.knm53")) + "</save>\n"))
        << added.toStdString();
    EXPECT_TRUE(application().recentDocuments().isEmpty());
    QMessageBox* warning = waitForMessageBox();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(describe(warning), "Unable to Save Document|The document could not be saved as \"" + path + "\".");
    EXPECT_TRUE(warning->informativeText().contains(QString::fromLocal8Bit(strerror(ENOSPC))))
        << warning->informativeText().toStdString();
}

TEST_F(DocumentSave, AFailedSaveFromTheCloseQuestionKeepsTheWindowAndEndsTheQuit)
{
    TestDocumentWindow* window = changedWindow("first");
    ASSERT_TRUE(window->saveFile(m_folder.filePath("Diary.knm53")));
    window->document().setTitle("second");
    // If the failed save closed the window after all, this turns null and the check below fails
    // instead of using a deleted object.
    QPointer<TestDocumentWindow> kept = window;

    const WriteFunction previous = setDocumentWriteFunction(failingWrite);
    application().tryToQuit();
    // The answer starts the save inside this call, so the failing function has to stay in place
    // until it returns. If no box comes, click only returns, and the line that restores the
    // function still runs.
    click(waitForMessageBox(), QMessageBox::Save);
    setDocumentWriteFunction(previous);

    EXPECT_TRUE(kept && kept->isVisible() && kept->isWindowModified());
    EXPECT_FALSE(application().isQuitting());
    // The quit has to be given up, not just put off: no request to quit went out, and the
    // application no longer counts as quitting.
    EXPECT_EQ(application().quitRequests, 0);
}

} // namespace
