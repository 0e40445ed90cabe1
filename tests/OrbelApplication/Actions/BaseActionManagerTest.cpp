// The standard actions and menus, their enabled states at each menu opening, the Open Recent and Window
// menus, and the dispatch of actions to the application or the command document window.
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "OrbelFoundation/ExceptionReportLog.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ApplicationTest;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// Records the document commands that reach it.
class RecordingWindow : public TestDocumentWindow {
public:
    // Names in call order, only ever appended; a test that wants to see one command alone clears
    // the list first.
    QStringList calls;
    void undo() override { calls << "undo"; }
    void redo() override { calls << "redo"; }
    void save() override { calls << "save"; }
    void saveAs() override { calls << "saveAs"; }
    void revertToSaved() override { calls << "revertToSaved"; }
    void print() override { calls << "print"; }
    void pageSetup() override { calls << "pageSetup"; }
    void cut() override { calls << "cut"; }
    void copy() override { calls << "copy"; }
    void paste() override { calls << "paste"; }
    void clear() override { calls << "clear"; }
    void selectAll() override { calls << "selectAll"; }
    void zoomWindow() override { calls << "zoomWindow"; }
    void minimizeWindow() override { calls << "minimizeWindow"; }
};

class ActionManager : public WindowTest {
protected:
    BaseActionManager& manager() { return *application().actionManager(); }
    // Emitting the signal runs what the manager does at a menu opening, without popping up a menu
    // that would wait for input.
    void open(const char* menu) { emit manager().menu(menu)->aboutToShow(); }
    bool enabled(const char* name) { return manager().action(name)->isEnabled(); }

    // The window is on the heap and handed out as a plain pointer. Closing it leads to its
    // deletion, so a test that closes it holds it in a QPointer.
    RecordingWindow* activeRecordingWindow()
    {
        auto* window = new RecordingWindow;
        window->show();
        QApplication::setActiveWindow(window);
        // Document commands go to the active window, and activation arrives through the event
        // loop, so returning earlier would make the callers' triggers miss. EXPECT rather than
        // ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
        return window;
    }
};

TEST_F(ActionManager, TheStandardActionsEntryByEntry)
{
    using Role = QAction::MenuRole;
    // The window call can differ from the action's name: "delete" reaches clear(). The rows' order
    // doesn't matter, but their number does.
    const struct {
        const char* name;
        const char* text;
        // A standard key such as QKeySequence::Save becomes the platform's primary binding, so a
        // row holds where platforms differ.
        QKeySequence shortcut;
        Role role;
        // The window command reached, or empty for an application action.
        const char* windowCall;
    } table[] = {
        {"new", "New", QKeySequence::New, QAction::TextHeuristicRole, ""},
        {"open", "Open", QKeySequence::Open, QAction::TextHeuristicRole, ""},
        {"openRecentSubmenu", "Open Recent", QKeySequence(), QAction::TextHeuristicRole, ""},
        {"clearRecentDocuments", "Clear Menu", QKeySequence(), QAction::TextHeuristicRole, ""},
        {"close", "Close", QKeySequence::Close, QAction::TextHeuristicRole, ""},
        {"save", "Save", QKeySequence::Save, QAction::TextHeuristicRole, "save"},
        {"saveAs", "Save As...", QKeySequence::SaveAs, QAction::TextHeuristicRole, "saveAs"},
        {"saveAll", "Save All", QKeySequence(), QAction::TextHeuristicRole, ""},
        {"revertToSaved", "Revert to Saved", QKeySequence(), QAction::TextHeuristicRole, "revertToSaved"},
        {"print", "Print...", QKeySequence::Print, QAction::TextHeuristicRole, "print"},
        {"pageSetup", "Page Setup...", QKeySequence("Shift+Ctrl+P"), QAction::TextHeuristicRole, "pageSetup"},
        {"quit", "Exit", QKeySequence(), QAction::TextHeuristicRole, ""},
        {"undo", "Undo", QKeySequence::Undo, QAction::TextHeuristicRole, "undo"},
        {"redo", "Redo", QKeySequence::Redo, QAction::TextHeuristicRole, "redo"},
        {"cut", "Cut", QKeySequence::Cut, QAction::TextHeuristicRole, "cut"},
        {"copy", "Copy", QKeySequence::Copy, QAction::TextHeuristicRole, "copy"},
        {"paste", "Paste", QKeySequence::Paste, QAction::TextHeuristicRole, "paste"},
        {"delete", "Delete", QKeySequence::Delete, QAction::TextHeuristicRole, "clear"},
        {"selectAll", "Select All", QKeySequence::SelectAll, QAction::TextHeuristicRole, "selectAll"},
        {"about", "About Kinemora", QKeySequence(), QAction::AboutRole, ""},
        {"preferences", "Properties...", QKeySequence(), QAction::PreferencesRole, ""},
        {"checkForUpdates", "Check for Updates...", QKeySequence(), QAction::ApplicationSpecificRole, ""},
        {"help", "Kinemora Help", QKeySequence::HelpContents, QAction::TextHeuristicRole, ""},
        {"sendFeedback", "Send Feedback...", QKeySequence(), QAction::ApplicationSpecificRole, ""},
        {"reportBug", "Report a Bug...", QKeySequence(), QAction::ApplicationSpecificRole, ""},
        {"minimizeWindow", "Minimize", QKeySequence("Ctrl+M"), QAction::TextHeuristicRole, "minimizeWindow"},
        {"zoomWindow", "Zoom", QKeySequence(), QAction::TextHeuristicRole, "zoomWindow"},
        {"bringAllToFront", "Bring All to Front", QKeySequence(), QAction::TextHeuristicRole, ""},
    };
    // Ties the table to the manager: an action added there without a row here fails on the count.
    EXPECT_EQ(manager().actionNames().size(), int(std::size(table)));
    RecordingWindow* window = activeRecordingWindow();
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.name);
        QAction* action = manager().action(entry.name);
        // Stops the test here, since the following lines dereference the action.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), entry.text);
        EXPECT_EQ(action->shortcut(), entry.shortcut);
        EXPECT_EQ(action->menuRole(), entry.role);
        EXPECT_EQ(action->parent(), &manager());
        if (*entry.windowCall) {
            window->calls.clear();
            // trigger() does nothing on a disabled action. Enabling it by hand keeps the dispatch
            // check apart from the enabling rules, which the menu opening test covers.
            action->setEnabled(true);
            action->trigger();
            // Comparing the whole list also catches a command that arrives twice or brings another
            // one with it.
            EXPECT_EQ(window->calls, QStringList{entry.windowCall});
        }
    }
}

TEST_F(ActionManager, ApplicationActionsReachTheApplicationAndCloseReachesTheWindow)
{
    TemporaryFolder folder;
    const QString document = folder.writeFile("Kept.knm53", "kept");
    // Gives Clear Menu something to remove; with an empty list the check after it would prove
    // nothing.
    application().noteNewRecentDocument(document);
    // A QPointer turns null when its window is deleted, which is how the close below is checked.
    QPointer<RecordingWindow> window = activeRecordingWindow();

    manager().action("new")->trigger();
    // The recording window and the new one.
    EXPECT_EQ(application().baseDocumentWindows().size(), 2);
    manager().action("clearRecentDocuments")->trigger();
    EXPECT_TRUE(application().recentDocuments().isEmpty());
    // Registered before the action is triggered, so that the answer is ready when the box appears.
    answerNextMessageBox([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "About Kinemora");
        EXPECT_EQ(box->informativeText(), "<h1>Kinemora " + QCoreApplication::applicationVersion() + "<h1>");
        EXPECT_FALSE(box->detailedText().isEmpty());
        box->done(QMessageBox::Ok);
    });
    manager().action("about")->trigger();
    // The Open dialog starts in the remembered folder; cancelling it remembers nothing new.
    QSettings().setValue("paths/last_open", folder.path());
    QFileDialog* openDialog = application().openDialog();
    // A zero timer fires when an event loop next runs, here while the open action shows the
    // dialog. It has to be queued before the trigger, and the visibility check confirms that it
    // ran at the right moment.
    QTimer::singleShot(0, openDialog, [this, openDialog, &folder] {
        EXPECT_TRUE(openDialog->isVisible());
        EXPECT_EQ(openDialog->windowTitle(), "Open Document");
        EXPECT_EQ(openDialog->nameFilters(), QStringList{application().documentNameFilter()});
        EXPECT_EQ(openDialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        // Moves away before cancelling: if a cancelled dialog stored its folder, the setting would
        // now be the root path and the check after the trigger would fail.
        openDialog->setDirectory(QDir::rootPath());
        openDialog->reject();
    });
    manager().action("open")->trigger();
    EXPECT_EQ(QSettings().value("paths/last_open").toString(), folder.path());

    // The new window and the dialogs may have taken the activation, and Close acts on the window
    // in front.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    manager().action("close")->trigger();
    // Comes before the null check, since closing alone need not have deleted the window yet.
    deleteClosedWidgets();
    EXPECT_TRUE(window.isNull());
    // The window that New made is still open, so quitting has to bring the count from one to zero
    // as well as ask to quit once.
    manager().action("quit")->trigger();
    EXPECT_EQ(application().baseDocumentWindows().size(), 0);
    EXPECT_EQ(application().quitRequests, 1);
}

TEST_F(ActionManager, DocumentActionsWithoutACommandWindowAndThrowingSlotsChangeNothing)
{
    RecordingWindow* window = activeRecordingWindow();
    // A plain widget in front is no document window; the command must not fall through to the
    // recording window behind it.
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(waitUntil([&] { return dialog.isActiveWindow(); }));
    manager().action("save")->setEnabled(true);
    manager().action("save")->trigger();
    EXPECT_TRUE(window->calls.isEmpty());

    ExceptionReportLog& log = ExceptionReportLog::instance();
    // Drops earlier reports, so that the comparison below sees only this dispatch.
    log.take();
    application().newDocumentThrows = true;
    manager().action("new")->trigger();
    // The leading 1 is what Qt's SLOT() macro puts before a slot's signature.
    EXPECT_EQ(log.takeContexts(), std::vector<std::string>{"dispatchApplicationAction: 1newDocument()"});
    // The connection went with the exception: the next dispatch reaches its slot once.
    application().newDocumentThrows = false;
    manager().action("new")->trigger();
    // The recording window and one new window. The failed dispatch added none, and a leftover
    // connection would run the slot twice and make three.
    EXPECT_EQ(application().baseDocumentWindows().size(), 2);
}

TEST_F(ActionManager, MenusHoldTheStandardEntriesAndEveryWindowShowsThem)
{
    EXPECT_EQ(entries(manager().menu("file")),
              QStringList({"New", "Open", "Open Recent", "-", "Close", "Save", "Save As...", "Save All",
                           "Revert to Saved", "-", "Print...", "Page Setup...", "-", "Exit"}));
    EXPECT_EQ(entries(manager().menu("edit")),
              QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete", "Select All", "-", "Properties..."}));
    // Read while no document window is open, so the list ends without window entries.
    EXPECT_EQ(entries(manager().menu("window")),
              QStringList({"Minimize", "Zoom", "-", "Bring All to Front", "-", "About Kinemora", "-",
                           "Check for Updates...", "-", "Send Feedback...", "Report a Bug..."}));
    TestDocumentWindow* window = application().openWindow();
    QStringList bar;
    for (QAction* menu : window->menuBar()->actions())
        bar << menu->text();
    EXPECT_EQ(bar, QStringList({"File", "Edit", "Window"}));
    // Actions in no menu still have their shortcuts in the window.
    EXPECT_TRUE(window->actions().contains(manager().action("help")));
    // Save sits in the File menu of the menu bar, which already makes its shortcut work, so the
    // window doesn't hold it as well.
    EXPECT_FALSE(window->actions().contains(manager().action("save")));
}

TEST_F(ActionManager, AMenuOpeningDisablesEverythingThenTheApplicationAndWindowEnableWhatApplies)
{
    const auto enabledNames = [this] {
        QStringList names;
        for (const QString& name : manager().actionNames())
            if (manager().action(name)->isEnabled())
                names << name;
        // Sorting frees the expected lists from the order in which the manager keeps its names.
        names.sort();
        return names;
    };
    // No document window in front: only the application's actions.
    open("edit");
    EXPECT_EQ(enabledNames(), QStringList({"about", "clearRecentDocuments", "new", "open", "quit"}));
    // The submenu's own menu action is a different object from the manager's action of the same
    // name, which the list above shows to be disabled. If this one were disabled too, Open Recent
    // could not be opened.
    QAction* submenu = manager().menu("openRecentSubmenu")->menuAction();
    EXPECT_TRUE(submenu->isEnabled());

    RecordingWindow* window = activeRecordingWindow();
    // One opening sets the states of the whole set, not just of the menu that opens: here the File
    // menu opens and zoomWindow becomes enabled too.
    open("file");
    // The document is untouched and has no file yet, so Save As applies but Save, Save All and
    // Undo don't.
    EXPECT_EQ(enabledNames(),
              QStringList({"about", "bringAllToFront", "clearRecentDocuments", "close", "minimizeWindow", "new", "open",
                           "quit", "saveAs", "zoomWindow"}));
    // Revert to Saved needs a saved file to go back to.
    const TemporaryFolder saved;
    window->setFilePath(saved.writeFile("Changed.knm53", "<kinemora/>"));
    // The title change makes the document modified and leaves a step to undo, which adds save,
    // saveAll and undo to the list; with a file on disk as well, revertToSaved joins them.
    window->document().setTitle("changed");
    open("window");
    EXPECT_EQ(enabledNames(),
              QStringList({"about", "bringAllToFront", "clearRecentDocuments", "close", "minimizeWindow", "new", "open",
                           "quit", "revertToSaved", "save", "saveAll", "saveAs", "undo", "zoomWindow"}));
}

TEST_F(ActionManager, OpenRecentListsExistingFilesThenClearMenu)
{
    TemporaryFolder folder;
    const QString present = folder.writeFile("Present.knm53", "present");
    const struct {
        const char* name;
        QStringList recent;
        // The separator depends on the list, the entries on the files: a list holding only a
        // missing file gives a separator with no entry above it.
        QStringList menu;
    } cases[] = {
        {"nothing recent", {}, {"Clear Menu"}},
        {"only missing files", {folder.filePath("Gone.knm53")}, {"-", "Clear Menu"}},
        {"a missing and a present file",
         {folder.filePath("Gone.knm53"), present},
         {"Present.knm53", "-", "Clear Menu"}},
    };
    QMenu* submenu = manager().menu("openRecentSubmenu");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        application().clearRecentDocuments();
        // The document noted last comes first in the list, so the paths are noted backwards:
        // Present, then Gone, gives the list Gone, Present as the table has it.
        for (auto path = entry.recent.rbegin(); path != entry.recent.rend(); ++path)
            application().noteNewRecentDocument(*path);
        open("openRecentSubmenu");
        EXPECT_EQ(entries(submenu), entry.menu);
    }
    // Uses the menu the last case left behind, whose first entry is the present file; after
    // another last case this would trigger something else.
    submenu->actions().first()->trigger();
    EXPECT_EQ(application().readPaths, QStringList{present});
}

TEST_F(ActionManager, OpenRecentEntriesOfOneNameTellTheirFoldersByTheirTips)
{
    TemporaryFolder folder;
    const QString summer = folder.writeFile("Summer/trip.knm53", "summer");
    const QString winter = folder.writeFile("Winter/trip.knm53", "winter");
    application().clearRecentDocuments();
    // Noted first, so it ends up second: the menu shows summer above winter.
    application().noteNewRecentDocument(winter);
    application().noteNewRecentDocument(summer);
    QMenu* submenu = manager().menu("openRecentSubmenu");
    open("openRecentSubmenu");
    ASSERT_EQ(entries(submenu), QStringList({"trip.knm53", "trip.knm53", "-", "Clear Menu"}));
    // A QMenu shows no tool tips of its actions unless told to, so the tips alone would not help
    // the user tell the entries apart.
    EXPECT_TRUE(submenu->toolTipsVisible());
    const QList<QAction*> shown = submenu->actions();
    EXPECT_EQ(shown[0]->toolTip(), summer);
    EXPECT_EQ(shown[1]->toolTip(), winter);
    EXPECT_EQ(shown[0]->statusTip(), summer);
    EXPECT_EQ(shown[1]->statusTip(), winter);
    application().clearRecentDocuments();
}

TEST_F(ActionManager, TheWindowMenuListsTheWindowsWithTheFrontOneChecked)
{
    TestDocumentWindow* first = application().openWindow();
    // Neither path needs a file behind it: the menu takes its text from the name, First for
    // /d/First.knm53.
    first->setFilePath("/d/First.knm53");
    TestDocumentWindow* second = application().openWindow();
    second->setFilePath("/d/Second.knm53");
    QApplication::setActiveWindow(second);
    ASSERT_TRUE(waitUntil([&] { return second->isActiveWindow(); }));
    open("window");
    const QList<QAction*> all = manager().menu("window")->actions();
    // Guards the indexing below, which takes the last three actions: one separator and two
    // windows.
    ASSERT_GE(all.size(), 3);
    const QList<QAction*> last = all.mid(all.size() - 3);
    EXPECT_TRUE(last[0]->isSeparator());
    EXPECT_EQ(last[1]->text(), "First");
    EXPECT_EQ(last[2]->text(), "Second");
    EXPECT_TRUE(last[1]->isCheckable() && !last[1]->isChecked());
    EXPECT_TRUE(last[2]->isChecked());
    // Choosing the entry that isn't checked must bring its window to the front.
    last[1]->trigger();
    ASSERT_TRUE(waitUntil([&] { return first->isActiveWindow(); }));

    // A second opening rebuilds, it does not add.
    open("window");
    // Only the size of the old list is read here, as its pointers may belong to actions that the
    // rebuild has deleted.
    EXPECT_EQ(manager().menu("window")->actions().size(), all.size());
}

} // namespace
