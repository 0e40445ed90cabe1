// The program's application object as main brings it up: its names and filters, one untitled window at
// start-up, the document suffixes its README names, the arguments it ignores, quitting with a save
// question, the check marks of its actions, the mail and help links and the warning when no mail
// program takes a mail link.
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Dialogs/SoundRecorderView.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/SoundRecorderManager.h"

#include "Kinemora/Document/DocumentModel.h"
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "OpenedUrls.h"
#include "ProgramStartUp.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// Drives the one application object of the process through its named actions and public calls,
// then reads the outcome from its windows, the preferences and the URLs it hands over. The static
// cast is unchecked, so the process must have been started with an Application. The tests share
// that object: those that count live windows first call closeAllWindows, and TearDown closes what
// is left and calls off a quit that has begun. Preferences and the mail opener outlive a test too,
// so the tests that change them put them back at their end.
Application& application()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// Most callers dereference the result at once, so the name has to be one the action manager holds;
// the start-up test alone compares it with null.
QAction* action(const char* name)
{
    return application().actionManager()->action(QLatin1String(name));
}

void closeAllWindows()
{
    for (BaseDocumentWindow* window : application().baseDocumentWindows()) {
        // Cleaned before closing, so that a document a test has modified does not bring up the
        // save question here.
        window->cleanDocument();
        window->close();
    }
    // Objects given to deleteLater wait for the event loop, which is not running between these
    // calls. Sending the deferred deletes now, for any receiver, keeps closed windows from being
    // found by the next count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ProgramApplication : public ::testing::Test {
protected:
    void TearDown() override
    {
        closeAllWindows();
        // Closing the last window can itself start a quit; left standing, it would reach into the
        // next test.
        application().documentCloseCanceled();
    }
};

TEST_F(ProgramApplication, StartsWithOneCleanUntitledWindow)
{
    // Compared with the list kept from start-up rather than the live windows, which another test
    // may have closed by now. The "[*]" is Qt's place for the modified mark in a window title.
    EXPECT_EQ(ProgramTest::windowsAfterStartUp(), QStringList{"Untitled[*]"});
    EXPECT_EQ(QCoreApplication::organizationName(), "Orbel Works, Inc.");
    EXPECT_EQ(QCoreApplication::applicationName(), "Kinemora");
    EXPECT_EQ(application().applicationFullName(), "Kinemora");
    EXPECT_EQ(QCoreApplication::applicationVersion().split('.').size(), 4);
    // The lists are compared in order, so the newest suffix has to come first. The recovery suffix
    // "rlf" is not among them.
    EXPECT_EQ(application().documentExtensions(), QStringList({"knm53", "knm52", "knm5", "knm45", "knm41", "knm4"}));
    EXPECT_EQ(application().recoveryDocumentNameFilter(), "Kinemora Recovery Document (*.rlf)");
    // The menu bar exists before any document opens.
    ASSERT_NE(application().actionManager(), nullptr);
    EXPECT_NE(action("makeMovie"), nullptr);
}

TEST_F(ProgramApplication, TheReadmeNamesEveryDocumentSuffixTheProgramOpens)
{
    QFile readme(QFileInfo(QStringLiteral(KINEMORA_RUN_SCRIPT)).dir().filePath(QStringLiteral("README.md")));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // The dot and both backquotes are part of the search, so "`.knm53`" in the text does not pass
    // for "`.knm5`".
    for (const QString& suffix : application().documentExtensions() + QStringList{"rlf"})
        EXPECT_TRUE(text.contains("`." + suffix + "`")) << suffix.toStdString();
}

TEST_F(ProgramApplication, ArgumentsThatNameNoDocumentAreIgnored)
{
    closeAllWindows();
    TemporaryFolder folder;
    // Each argument fails for one reason of its own: a suffix in capitals, a file that does not
    // exist, and the suffix of a recovery log.
    const QString upperCase = folder.writeFile("Holiday.KNM53", "<kinemora/>");
    const QString log = folder.writeFile("Holiday.rlf", "log");
    const QString missing = folder.filePath("Missing.knm53");
    // These arrays own the bytes that argv points into, so they have to live until parseOpenFiles
    // has returned.
    QByteArray arguments[] = {"Kinemora", QFile::encodeName(upperCase), QFile::encodeName(missing),
                              QFile::encodeName(log)};
    // The closing null follows the convention of main and is not counted: four arguments, the
    // first being the program's name.
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), nullptr};
    application().parseOpenFiles(4, argv);
    EXPECT_TRUE(application().parsedOpenFiles().isEmpty());

    // With no document parsed, start-up falls back to one clean untitled window.
    application().openStartupDocuments();
    const QList<BaseDocumentWindow*> windows = application().baseDocumentWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->windowName(), "Untitled");
    EXPECT_FALSE(windows.first()->isWindowModified());
    ASSERT_NE(qobject_cast<DocumentWindow*>(windows.first()), nullptr);
}

TEST_F(ProgramApplication, NewOpensAnotherWindowAndQuitAsksToSaveAModifiedOne)
{
    closeAllWindows();
    action("new")->trigger();
    action("new")->trigger();
    const QList<BaseDocumentWindow*> windows = application().baseDocumentWindows();
    ASSERT_EQ(windows.size(), 2);
    auto* modified = qobject_cast<DocumentWindow*>(windows.first());
    ASSERT_NE(modified, nullptr);
    // Adding a track inside an undo group is what makes this document modified; the second window
    // stays clean.
    modified->documentModel()->beginUndoGroup();
    modified->documentModel()->addPhotoTrack();
    modified->documentModel()->endUndoGroup();

    application().tryToQuit();
    QMessageBox* question = nullptr;
    // The question may come up after tryToQuit has returned, so it is polled for as a child of the
    // modified window.
    ASSERT_TRUE(waitUntil([&] {
        question = modified->findChild<QMessageBox*>();
        return question && question->isVisible();
    }));
    EXPECT_EQ(question->windowTitle(), "Document Modified");
    // Cancelling ends the quit as a whole: the clean window has to be still open too, hence two
    // windows below.
    question->button(QMessageBox::Cancel)->click();
    EXPECT_FALSE(application().isQuitting());
    EXPECT_EQ(application().baseDocumentWindows().size(), 2);
}

TEST_F(ProgramApplication, QuitClosesTheSoundRecorderBeforeTheFirstSaveQuestion)
{
    closeAllWindows();
    action("new")->trigger();
    // value(0) gives null for an empty list and the cast passes null on, so a missing window fails
    // the assertion instead of crashing.
    auto* modified = qobject_cast<DocumentWindow*>(application().baseDocumentWindows().value(0));
    ASSERT_NE(modified, nullptr);
    modified->documentModel()->beginUndoGroup();
    modified->documentModel()->addPhotoTrack();
    modified->documentModel()->endUndoGroup();
    modified->recordAudio();
    // A QPointer turns null when its object is destroyed, which shows that the recorder is really
    // gone and not merely hidden.
    QPointer<SoundRecorderView> recorder(SoundRecorderManager::instance()->soundRecorder());
    ASSERT_FALSE(recorder.isNull());

    bool recorderGoneAtQuestion = false;
    application().tryToQuit();
    QMessageBox* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        question = modified->findChild<QMessageBox*>();
        // Overwritten at every poll, so the value that remains is from the poll in which the
        // question was first visible.
        recorderGoneAtQuestion = recorder.isNull();
        return question && question->isVisible();
    }));
    EXPECT_TRUE(recorderGoneAtQuestion);
    EXPECT_EQ(SoundRecorderManager::instance()->soundRecorder(), nullptr);
    question->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(SoundRecorderManager::instance()->soundRecorder(), nullptr) << "a cancelled quit leaves it closed";
}

TEST_F(ProgramApplication, TheToggleActionsFollowTheirPreferences)
{
    BaseActionManager* manager = application().actionManager();
    Preferences* preferences = Preferences::instance();
    // The preferences are shared by the whole process, so the values found here are restored at
    // the end.
    const bool snap = preferences->snapToGrid();
    const bool titleSafe = preferences->titleSafe();
    // The two settings get opposite values, so an action tied to the wrong preference shows. With
    // on true, snap starts true and title safe false; after both triggers snap is false and title
    // safe true.
    for (bool on : {true, false}) {
        preferences->setSnapToGrid(on);
        preferences->setTitleSafe(!on);
        // Everything is disabled first, so whatever is enabled afterwards was enabled by
        // adjustActions.
        manager->disableAllActions();
        application().adjustActions(manager);
        EXPECT_EQ(action("toggleSnapToGrid")->isChecked(), on);
        EXPECT_EQ(action("toggleTitleSafe")->isChecked(), !on);
        action("toggleSnapToGrid")->trigger();
        action("toggleTitleSafe")->trigger();
        EXPECT_EQ(preferences->snapToGrid(), !on);
        EXPECT_EQ(preferences->titleSafe(), on);
    }
    manager->disableAllActions();
    application().adjustActions(manager);
    for (const char* name : {"new", "open", "quit", "about", "toggleSnapToGrid", "toggleTitleSafe", "reportBug",
                             "sendFeedback", "preferences", "showFonts", "showColors"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    preferences->setSnapToGrid(snap);
    preferences->setTitleSafe(titleSafe);
}

TEST_F(ProgramApplication, MailLinksAndHelpGoToTheDesktop)
{
    // Takes links of both schemes while it lives; "file" is included so that an opened help book
    // would be counted as well.
    OpenedUrls opened({"mailto", "file"});
    action("reportBug")->trigger();
    action("sendFeedback")->trigger();
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].scheme(), "mailto");
    EXPECT_FALSE(opened.urls[0].path().isEmpty());
    EXPECT_EQ(QUrlQuery(opened.urls[0]).queryItemValue("subject", QUrl::FullyDecoded), "KNM53: Bug Report");
    EXPECT_EQ(QUrlQuery(opened.urls[1]).queryItemValue("subject", QUrl::FullyDecoded), "KNM53: Feedback");

    // No help book beside the program: nothing opens.
    ASSERT_FALSE(QFile::exists(Application::helpBookPath()));
    application().help();
    EXPECT_EQ(opened.urls.size(), 2);
}

TEST_F(ProgramApplication, WithNoMailProgramTheMailCommandsSayWhereToWrite)
{
    QList<QUrl> handed;
    // Returning false plays a desktop that has no program for mail links, while the list keeps
    // what was handed over.
    application().setMailOpener([&](const QUrl& url) {
        handed << url;
        return false;
    });
    struct Case {
        const char* action;
        const char* title;
        const char* subject;
    };
    const Case cases[] = {
        {"reportBug", "Report a Bug", "KNM53: Bug Report"},
        {"sendFeedback", "Send Feedback", "KNM53: Feedback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        action(c.action)->trigger();
        QList<QMessageBox*> shown;
        // Searched by object name among the visible top-level widgets, so an unrelated message box
        // is not counted.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                if (box->objectName() == DesktopHandOffMessageName && box->isVisible())
                    shown << box;
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0]->windowTitle(), c.title);
        EXPECT_EQ(shown[0]->text(), "No mail program was found to write the message.");
        EXPECT_EQ(shown[0]->informativeText(),
                  QString("Write to support@kinemora.example with the subject \"%1\".").arg(c.subject));
        // Hides the message, so that the next case again finds exactly one.
        shown[0]->done(0);
    }
    // The opener refers to the local list, so it is taken out before the list goes out of scope.
    application().setMailOpener({});
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed[0], Application::bugReportUrl());
    EXPECT_EQ(handed[1], Application::feedbackUrl());
}

} // namespace
