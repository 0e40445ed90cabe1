// The render dialog with the movie-file panel and the stand-in render tool: the tab chosen from the
// settings, the buttons through waiting, rendering and finishing, progress on the bar, Escape in each
// state, a cancelled file choice, and the settings handed back only after a successful render.
#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <optional>
#include <vector>

#include "RenderDialogTestSupport.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"

namespace {

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using namespace Orbel::Rendering;
using namespace RenderDialogTest;

// Drives a RenderDialog through clicks, key events and a chosen file name, then checks its
// buttons, its visibility and its two signals. The fixture's show builds the dialog, connects both
// signals to recording vectors and looks up the panel; makeMovieAs starts a render whose outcome
// depends on the FakeRenderTool mode the test picked. Renders end asynchronously, so tests wait
// for an entry in finishes before reading it. Finish takes the signal's four arguments in their
// order, which the brace initialisation in the handlers relies on.
struct Finish {
    bool success = false;
    QString error;
    QString exception;
    RenderPostAction action;
};

// A dialog with the movie-file panel, shown with the given settings; what it reports is recorded.
class RenderDialogRun : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros require it. A failed ASSERT leaves only this helper,
    // and the calling test body goes on.
    void show(const Properties& settings = Properties())
    {
        // A directory stored by an earlier run must not influence the save dialog; TearDown
        // removes the key again for the tests that follow.
        QSettings().remove(RenderSettingsKeys::ExportDirectory);
        dialog = std::make_unique<RenderDialog>(nullptr, Orbel::MotionFramework::AspectRatio(16, 9),
                                                Orbel::geometry::Size(1280, 720));
        dialog->registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
        // Both signals are connected before showDialog, because a dialog without panels reports
        // its finish from inside that call.
        QObject::connect(
            dialog.get(), &RenderDialog::renderDialogDidFinish,
            [this](bool success, const QString& error, const QString& exception, const RenderPostAction& action) {
                finishes.push_back({success, error, exception, action});
            });
        QObject::connect(dialog.get(), &RenderDialog::renderDialogDidChangeSettings,
                         [this](const Properties& changed) { handedBack.push_back(changed); });
        dialog->showDialog(smallModel(), "Holiday", settings, nullptr);
        panel = qobject_cast<AVRenderPanel*>(dialog->currentRenderPanel());
        ASSERT_NE(panel, nullptr);
    }

    void pressEscape()
    {
        // sendEvent delivers straight to the render dialog before returning, whichever window has
        // the focus, so Escape reaches it even while the save dialog is open. The event may live
        // on the stack because sendEvent does not take ownership.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog.get(), &press);
    }

    // Make Movie, then the file chosen in the save dialog.
    void makeMovieAs(const QString& name)
    {
        dialog->makeMovieButton()->click();
        // The click has already returned here, so the save dialog must be opened without blocking;
        // a modal exec would never reach this line.
        ASSERT_TRUE(panel->saveDialog()->isVisible());
        saveAs(*panel->saveDialog(), folder.filePath(name));
    }

    void TearDown() override { QSettings().remove(RenderSettingsKeys::ExportDirectory); }

    // Members are destroyed in reverse order, so the folder outlives the dialog that is given
    // paths inside it.
    TemporaryFolder folder;
    std::unique_ptr<RenderDialog> dialog;
    // Not owned: it points into the current dialog and is null until a panel has been looked up.
    // makeMovieAs works on this panel, so it has to be the one in the selected tab.
    AVRenderPanel* panel = nullptr;
    std::vector<Finish> finishes;
    std::vector<Properties> handedBack;
};

TEST_F(RenderDialogRun, ASuccessfulRenderMovesTheBarAndHandsTheSettingsBack)
{
    const FakeRenderTool tool("success");
    show();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->makeMovieButton()->text(), "Make Movie...");
    EXPECT_TRUE(dialog->makeMovieButton()->isEnabled());
    EXPECT_EQ(dialog->tabWidget()->tabText(0), "QuickTime");
    EXPECT_EQ(panel->size(), QSize(480, 260));
    std::vector<int> shown;
    // Connected before the render starts so that no movement of the bar is missed.
    QObject::connect(panel->progressBar(), &QProgressBar::valueChanged, [&](int value) { shown.push_back(value); });
    panel->motionBlurBox()->setChecked(true);

    dialog->makeMovieButton()->click();
    // Waiting for the file: both buttons and the controls are off.
    EXPECT_FALSE(dialog->makeMovieButton()->isEnabled());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    EXPECT_FALSE(panel->motionBlurBox()->isEnabled());
    saveAs(*panel->saveDialog(), folder.filePath("Holiday.mov"));
    // Rendering begins inside saveAs, so the state can be checked without waiting. Cancel is
    // usable again from here, while Make Movie stays off.
    EXPECT_TRUE(dialog->isRendering());
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());
    EXPECT_FALSE(dialog->makeMovieButton()->isEnabled());
    EXPECT_TRUE(panel->progressBar()->isVisible());
    EXPECT_TRUE(handedBack.empty());

    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }));
    // valueChanged fires only when the value differs from the last one, so this means exactly two
    // moves, to 250 and then to 1000; a repeated report of the same value would not appear.
    EXPECT_EQ(shown, (std::vector<int>{250, 1000}));
    EXPECT_EQ(dialog->makeMovieButton()->text(), "Close");
    EXPECT_TRUE(dialog->makeMovieButton()->isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(finishes[0].success);
    EXPECT_EQ(finishes[0].action.filePath(), folder.filePath("Holiday.mov"));
    EXPECT_EQ(finishes[0].action.kind(), unsigned(RenderPostAction::OpenMovieFile));
    // The box ticked above is traced twice: here as the tool's argument, and below as the stored
    // MotionBlurEnabled-av value.
    EXPECT_TRUE(tool.record().contains("argument --motion-blur\nargument 4"));

    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(boost::any_cast<bool>(handedBack[0].propertyForKey(L"MotionBlurEnabled-av")), true);
    // The key carries the aspect ratio passed to the constructor: 16 and 9 give "av-16x9-...", and
    // the 1280 by 720 size goes with the av-720p preset. any_cast throws if the stored type is not
    // exactly String, so the type is checked as well.
    EXPECT_EQ(boost::any_cast<String>(handedBack[0].propertyForKey(L"av-16x9-selected-preset-identifier")),
              String(L"av-720p"));
}

TEST_F(RenderDialogRun, AFailedRenderKeepsTheSettings)
{
    const FakeRenderTool tool("error-3");
    show();
    makeMovieAs("Holiday.mov");
    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }));
    EXPECT_FALSE(finishes[0].success);
    // The error text tells a failure from a cancelled render: both report success as false, but a
    // cancelled one leaves the text empty.
    EXPECT_FALSE(finishes[0].error.isEmpty());
    EXPECT_EQ(dialog->makeMovieButton()->text(), "Close");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(handedBack.empty());
}

TEST_F(RenderDialogRun, EscapeCancelsARunningRender)
{
    const FakeRenderTool tool("cancel");
    show();
    makeMovieAs("Holiday.mov");
    ASSERT_TRUE(dialog->isRendering());
    pressEscape();
    // Cancelling: nothing to press until the tool has stopped.
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    // Escape only asks for the stop. The dialog stays open until the tool has ended, and only then
    // is the finish reported and the window hidden.
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }));
    // The tool's own record shows that the request reached it, not merely that the dialog gave up
    // waiting.
    EXPECT_TRUE(tool.record().contains("read Cancel"));
    EXPECT_FALSE(finishes[0].success);
    EXPECT_TRUE(finishes[0].error.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(handedBack.empty());
}

TEST_F(RenderDialogRun, EscapeWhileChoosingTheFileClosesTheDialog)
{
    const FakeRenderTool tool("success");
    Properties settings;
    settings.setPropertyForKey(String(L"youtube"), L"selectedTabIdentifier");
    show(settings);
    // No tab of that name: the first one.
    EXPECT_EQ(dialog->currentRenderPanel(), dialog->renderPanels().front());
    dialog->makeMovieButton()->click();
    pressEscape();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(panel->saveDialog()->isVisible());
    EXPECT_FALSE(dialog->isRendering());
    // No render was started, so there is no controller, and no finish is reported either; Escape
    // during a running render does report one.
    EXPECT_EQ(panel->renderController(), nullptr);
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(handedBack.empty());
}

TEST_F(RenderDialogRun, ClosingTheWindowWhileRenderingCancels)
{
    const FakeRenderTool tool("cancel");
    show();
    makeMovieAs("Holiday.mov");
    dialog->close();
    // The close is refused while a render runs and acts as a cancel; the window goes away once the
    // tool has stopped.
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }));
    EXPECT_TRUE(tool.record().contains("read Cancel"));
    EXPECT_FALSE(finishes[0].success);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RenderDialogRun, SwitchingTabsIsKeptOnlyAfterASuccess)
{
    const FakeRenderTool tool("success");
    QSettings().remove(RenderSettingsKeys::ExportDirectory);
    // Built here instead of through show, which registers a single panel and uses 16:9.
    dialog = std::make_unique<RenderDialog>(nullptr, Orbel::MotionFramework::AspectRatio(4, 3),
                                            Orbel::geometry::Size(640, 480));
    // Two movie-file tabs: only the selected one holds the model.
    dialog->registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
    dialog->registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
    QObject::connect(dialog.get(), &RenderDialog::renderDialogDidChangeSettings,
                     [this](const Properties& changed) { handedBack.push_back(changed); });
    QObject::connect(
        dialog.get(), &RenderDialog::renderDialogDidFinish,
        [this](bool success, const QString& error, const QString& exception, const RenderPostAction& action) {
            finishes.push_back({success, error, exception, action});
        });
    dialog->showDialog(smallModel(), "Holiday", Properties(), nullptr);
    BaseRenderPanel* first = dialog->renderPanels()[0];
    BaseRenderPanel* second = dialog->renderPanels()[1];
    EXPECT_EQ(dialog->currentRenderPanel(), first);
    EXPECT_NE(first->motionModel(), nullptr);

    dialog->tabWidget()->setCurrentIndex(1);
    EXPECT_EQ(dialog->currentRenderPanel(), second);
    EXPECT_EQ(first->motionModel(), nullptr);
    EXPECT_TRUE(first->documentName().isEmpty());
    EXPECT_EQ(second->documentName(), "Holiday");
    // Both tabs are of the same kind, so the identifier is "av" for either one; the pointer
    // comparison above is what proves the switch.
    EXPECT_EQ(boost::any_cast<String>(dialog->renderSettings().propertyForKey(L"selectedTabIdentifier")),
              String(L"av"));
    // The switch is already in renderSettings, yet nothing is handed back until a render succeeds.
    EXPECT_TRUE(handedBack.empty());

    // makeMovieAs must use the second tab's panel, since the button acts on the selected tab and
    // the first panel's save dialog would stay closed.
    panel = qobject_cast<AVRenderPanel*>(second);
    makeMovieAs("Holiday.mov");
    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }));
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(boost::any_cast<String>(handedBack[0].propertyForKey(L"selectedTabIdentifier")), String(L"av"));
    // With 4 and 3 as the ratio the key becomes "av-4x3-...", and the 640 by 480 size goes with
    // av-sd.
    EXPECT_EQ(boost::any_cast<String>(handedBack[0].propertyForKey(L"av-4x3-selected-preset-identifier")),
              String(L"av-sd"));
}

TEST_F(RenderDialogRun, ACancelledFileChoiceGivesTheControlsBack)
{
    show();
    dialog->makeMovieButton()->click();
    panel->saveDialog()->reject();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->makeMovieButton()->isEnabled());
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());
    EXPECT_TRUE(panel->motionBlurBox()->isEnabled());
    EXPECT_TRUE(panel->settingsPopup()->isEnabled());
    EXPECT_FALSE(dialog->isRendering());
    // Escape now closes the dialog.
    pressEscape();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(RenderDialogRun, ShowingTwiceOrWithoutPanelsOrAnUnknownKind)
{
    show();
    // The dialog is still open from show, and a second showDialog in that state is a failed
    // assertion rather than a silent restart.
    EXPECT_THROW(dialog->showDialog(smallModel(), "Again", Properties(), nullptr),
                 Orbel::Foundation::foundation_assert_exception);

    RenderDialog empty(nullptr, {4, 3}, Orbel::geometry::Size(640, 480));
    // No panel exists for the value 99, so registration fails its check and the dialog keeps no
    // panels, which the rest of this test depends on.
    EXPECT_EQ(Kinemora::Testing::failedCheck(
                  [&] { empty.registerRenderFormatWithOptions(RenderFormatEnum(99), 0, nullptr); }),
              "ASSERT FAILED render_panel != NULL");
    // Optional, so that a finish that was never reported can be told from one reported as a
    // failure.
    std::optional<Finish> finish;
    QObject::connect(&empty, &RenderDialog::renderDialogDidFinish,
                     [&](bool success, const QString& error, const QString& exception, const RenderPostAction& action) {
                         finish = Finish{success, error, exception, action};
                     });
    QString warning;
    // showDialog blocks in the message box, so the answer has to be queued beforehand. The zero
    // timer fires in the box's own event loop, notes the text and accepts it, which lets
    // showDialog return. Had no box appeared, warning would stay empty and the comparison below
    // would fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    empty.showDialog(smallModel(), "Holiday", Properties(), nullptr);
    EXPECT_EQ(warning, "Problem Making Movie: No renderers are available. You should install Direct X or QuickTime.");
    // No waiting here: the failure is reported before showDialog returns.
    ASSERT_TRUE(finish.has_value());
    EXPECT_FALSE(finish->success);
    EXPECT_EQ(finish->action.kind(), 0u);
    EXPECT_FALSE(empty.isVisible());
}

} // namespace
