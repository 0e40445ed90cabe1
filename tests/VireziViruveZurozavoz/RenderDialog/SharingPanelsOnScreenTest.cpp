// The sharing tabs of the render dialog in real windows on the X display, as a user sees them: each tab at
// rest, the length warning, the upload error with Retry, and the DVD tab while rendering. The screen's
// pixels are kept as PNG files in <build>/test-artifacts/sharing/. The test runs itself again on the X
// platform when the suite runs offscreen, and is skipped without a display.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWindow>

#include "RenderDialogOnScreenSupport.h"
#include "RenderDialogTestSupport.h"
#include "SharingPanelsTestSupport.h"

#include "OrbelFoundation/Properties.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

namespace {

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using namespace Orbel::Rendering;
using namespace RenderDialogTest;
using namespace SharingPanelsTest;
using SharingPanelParts::UploadStatusPages;

QString keptSharingAs(const QImage& image, const QString& name)
{
    return Kinemora::Testing::keptAsArtifact(image, QStringLiteral("sharing"), name);
}

// The shot of the dialog, kept and checked; the image.
QImage shot(RenderDialog& dialog, const QString& name)
{
    const QImage image = Kinemora::Testing::grabbedWindow(dialog);
    expectLaidOutInside(dialog, keptSharingAs(image, name), SqueezeRule::StyledWidths);
    return image;
}

// The dialog with every tab, showing a movie of the given length.
struct SharingDialog {
    RenderDialog dialog{nullptr, {16, 9}, Orbel::geometry::Size(1280, 720)};
    BlankWebViewFactory* factory = new BlankWebViewFactory;

    explicit SharingDialog(float seconds)
    {
        dialog.setWindowTitle("Make Movie");
        dialog.registerRenderFormatWithOptions(AVRenderFormat, 0, nullptr);
        dialog.registerRenderFormatWithOptions(IDVDRenderFormat, 0, nullptr);
        dialog.registerRenderFormatWithOptions(YouTubeRenderFormat, 0, nullptr);
        dialog.registerRenderFormatWithOptions(FacebookRenderFormat, 0, factory);
        dialog.showDialog(movieLasting(seconds), "Trip", Orbel::Foundation::Properties(), nullptr);
    }

    template <typename Panel>
    Panel* select()
    {
        for (int i = 0; i < dialog.tabWidget()->count(); ++i) {
            if (auto* panel = qobject_cast<Panel*>(dialog.tabWidget()->widget(i))) {
                dialog.tabWidget()->setCurrentIndex(i);
                return panel;
            }
        }
        return nullptr;
    }
};

TEST(SharingPanelsOnScreen, EachTabAsAUserSeesIt)
{
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    SharingDialog window(10);
    ASSERT_TRUE(exposed(window.dialog));
    EXPECT_EQ(window.dialog.tabWidget()->count(), 4);

    auto* dvd = window.select<IDVDRenderPanel>();
    ASSERT_NE(dvd, nullptr);
    EXPECT_EQ(window.dialog.tabWidget()->tabText(window.dialog.tabWidget()->currentIndex()), "iDVD");
    EXPECT_EQ(dvd->projectNameField()->text(), "Trip");
    const QImage dvdShot = shot(window.dialog, "idvd.png");

    auto* youTube = window.select<YouTubeRenderPanel>();
    ASSERT_NE(youTube, nullptr);
    youTube->setUsername("film maker");
    youTube->setPassword("secret");
    const QImage youTubeShot = shot(window.dialog, "youtube.png");
    EXPECT_NE(youTubeShot, dvdShot);

    auto* facebook = window.select<FacebookRenderPanel>();
    ASSERT_NE(facebook, nullptr);
    facebook->setDescription("Two weeks by the sea.");
    EXPECT_FALSE(window.dialog.makeMovieButton()->isEnabled());
    shot(window.dialog, "facebook.png");
    logIn(*facebook, *window.factory);
    EXPECT_TRUE(window.dialog.makeMovieButton()->isEnabled());
    shot(window.dialog, "facebook-authorised.png");
}

TEST(SharingPanelsOnScreen, WarningErrorAndProgress)
{
    if (!Kinemora::Testing::runsOnXDisplay())
        return;
    {
        SharingDialog window(1000);
        ASSERT_TRUE(exposed(window.dialog));
        auto* youTube = window.select<YouTubeRenderPanel>();
        ASSERT_NE(youTube, nullptr);
        EXPECT_FALSE(window.dialog.makeMovieButton()->isEnabled());
        EXPECT_TRUE(youTube->statusPages()->warningLabel()->isVisible());
        shot(window.dialog, "youtube-too-long.png");

        youTube->statusPages()->showError(QStringLiteral("There was a problem logging in."));
        EXPECT_TRUE(youTube->statusPages()->retryButton()->isVisible());
        shot(window.dialog, "youtube-upload-error.png");
    }

    const FakeRenderTool tool("hang");
    TemporaryFolder folder;
    SharingDialog window(10);
    ASSERT_TRUE(exposed(window.dialog));
    auto* dvd = window.select<IDVDRenderPanel>();
    ASSERT_NE(dvd, nullptr);
    window.dialog.makeMovieButton()->click();
    ASSERT_TRUE(dvd->saveDialog()->isVisible());
    saveAs(*dvd->saveDialog(), folder.filePath("Trip.mov"));
    ASSERT_TRUE(waitUntil([dvd] { return dvd->pages()->currentIndex() == IDVDRenderPanel::RenderingPage; }));
    dvd->setRenderingProgress(0.4f);
    shot(window.dialog, "idvd-rendering.png");
    EXPECT_FALSE(dvd->projectNameField()->isEnabled());
}

} // namespace
