// The program's menus: the bar, every menu's entries, the shared menus in every document window, the
// enabling pass at each opening and the dispatch to the window in front.
#include "Kinemora/Shell/ActionManager.h"

#include "ShellTestSupport.h"
#include "WindowTestSupport.h"

#include "Support/WaitUntil.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ShellTest;
using Kinemora::Testing::waitUntil;

namespace {

// Reads the program's menus back and compares them with written-out lists, then opens them over
// two document windows to watch the enabling pass and the dispatch. The menus and their actions
// are shared objects, so a state set through one window shows in the other. Which window is in
// front decides who enables the actions and who receives a triggered one, hence the activation
// before those checks. The names here are the manager's keys for the menus in bar order, not their
// titles, and the test of two windows relies on that order.
const char* const barMenus[] = {"file", "edit", "photo", "audio", "title", "view", "window"};

// A menu stands on a bar as its menu action, whose text is the menu's title, so the bar's actions
// give the titles from left to right.
QStringList titles(const QMenuBar* bar)
{
    QStringList texts;
    for (const QAction* entry : bar->actions())
        texts << entry->text();
    return texts;
}

// An action can also be added straight to a window to keep its shortcut alive there, so being
// associated with a widget is not enough. For addPhotoTrack, which sits on the windows but in no
// menu, this gives false.
bool inAnyMenu(QAction* action)
{
    for (QWidget* widget : action->associatedWidgets())
        if (qobject_cast<QMenu*>(widget))
            return true;
    return false;
}

using ProgramMenus = ApplicationTest::WindowTest;

TEST_F(ProgramMenus, EveryMenuEntryByEntry)
{
    ActionManager& manager = programActions();
    // The Window menu's expected list below has only fixed entries and describes the menu as it
    // stands after this call.
    manager.clearWindowMenu();
    const QStringList bar = {"File", "Edit", "Photo", "Audio", "Title", "View", "Window"};
    // Joined into one string, so that a failure prints both whole lists readably and an entry out
    // of place is easy to spot.
    EXPECT_EQ(titles(manager.systemMenuBar()).join('|').toStdString(), bar.join('|').toStdString());

    struct Expected {
        const char* menu;
        QStringList entries;
    };
    // A "-" is a separator and counts as an entry. A submenu appears in its parent by title, as
    // "Align" does at the end of Edit; the Align and Baseline submenus also have lists of their
    // own.
    const Expected menus[] = {
        {"file",
         {"New",
          "Open",
          "Open Recent",
          "-",
          "Close",
          "Save",
          "Save As...",
          "Save All",
          "Revert to Saved",
          "-",
          "Document Info...",
          "-",
          "Gather Media...",
          "-",
          "Check Media...",
          "-",
          "Import...",
          "-",
          "Show Media File",
          "Open Media File",
          "-",
          "Make Movie...",
          "-",
          "Print...",
          "Page Setup...",
          "-",
          "Exit"}},
        {"edit",
         {"Undo",
          "Redo",
          "-",
          "Cut",
          "Copy",
          "Paste",
          "Delete",
          "Select All",
          "-",
          "Properties...",
          "-",
          "Add Key Frame",
          "Insert Key Frame",
          "Remove Key Frame",
          "-",
          "Zoom Key Frame",
          "Unzoom Key Frame",
          "-",
          "Reverse Key Frames",
          "-",
          "Add Marker",
          "-",
          "Motion Templates...",
          "-",
          "Split Path",
          "Join Path",
          "-",
          "Snap to Grid",
          "-",
          "Align"}},
        {"alignSubmenu",
         {"Align Centers", "Align Horizontal Centers", "Align Vertical Centers", "Align Left Edges",
          "Align Right Edges", "Align Top Edges", "Align Bottom Edges", "Align Sizes"}},
        {"photo",
         {"Group for Layout", "-", "Rotate Right", "Rotate Left", "Flip Horizontally", "Flip Vertically", "-",
          "Replace Photo...", "Replace Missing Photo...", "-", "Replace Missing Video...", "-", "Select Next Photo",
          "Select Previous Photo", "-", "Add Blank Image", "Insert Blank Image"}},
        {"audio",
         {"Record Audio", "-", "Add Audio Track", "-", "Fit Photos to Audio", "-", "Trim Audio", "Split Audio", "-",
          "Replace Missing Audio..."}},
        {"title", {"Add Title",   "Add Graphic",
                   "-",           "Add Title/Graphic Track",
                   "-",           "Label Photos...",
                   "-",           "Show Fonts...",
                   "Bold",        "Italic",
                   "Underline",   "-",
                   "Baseline",    "-",
                   "Show Colors", "-",
                   "Copy Style",  "Paste Style",
                   "-",           "Make Default Style",
                   "-",           "Align Left",
                   "Center",      "Justify",
                   "Align Right"}},
        {"baselineSubmenu", {"Normal", "Subscript", "Superscript"}},
        {"view",
         {"Play", "Play Full Screen", "-", "Single Key Frame View", "Multiple Key Frame View", "-", "Zoom In",
          "Zoom Out", "-", "Title Safe"}},
        {"window",
         {"Minimize", "Zoom", "-", "Media Browser...", "Photo Organizer...", "Key Frames", "-", "Bring All to Front",
          "-", "About Kinemora", "-", "Check for Updates...", "-", "Send Feedback...", "Report a Bug..."}},
    };
    for (const Expected& expected : menus) {
        SCOPED_TRACE(expected.menu);
        ASSERT_NE(manager.menu(expected.menu), nullptr);
        EXPECT_EQ(entries(manager.menu(expected.menu)).join('|').toStdString(),
                  expected.entries.join('|').toStdString());
    }
    // The submenus sit where their titles are.
    EXPECT_EQ(manager.menu("edit")->actions().last(), manager.menu("alignSubmenu")->menuAction());
    // Position 12 counts from zero with separators included: Underline is 10, a separator 11,
    // Baseline 12. An entry added above it in the Title menu moves this index.
    EXPECT_EQ(manager.menu("title")->actions().at(12), manager.menu("baselineSubmenu")->menuAction());
    // The action of the same name is not the Baseline submenu.
    EXPECT_NE(manager.action("baselineSubmenu"), manager.menu("baselineSubmenu")->menuAction());

    // Catches an action that was made but forgotten in the menus: it must either appear in a menu
    // or be named in the list below. Both lists are sorted, so the order of the names does not
    // matter.
    QStringList inNoMenu;
    for (const QString& name : manager.actionNames())
        if (!inAnyMenu(manager.action(name)))
            inNoMenu << name;
    inNoMenu.sort();
    QStringList expected = {"addPhotoTrack", "applyEffect", "editEffect", "removeEffect", "groupItems", "ungroupItems",
                            "moveScrubberToBeginning", "moveScrubberToEnd", "baselineSubmenu", "moveToBeginning",
                            "moveToEnd", "moveToStartOfLine", "moveToEndOfLine", "moveUp", "moveDown", "moveLeft",
                            "moveRight",
                            // the framework's
                            "help", "openRecentSubmenu"};
    expected.sort();
    EXPECT_EQ(inNoMenu.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(ProgramMenus, TwoWindowsShowTheSameMenusAndEachOpeningRunsTheEnablingPass)
{
    ActionManager& manager = programActions();
    ShellWindow* first = openActiveWindow();
    ShellWindow* second = openActiveWindow();
    for (ShellWindow* window : {first, second}) {
        // Stops the test unless there are seven entries, since the loop below reads positions 0 to
        // 6.
        ASSERT_EQ(window->menuBar()->actions().size(), 7);
        // Compares pointers, not titles: each window's bar must hold the very same menu actions,
        // not copies that look alike.
        for (int index = 0; index < 7; ++index)
            EXPECT_EQ(window->menuBar()->actions().at(index), manager.menu(barMenus[index])->menuAction());
        // The actions in no menu keep their shortcuts in each window.
        EXPECT_TRUE(window->actions().contains(manager.action("addPhotoTrack")));
    }

    QStringList menus(std::begin(barMenus), std::end(barMenus));
    menus << "alignSubmenu"
          << "baselineSubmenu";
    for (ShellWindow* window : {first, second}) {
        for (const QString& name : menus) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(activate(window));
            // Nothing enables the move keys; the window in front enables addGraphic.
            manager.action("moveLeft")->setEnabled(true);
            // Both actions are set to the opposite of what the opening should leave, so the checks
            // below cannot pass on a state left over from the previous menu.
            manager.action("addGraphic")->setEnabled(false);
            const int before = window->adjustments;
            QMenu* menu = manager.menu(name);
            // QMenu announces that it is about to show before popup() returns, so the results can
            // be checked at once, without waiting. Submenus are opened directly here, without
            // their parent, which is why each opening adds just one pass.
            menu->popup(window->mapToGlobal(QPoint(20, 20)));
            EXPECT_FALSE(manager.action("moveLeft")->isEnabled());
            EXPECT_TRUE(manager.action("addGraphic")->isEnabled());
            EXPECT_EQ(window->adjustments, before + 1);
            // Opening a menu may enable and disable actions but must not run a slot on either
            // window.
            EXPECT_EQ(second->calls.size() + first->calls.size(), 0);
            menu->hide();
        }
    }

    // The document action runs on the window in front, the second.
    ASSERT_TRUE(activate(second));
    // Not enabled by hand: the last opening in the loop left it enabled, and a disabled action
    // would ignore the trigger.
    manager.action("addGraphic")->trigger();
    EXPECT_EQ(second->calls, QStringList{"addGraphic()"});
    EXPECT_TRUE(first->calls.isEmpty());
}

TEST_F(ProgramMenus, ADocumentActionWithNoDocumentWindowDoesNothing)
{
    ShellWindow* window = openActiveWindow();
    QWidget other;
    other.show();
    // Puts a plain widget in front while the document window stays open behind it, so the dispatch
    // has a window it could wrongly fall back to.
    ASSERT_TRUE(activate(&other));
    QAction* graphic = programActions().action("addGraphic");
    // Without this the action might ignore the trigger merely for being disabled, and the test
    // would say nothing about the dispatch.
    graphic->setEnabled(true);
    EXPECT_EQ(dispatchOf(graphic, window), "");
    EXPECT_TRUE(window->calls.isEmpty());
}

} // namespace
