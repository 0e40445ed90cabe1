// Keys in a document window meet up-to-date action states: the undo key undoes the document even in a
// focused line edit when the document can undo, and a shortcut works at its first press right after a
// change, before any menu has been opened.
#include "OrbelApplication/Actions/BaseActionManager.h"

#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace ApplicationTest;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

class KeyEventHandling : public WindowTest {
protected:
    TestDocumentWindow* activeWindowWithLineEdit(QLineEdit*& edit)
    {
        TestDocumentWindow* window = application().openWindow();
        edit = new QLineEdit;
        window->setCentralWidget(edit);
        QApplication::setActiveWindow(window);
        edit->setFocus();
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow() && edit->hasFocus(); }));
        return window;
    }

    // What every menu opening does first: all disabled, then enabled by the application and window.
    void openFileMenu() { emit application().actionManager()->menu("file")->aboutToShow(); }
};

TEST_F(KeyEventHandling, TheUndoKeyUndoesTheDocumentWhenItCanAndTheLineEditOtherwise)
{
    QLineEdit* edit = nullptr;
    TestDocumentWindow* window = activeWindowWithLineEdit(edit);
    QTest::keyClicks(edit, "abc");
    ASSERT_EQ(edit->text(), "abc");

    // The document has nothing to undo: the key is the line edit's.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");

    QTest::keyClicks(edit, "abc");
    window->document().setTitle("changed");
    openFileMenu();
    ASSERT_TRUE(application().actionManager()->action("undo")->isEnabled());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document().title(), "");
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_FALSE(window->document().canUndo());
    EXPECT_TRUE(window->document().canRedo());
}

TEST_F(KeyEventHandling, SaveShortcutSavesAJustChangedDocumentAtTheFirstPress)
{
    TemporaryFolder folder;
    QLineEdit* edit = nullptr;
    TestDocumentWindow* window = activeWindowWithLineEdit(edit);
    window->document().setTitle("first");
    ASSERT_TRUE(window->saveFile(folder.filePath("Notes.knm53")));
    // A menu opened while the document was clean left "save" disabled.
    openFileMenu();
    ASSERT_FALSE(application().actionManager()->action("save")->isEnabled());

    window->document().setTitle("second");
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(folder.readFile("Notes.knm53").contains("second"));
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(KeyEventHandling, KeysOfAnotherWindowLeaveTheActionsAlone)
{
    QLineEdit* edit = nullptr;
    activeWindowWithLineEdit(edit);
    QLineEdit stray;
    BaseActionManager* manager = application().actionManager();
    manager->disableAllActions();
    QTest::keyClick(&stray, Qt::Key_A);
    EXPECT_FALSE(manager->action("close")->isEnabled());
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(manager->action("close")->isEnabled());
}

} // namespace
