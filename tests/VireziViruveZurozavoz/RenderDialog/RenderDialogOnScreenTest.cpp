// The render dialog and both tabs of the codec options in real windows on the X display, as a user
// sees them: the screen's pixels are grabbed and kept as PNG files in
// <build>/test-artifacts/render-dialog/. The test runs itself again on the X platform when the suite
// runs offscreen, and is skipped without a display.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

#include "RenderDialogOnScreenSupport.h"
#include "RenderDialogTestSupport.h"

#include "OrbelFoundation/Properties.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/CodecOptions/CodecOptionsDialog.h"
#include "VireziViruveZurozavoz/Formats/AudioFormats.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

namespace {

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using namespace Orbel::Rendering;
using namespace RenderDialogTest;

// Each of the three tests builds a dialog, waits until its window is exposed, grabs it, stores the
// picture and passes the stored name to the layout check. The two helpers forward to the shared
// capture functions, the second one fixing the artifact folder. A test returns at once when
// runsOnXDisplay gives false. Pictures are compared only with others from the same test, so no
// reference images need upkeep.
QImage grabbed(QWidget& window)
{
    return Kinemora::Testing::grabbedWindow(window);
}

QString keptAs(const QImage& image, const QString& name)
{
    return Kinemora::Testing::keptAsArtifact(image, QStringLiteral("render-dialog"), name);
}

TEST(RenderDialogOnScreen, TheDialogAsAUserSeesIt)
{
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    // The second grab needs a render that is still running; a tool mode that ends quickly would
    // race with it.
    const FakeRenderTool tool("hang");
    TemporaryFolder folder;
    RenderDialog dialog(nullptr, {16, 9}, Orbel::geometry::Size(1280, 720));
    dialog.setWindowTitle("Make Movie");
    dialog.registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
    dialog.showDialog(smallModel(), "Holiday", Orbel::Foundation::Properties(), nullptr);
    ASSERT_TRUE(exposed(dialog));
    const QImage idle = grabbed(dialog);
    const QString idleFile = keptAs(idle, "render-dialog.png");
    expectLaidOutInside(dialog, idleFile);
    // Lower bounds only: the window must hold the 480 by 260 panel, and the tabs, buttons and
    // style add to that.
    EXPECT_GE(idle.width(), 480);
    EXPECT_GE(idle.height(), 260);

    // Rendering: the controls are off and the bar shows.
    auto* panel = qobject_cast<AVRenderPanel*>(dialog.currentRenderPanel());
    ASSERT_NE(panel, nullptr);
    dialog.makeMovieButton()->click();
    ASSERT_TRUE(exposed(*panel->saveDialog()));
    keptAs(grabbed(*panel->saveDialog()), "save-dialog.png");
    saveAs(*panel->saveDialog(), folder.filePath("Holiday.mov"));
    ASSERT_TRUE(waitUntil([&] { return panel->progressBar()->isVisible(); }));
    const QImage rendering = grabbed(dialog);
    keptAs(rendering, "render-dialog-rendering.png");
    // Shows only that the window was repainted in a different state; the layout check was made on
    // the idle picture.
    EXPECT_NE(rendering, idle);
}

TEST(RenderDialogOnScreen, AStandardMovieWithTheUsersOwnSize)
{
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    RenderDialog dialog(nullptr, {4, 3}, Orbel::geometry::Size(640, 480));
    dialog.registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
    dialog.showDialog(smallModel(), "Holiday", Orbel::Foundation::Properties(), nullptr);
    ASSERT_TRUE(exposed(dialog));
    auto* panel = qobject_cast<AVRenderPanel*>(dialog.currentRenderPanel());
    ASSERT_NE(panel, nullptr);
    panel->widthField()->setText("800");
    // setText does not emit editingFinished, so the signal is raised by hand to stand for the user
    // leaving the field.
    emit panel->widthField()->editingFinished();
    panel->motionBlurBox()->setChecked(true);
    // Read after both edits, so a pass does not tell which of them the popup reacted to.
    EXPECT_EQ(panel->settingsPopup()->currentText(), "Most Recent Settings");
    const QImage custom = grabbed(dialog);
    const QString file = keptAs(custom, "render-dialog-4x3-custom.png");
    expectLaidOutInside(dialog, file);
}

TEST(RenderDialogOnScreen, BothTabsOfTheCodecOptions)
{
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    const QMap<QString, AudioFormats> table = GetAVAudioFormats();
    // On a const QMap, operator[] returns a copy and inserts nothing; a missing "AAC" would
    // silently give a default-constructed entry.
    CodecOptionsDialog dialog(nullptr, {"H.264", "Photo - JPEG", "Uncompressed 4:2:2"}, "H.264", {1001, 30000}, table,
                              "AAC", table["AAC"].preferred);
    dialog.setInitialAverageBitRate(0);
    dialog.build(CodecOptionsDialog::KeyFrameAndDataRateOption);
    dialog.show();
    ASSERT_TRUE(exposed(dialog));
    const QImage video = grabbed(dialog);
    const QString videoFile = keptAs(video, "codec-options-video.png");
    expectLaidOutInside(dialog, videoFile);

    dialog.tabWidget()->setCurrentIndex(1);
    const QImage audio = grabbed(dialog);
    const QString audioFile = keptAs(audio, "codec-options-audio.png");
    expectLaidOutInside(dialog, audioFile);
    // A grab taken before the second tab was painted would equal the first one, so this also
    // catches a stale picture.
    EXPECT_NE(audio, video);
}

} // namespace
