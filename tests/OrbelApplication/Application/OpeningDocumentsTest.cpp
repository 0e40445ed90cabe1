// Opening a document file: a read document becomes a recent document and replaces a lone untouched
// window; a failed read says so in a box and changes nothing.
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "OrbelFoundation/ExceptionReportLog.h"
#include "Support/TemporaryFolder.h"

#include "OrbelFoundation/Exception.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace ApplicationTest;
using Kinemora::Testing::TemporaryFolder;

namespace {

class OpeningDocuments : public WindowTest {
protected:
    // GoogleTest makes a new fixture object for each test, so no test sees another's files.
    TemporaryFolder m_folder;
};

TEST_F(OpeningDocuments, AnOpenedDocumentReplacesOnlyALoneUntouchedWindow)
{
    const QString path = m_folder.writeFile("Holiday.knm53", "holiday");
    const struct {
        const char* name;
        int windowsBefore;
        bool touched;
        // Counts the opened document too: one touched window makes 2, two untouched ones make 3,
        // and a lone untouched one gives way, leaving 1.
        int windowsAfter;
    } cases[] = {
        {"a lone untouched window is replaced", 1, false, 1},
        {"a lone window with a title stays", 1, true, 2},
        {"with two untouched windows both stay", 2, false, 3},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each case counts windows, so those of the previous case have to go first.
        closeAllWindows();
        // An empty title leaves the document untouched, while "mine" modifies it.
        for (int index = 0; index < entry.windowsBefore; ++index)
            application().openWindow()->document().setTitle(entry.touched ? "mine" : "");
        application().openFile(path);
        // Deletes the replaced window before the windows are counted.
        deleteClosedWidgets();
        const QList<BaseDocumentWindow*> windows = application().baseDocumentWindows();
        EXPECT_EQ(windows.size(), entry.windowsAfter);
        EXPECT_EQ(windows.last()->filePath(), path);
        // Qt puts the modified mark in place of [*] on screen, but windowTitle() returns the
        // placeholder itself.
        EXPECT_EQ(windows.last()->windowTitle(), "Holiday[*]");
        EXPECT_EQ(application().recentDocuments().value(0), path);
        // Replacing the only window closes it, which must not be taken for the user leaving the
        // application.
        EXPECT_EQ(application().quitRequests, 0);
    }
}

TEST_F(OpeningDocuments, AFailedReadShowsItsErrorOrItsTitleTwiceAndNotesNothing)
{
    const QString path = m_folder.writeFile("Broken.knm53", "broken");
    const QString title = "Unable to read document recovery document.";
    const struct {
        const char* error;
        // Title and message, joined by a bar. With no error text the title stands in for the
        // message and so appears on both sides.
        QString shown;
    } cases[] = {
        {"", title + "|" + title},
        {"The file is damaged.", title + "|The file is damaged."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.error);
        // Empties the list, so that the check at the end of the round fails on anything the failed
        // read noted.
        application().clearRecentDocuments();
        application().readSucceeds = false;
        application().readError = entry.error;
        QString shown;
        answerNextMessageBox([&shown](QMessageBox* box) {
            shown = describe(box);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            // No document window is open, so the box has none to belong to.
            EXPECT_EQ(box->parentWidget(), nullptr);
            box->done(QMessageBox::Ok);
        });
        application().openFile(path);
        // Stays empty if no box appears, so this comparison catches a missing box as well.
        EXPECT_EQ(shown, entry.shown);
        EXPECT_TRUE(application().recentDocuments().isEmpty());
        EXPECT_TRUE(application().baseDocumentWindows().isEmpty());
    }
}

TEST_F(OpeningDocuments, AReaderThatThrowsShowsItsReasonUnderTheTitleAndLogsIt)
{
    const QString path = m_folder.writeFile("Broken.knm53", "broken");
    const QString title = "Unable to read document recovery document.";
    // Expected where the exception offers no text: a thrown 7 is no std::exception, and
    // runtime_error("") has an empty what().
    const QString unknown = "The document could not be read because of an unexpected error.";
    const struct {
        const char* name;
        std::function<void()> thrower;
        QString shown;
    } cases[] = {
        {"a standard exception", [] { throw std::runtime_error("unexpected element <clip>"); },
         title + "|unexpected element <clip>"},
        {"a failed check",
         [] {
             // Place, line and text come back as one message, "Kinemora/DocumentModel:12: ASSERT
             // FAILED track".
             throw Orbel::Foundation::foundation_assert_exception("ASSERT FAILED track", "Kinemora/DocumentModel", 12);
         },
         title + "|Kinemora/DocumentModel:12: ASSERT FAILED track"},
        {"an exception of no known type", [] { throw 7; }, title + "|" + unknown},
        {"an exception without text", [] { throw std::runtime_error(""); }, title + "|" + unknown},
    };
    // Clears reports left by earlier tests; the loop then takes its own report each round, so one
    // per case is expected.
    ExceptionReportLog::instance().take();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        application().readThrows = entry.thrower;
        QString shown;
        answerNextMessageBox([&shown](QMessageBox* box) {
            shown = describe(box);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->done(QMessageBox::Ok);
        });
        // The exception must not leave openFile(); the caller only sees false.
        EXPECT_FALSE(application().openFile(path));
        EXPECT_EQ(shown, entry.shown);
        const auto reports = ExceptionReportLog::instance().take();
        ASSERT_EQ(reports.size(), 1u);
        // The context carries the path, so the log tells which document failed.
        EXPECT_EQ(reports.front().first, ("BaseApplication::openFile " + path).toStdString());
        EXPECT_TRUE(application().recentDocuments().isEmpty());
        EXPECT_TRUE(application().baseDocumentWindows().isEmpty());
    }
}

TEST_F(OpeningDocuments, OpenFilesOpensEachAndRemembersTheDialogsFolderButARecentMissingFileOpensNothing)
{
    const QString first = m_folder.writeFile("One.knm53", "1");
    const QString second = m_folder.writeFile("Two.knm53", "2");
    // The remembered folder is the dialog's, not one worked out from the paths, so the dialog has
    // to be pointed at it before openFiles().
    application().openDialog()->setDirectory(m_folder.path());
    application().openFiles({first, second});
    EXPECT_EQ(application().readPaths, QStringList({first, second}));
    // The last one opened comes first. Only the first two are compared, as older entries may
    // follow them.
    EXPECT_EQ(application().recentDocuments().mid(0, 2), QStringList({second, first}));
    QSettings settings;
    EXPECT_EQ(settings.value("paths/last_open").toString(), QDir(m_folder.path()).absolutePath());

    // The list grows with each read, so it is emptied to show that the next step reads nothing.
    application().readPaths.clear();
    QFile::remove(first);
    // Acts as a menu entry: the path travels in the action's data, and the slot is reached by
    // triggering it.
    QAction entry;
    entry.setData(first);
    QObject::connect(&entry, &QAction::triggered, &application(), &BaseApplication::openRecentDocument);
    entry.trigger();
    EXPECT_TRUE(application().readPaths.isEmpty());
    // The missing file keeps its place in the list; choosing it neither reads nor forgets it.
    EXPECT_TRUE(application().recentDocuments().contains(first));
}

} // namespace
