// The document window's frame: docks and tool bar in order, the minimum sizes by screen, the state after
// the first show, the view tab with its buttons and setting, and the enabling pass between menu openings.
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Preferences/SettingsKeys.h"
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Window/WindowMinimumSizes.h"

#include "ShellTestSupport.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QToolBar>

#include <gtest/gtest.h>

using Kinemora::Testing::waitUntil;

namespace {

// Opens windows over an empty document and checks their frame, their view tabs and the state of
// the program's actions. Two things are shared beyond a single window: the remembered view in
// QSettings, which setViewTab writes and the first show reads, and the actions, which are the same
// objects for each window. The fixture therefore clears the setting around each test, and tests of
// enabling first disable all actions, so that an enabled one is the result of the step under test.
class DocumentWindowFrame : public ApplicationTest::WindowTest {
protected:
    void SetUp() override
    {
        ApplicationTest::WindowTest::SetUp();
        // A value left by another test would decide which view the first show picks.
        QSettings().remove(QLatin1String(PreferenceKeys::MultiView));
    }

    void TearDown() override
    {
        QSettings().remove(QLatin1String(PreferenceKeys::MultiView));
        ApplicationTest::WindowTest::TearDown();
    }

    // A shown window, clean as the program opens it.
    DocumentWindow* openWindow()
    {
        auto* window = new DocumentWindow(nullptr);
        window->show();
        // Has to come after show: the first show marks the document as modified, so cleaning it
        // earlier would leave the window modified.
        window->cleanDocument();
        return window;
    }

    // Looks the action up in the program's manager, not in a window, so with two windows open both
    // act on the object returned here.
    QAction* action(const char* name) { return ShellTest::programActions().action(QLatin1String(name)); }
};

TEST(WindowMinimumSizes, FollowThePrimaryScreen)
{
    struct Case {
        QSize screen;
        QSize central;
        int browserWidth;
    };
    // Width and height are judged separately, and the larger size begins one pixel above 1024 or
    // 768. So 1025x768 gets the wide centre of 640 but keeps the height 360, while 1024x769 keeps
    // 540 and gets 480. The browser's width follows the screen's width alone.
    const Case cases[] = {
        {{1024, 768}, {540, 360}, 240}, {{1280, 800}, {640, 480}, 310},  {{1025, 768}, {640, 360}, 310},
        {{1024, 769}, {540, 480}, 240}, {{1920, 1080}, {640, 480}, 310},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(centralViewMinimumSize(entry.screen), entry.central)
            << entry.screen.width() << "x" << entry.screen.height();
        // The browser's minimum height is 240 for every screen in the table.
        EXPECT_EQ(mediaBrowserMinimumSize(entry.screen), QSize(entry.browserWidth, 240));
    }
}

TEST_F(DocumentWindowFrame, DocksAndToolBarButtonsComeInTheirOrder)
{
    DocumentWindow* window = openWindow();
    QStringList docks;
    // Direct children only, in the order of the window's child list, which need not be their order
    // on the screen. Each dock becomes one string of title, area number and visibility, so a
    // single comparison covers all three.
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        docks << QStringLiteral("%1 %2 %3")
                     .arg(dock->windowTitle())
                     .arg(int(window->dockWidgetArea(dock)))
                     .arg(dock->isVisible() ? "shown" : "hidden");
    const QStringList expectedDocks = {
        QStringLiteral("Timeline %1 shown").arg(int(Qt::BottomDockWidgetArea)),
        QStringLiteral("Inspector %1 shown").arg(int(Qt::RightDockWidgetArea)),
        QStringLiteral("Media Browser %1 shown").arg(int(Qt::LeftDockWidgetArea)),
        QStringLiteral("Key Frames %1 hidden").arg(int(Qt::BottomDockWidgetArea)),
    };
    EXPECT_EQ(docks, expectedDocks);

    QStringList buttons;
    // A separator has no text of its own and is written as a dash, so its place among the buttons
    // is checked too.
    for (QAction* entry : window->toolBar()->actions())
        buttons << (entry->isSeparator() ? QStringLiteral("-") : entry->iconText());
    const QStringList expectedButtons = {"Single",    "Multiple",      "-",          "Play", "Play Full Screen",
                                         "Add Title", "Document Info", "Make Movie", "Help"};
    EXPECT_EQ(buttons, expectedButtons);
    EXPECT_EQ(window->toolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(window->toolBarArea(window->toolBar()), Qt::TopToolBarArea);
    for (const char* name : {"singleKeyFrameView", "makeMovie", "help"})
        EXPECT_TRUE(window->toolBar()->actions().contains(action(name))) << name;

    EXPECT_EQ(window->transportBar()->height(), 20);
    EXPECT_EQ(window->timelineScrollArea()->minimumSize(), QSize(640, 128));
    EXPECT_EQ(window->inspectorView()->minimumSize(), QSize(245, 370));
    EXPECT_EQ(window->keyFrameView()->minimumSize(), QSize(640, 85));
    // The first show writes the empty document's length over the label's first text.
    EXPECT_EQ(window->totalDurationLabel()->text(), QString("0") + QLocale::system().decimalPoint() + "00");
    EXPECT_EQ(window->timelineZoomSlider()->maximum(), 1000);
    EXPECT_EQ(window->editorStack()->count(), 5);
    // The identifiers are a source's name with _wide or _focused added, the same strings
    // selectedViewTabIdentifier reports.
    EXPECT_EQ(window->wideEditors().keys(), QStringList({"BlankImageSource_wide", "ImageSetEntry_wide"}));
    EXPECT_EQ(window->focusedEditors().keys(), QStringList({"BlankImageSource_focused", "ImageSetEntry_focused"}));
}

TEST_F(DocumentWindowFrame, ANewWindowIsCleanOnceItsOpenerMarksItAfterTheFirstShow)
{
    auto* window = new DocumentWindow(nullptr);
    EXPECT_FALSE(window->isWindowModified());
    ASSERT_NE(window->documentModel(), nullptr);
    // Two calls must give the same document, not a new one each time.
    EXPECT_EQ(window->documentModel(), window->documentModel());
    EXPECT_EQ(window->windowName(), "Untitled");
    window->show();
    // The first show brings every view up to date, which counts as a change until the opener cleans it.
    EXPECT_TRUE(window->isWindowModified());
    window->cleanDocument();
    EXPECT_FALSE(window->isWindowModified());
    // A second show must not mark the document again; the update that counts as a change belongs
    // to the first one.
    window->hide();
    window->show();
    EXPECT_FALSE(window->isWindowModified());
    // Closing it asks nothing.
    EXPECT_TRUE(window->close());
    // A clean document closes without a question about saving.
    EXPECT_TRUE(ApplicationTest::visibleMessageBoxes().isEmpty());
}

TEST_F(DocumentWindowFrame, TheFirstShowPicksTheViewTheSettingRemembers)
{
    // Must be written before the window opens, since the first show reads it.
    QSettings().setValue(QLatin1String(PreferenceKeys::MultiView), true);
    DocumentWindow* multiple = openWindow();
    EXPECT_EQ(multiple->viewTab(), 1);
    EXPECT_EQ(multiple->selectedViewTabIdentifier(), "ImageSetEntry_wide");

    // The same setting is changed for a second window in the same test; the first window stays
    // open.
    QSettings().setValue(QLatin1String(PreferenceKeys::MultiView), false);
    DocumentWindow* preview = openWindow();
    // Without a single selected key frame the single view falls back to the preview.
    EXPECT_EQ(preview->viewTab(), 2);
    EXPECT_TRUE(preview->isPreviewSelected());
    // Page 0 of the view stack is the preview and page 1 the editors.
    EXPECT_EQ(preview->viewStack()->currentIndex(), 0);
}

TEST_F(DocumentWindowFrame, ViewTabsSetTheButtonsAndTheRememberedView)
{
    DocumentWindow* window = openWindow();
    struct Step {
        int request;
        int tab;
        int viewPage;
        const char* identifier;
    };
    // The editor page stays what it was while the preview shows.
    const Step steps[] = {
        {1, 1, 1, "ImageSetEntry_wide"}, {2, 2, 0, "ImageSetEntry_wide"}, {0, 2, 0, "ImageSetEntry_wide"},
        {1, 1, 1, "ImageSetEntry_wide"}, {7, 1, 1, "ImageSetEntry_wide"}, {-1, 1, 1, "ImageSetEntry_wide"},
        {2, 2, 0, "ImageSetEntry_wide"},
    };
    // Traced through the table: 1 shows the multiple view, 2 the preview. The request 0 ends on 2,
    // as the empty document has no single selected key frame. The requests 7 and -1 lie outside
    // the tabs 0 to 2 and leave tab 1 as it was.
    for (const Step& step : steps) {
        // Both buttons are disabled before each request, so finding them enabled afterwards proves
        // that setViewTab did it, even for a request that changes no tab.
        action("singleKeyFrameView")->setEnabled(false);
        action("multipleKeyFrameView")->setEnabled(false);
        window->setViewTab(step.request);
        SCOPED_TRACE(step.request);
        EXPECT_EQ(window->viewTab(), step.tab);
        EXPECT_EQ(window->viewStack()->currentIndex(), step.viewPage);
        EXPECT_EQ(window->selectedViewTabIdentifier(), step.identifier);
        EXPECT_TRUE(action("singleKeyFrameView")->isEnabled());
        EXPECT_TRUE(action("multipleKeyFrameView")->isEnabled());
        // There is no button of its own for the preview among these two: the single one is checked
        // for tab 2 as well as for tab 0.
        EXPECT_EQ(action("singleKeyFrameView")->isChecked(), step.tab != 1);
        EXPECT_EQ(action("multipleKeyFrameView")->isChecked(), step.tab == 1);
        // The setting is true for tab 1 alone, so going to the preview also forgets the multiple
        // view.
        EXPECT_EQ(QSettings().value(QLatin1String(PreferenceKeys::MultiView)).toBool(), step.tab == 1);
    }
}

TEST_F(DocumentWindowFrame, TheViewActionsSwitchOnlyWhereTheyApply)
{
    DocumentWindow* window = openWindow();
    ASSERT_TRUE(window->isPreviewSelected());
    // In the preview the single view only re-checks its button.
    action("singleKeyFrameView")->setChecked(false);
    window->singleFrameView();
    EXPECT_EQ(window->viewTab(), 2);
    EXPECT_TRUE(action("singleKeyFrameView")->isChecked());

    // The multiple view opens even for an empty document, unlike the single view, which needs a
    // key frame.
    window->multipleFrameView();
    EXPECT_EQ(window->viewTab(), 1);
    EXPECT_TRUE(action("multipleKeyFrameView")->isChecked());
    EXPECT_FALSE(action("singleKeyFrameView")->isChecked());
    // From the multiple view with nothing to edit, the single view ends on the preview.
    window->singleFrameView();
    EXPECT_EQ(window->viewTab(), 2);
}

TEST_F(DocumentWindowFrame, AnEditEnablesUndoBeforeAnyMenuOpens)
{
    DocumentWindow* window = openWindow();
    // With everything disabled first, an enabled close action later shows that an enabling pass
    // has run for this window.
    ShellTest::programActions().disableAllActions();
    ASSERT_TRUE(ShellTest::activate(window));
    // Waiting for that pass makes the next check meaningful: undo is then disabled by its result
    // and not merely left over from the reset.
    ASSERT_TRUE(waitUntil([&] { return action("close")->isEnabled(); }));
    EXPECT_FALSE(action("undo")->isEnabled());
    const auto document = window->documentModel();
    // The group turns the added track into one undo step, so a single undo leaves nothing more to
    // undo and something to redo.
    document->beginUndoGroup();
    document->addPhotoTrack();
    document->endUndoGroup();
    ASSERT_TRUE(document->canUndo());
    // No menu is opened here; the edit itself has to bring about the pass.
    EXPECT_TRUE(waitUntil([&] { return action("undo")->isEnabled(); }));
    EXPECT_TRUE(action("save")->isEnabled());
    // The pass runs once the event loop is free, not for every change while an edit goes on.
    window->undo();
    EXPECT_TRUE(action("undo")->isEnabled());
    // Once the queued pass has run, the two actions have changed places.
    EXPECT_TRUE(waitUntil([&] { return !action("undo")->isEnabled() && action("redo")->isEnabled(); }));
}

TEST_F(DocumentWindowFrame, AWindowInTheBackgroundLeavesTheActionsToTheFrontOne)
{
    DocumentWindow* back = openWindow();
    DocumentWindow* front = openWindow();
    ShellTest::programActions().disableAllActions();
    ASSERT_TRUE(ShellTest::activate(front));
    // The front window's pass must be over before the edit, or its late result could be mistaken
    // for an effect of the edit.
    ASSERT_TRUE(waitUntil([&] { return action("close")->isEnabled(); }));
    // The edit goes to the document of the window behind, which then has a step to undo while the
    // front one has none.
    const auto document = back->documentModel();
    document->beginUndoGroup();
    document->addPhotoTrack();
    document->endUndoGroup();
    // Nothing is expected to happen, so there is no condition to wait for. Two rounds give a
    // queued pass, and events it posts in turn, the chance to run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Enabled here, undo would follow the background document although the front window is the one
    // in use.
    EXPECT_FALSE(action("undo")->isEnabled());
}

TEST_F(DocumentWindowFrame, OnlyCommandsWithASlotHereAreOffered)
{
    DocumentWindow* window = openWindow();
    BaseActionManager& manager = ShellTest::programActions();
    manager.disableAllActions();
    // Calls the pass directly, so its result can be read at once without waiting for the event
    // loop.
    window->adjustActions(&manager);
    // Asked for, and run by this window, the application or the framework.
    for (const char* name : {"singleKeyFrameView",
                             "multipleKeyFrameView",
                             "play",
                             "makeMovie",
                             "close",
                             "saveAs",
                             "new",
                             "quit",
                             "documentInfo",
                             "motionTemplates",
                             "addTitle",
                             "addGraphic",
                             "addMarker",
                             "delete",
                             "removeKeyFrame",
                             "selectAll",
                             "openGallerist",
                             "cut",
                             "copy",
                             "paste"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // Never asked for.
    for (const char* name : {"ungroupItems", "baselineSubmenu", "moveLeft", "zoomIn"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
}

} // namespace
