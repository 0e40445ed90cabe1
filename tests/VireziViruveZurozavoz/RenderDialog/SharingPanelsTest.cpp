// The sharing panels on their own: the length limits and their warnings, the movie each choice renders,
// the render settings they keep (never a password or a title), "Untitled" for an empty title, and the
// free project file beside a DVD movie.
#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

#include "SharingPanelsTestSupport.h"

#include "OrbelFoundation/Properties.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"
#include "VireziViruveZurozavoz/Formats/AudioFormat.h"
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

namespace {

using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::Properties;
using Orbel::Foundation::String;
using Orbel::MotionFramework::AspectRatio;
using namespace Orbel::Rendering;
using namespace SharingPanelsTest;

const AspectRatio Wide(16, 9);
const AspectRatio Standard(4, 3);
const Orbel::geometry::Size MovieSize(1280, 720);

// A Facebook panel with its factory (the panel owns it).
struct FacebookPanel {
    BlankWebViewFactory* factory = new BlankWebViewFactory;
    std::unique_ptr<FacebookRenderPanel> panel;

    explicit FacebookPanel(const AspectRatio& aspect = Wide)
        : panel(std::make_unique<FacebookRenderPanel>(factory, aspect, MovieSize))
    {
    }
};

} // namespace

// Exactly at the limit nothing can start and nothing warns; just below it can start; above it the warning
// names the minutes. The Facebook panel also needs the log-in, and until then asks for it.
TEST(SharingPanels, LengthLimits)
{
    const struct {
        bool facebook;
        float seconds;
        bool canStart;
        const char* warning;
    } cases[] = {
        {false, 899.9f, true, ""},
        {false, 900.0f, false, ""},
        {false, 900.1f, false, "YouTube movies are limited to 15 minutes."},
        {true, 1199.9f, true, ""},
        {true, 1200.0f, false, ""},
        {true, 1500.0f, false, "Facebook movies are limited to 20 minutes."},
    };
    for (const auto& c : cases) {
        const auto model = movieLasting(c.seconds);
        ASSERT_FLOAT_EQ(model->totalDuration(), c.seconds);
        std::unique_ptr<UploadRenderPanel> panel;
        FacebookPanel facebook;
        if (c.facebook) {
            facebook.panel->setMotionModel(model);
            facebook.panel->viewWillBeSwappedIn();
            EXPECT_FALSE(facebook.panel->canStart());
            const QString before = facebook.panel->statusPages()->warningLabel()->text();
            EXPECT_EQ(before,
                      c.seconds > 1200 ? QString(c.warning)
                                       : QStringLiteral("You need to authorize video uploads for Facebook."));
            int updates = 0;
            QObject::connect(facebook.panel.get(), &BaseRenderPanel::updateRenderButtons, [&updates] { ++updates; });
            logIn(*facebook.panel, *facebook.factory);
            EXPECT_EQ(updates, 1);
            EXPECT_EQ(facebook.panel->accessToken(), "Tok-42");
            EXPECT_FALSE(facebook.panel->authorizeButton()->isEnabled());
            panel = std::move(facebook.panel);
        } else {
            panel = std::make_unique<YouTubeRenderPanel>(Wide, MovieSize);
            panel->setMotionModel(model);
            panel->viewWillBeSwappedIn();
        }
        EXPECT_EQ(panel->canStart(), c.canStart) << c.seconds;
        EXPECT_EQ(panel->statusPages()->warningLabel()->text(), c.warning) << c.seconds;
        EXPECT_EQ(panel->statusPages()->currentIndex(), SharingPanelParts::UploadStatusPages::WarningPage);
    }
}

TEST(SharingPanels, MovieFormatsPerChoiceAndAspectRatio)
{
    enum Kind { YouTube, Facebook, Dvd };
    const struct {
        Kind kind;
        AspectRatio aspect;
        int choice;
        const wchar_t* identifier;
        int width;
        int height;
        std::int64_t frameDuration;
        int timescale;
        std::uint32_t videoBitRate;
        std::uint32_t audioBytesPerSecond;
    } cases[] = {
        {YouTube, Wide, 0, L"av-large", 640, 360, 1, 24, 9502720, 24576},
        {YouTube, Wide, 1, L"av-720p", 1280, 720, 1001, 30000, 0, 32768},
        {YouTube, Wide, 2, L"av-1080p", 1920, 1080, 1001, 30000, 0, 32768},
        {YouTube, Standard, 1, L"av-large", 480, 360, 1, 24, 9502720, 24576},
        {Facebook, Wide, 0, L"av-large", 640, 360, 1, 24, 1187840, 24576},
        {Facebook, Wide, 1, L"av-720p", 1280, 720, 1001, 30000, 0, 32768},
        {Facebook, Standard, 2, L"av-large", 480, 360, 1, 24, 1187840, 24576},
        {Dvd, Wide, 0, L"av-720p", 1280, 720, 1001, 30000, 0, 32768},
        {Dvd, Wide, 1, L"av-720p", 1280, 720, 1, 25, 0, 32768},
        {Dvd, Standard, 1, L"av-720p", 960, 720, 1, 25, 0, 32768},
    };
    for (const auto& c : cases) {
        boost::shared_ptr<MovieFormat> format;
        FacebookPanel facebook(c.aspect);
        if (c.kind == YouTube) {
            YouTubeRenderPanel panel(c.aspect, MovieSize);
            panel.setVideoFormat(c.choice);
            format = panel.movieFormat();
        } else if (c.kind == Facebook) {
            facebook.panel->setVideoFormat(c.choice);
            format = facebook.panel->movieFormat();
        } else {
            IDVDRenderPanel panel(c.aspect, MovieSize);
            panel.setVideoFormat(c.choice);
            format = panel.movieFormat();
        }
        const auto* av = dynamic_cast<const AVMovieFormat*>(format.get());
        ASSERT_NE(av, nullptr);
        const std::string where =
            std::to_string(c.kind) + "/" + c.aspect.aspectRatioString() + "/" + std::to_string(c.choice);
        EXPECT_EQ(av->identifier, String(c.identifier)) << where;
        EXPECT_EQ(av->pixelWidth, c.width) << where;
        EXPECT_EQ(av->pixelHeight, c.height) << where;
        EXPECT_EQ(av->frameDuration, c.frameDuration) << where;
        EXPECT_EQ(av->timescale, c.timescale) << where;
        EXPECT_EQ(av->videoBitRate, c.videoBitRate) << where;
        EXPECT_EQ(av->videoCodec, String(L"h264")) << where;
        EXPECT_EQ(av->audioCodec, String(L"aac")) << where;
        ASSERT_NE(av->audioFormat, nullptr);
        EXPECT_EQ(av->audioFormat->averageBytesPerSecond, c.audioBytesPerSecond) << where;
        EXPECT_EQ(av->audioFormat->channels, 2u);
        EXPECT_EQ(av->audioFormat->samplesPerSecond, 48000u);
        EXPECT_TRUE(av->audioFormat->isVariableBitRate);
    }
}

// The keys each panel writes, read back by a new panel; a missing or unknown format index leaves the choice;
// the video site's user name is trimmed and neither its password nor any title is stored.
TEST(SharingPanels, RenderSettingsKeys)
{
    Properties stored;
    {
        YouTubeRenderPanel youTube(Wide, MovieSize);
        youTube.setUsername(QStringLiteral("  film maker "));
        youTube.setPassword(QStringLiteral(" p@ss "));
        youTube.setTitle(QStringLiteral("Secret Title"));
        youTube.setMotionBlur(true);
        youTube.setVideoFormat(2);
        youTube.saveToRenderSettings(stored);
        FacebookPanel facebook;
        facebook.panel->setMotionBlur(true);
        facebook.panel->setVideoFormat(1);
        facebook.panel->setTitle(QStringLiteral("Secret Title"));
        facebook.panel->saveToRenderSettings(stored);
        IDVDRenderPanel dvd(Wide, MovieSize);
        dvd.setVideoFormat(IDVDRenderPanel::Pal);
        dvd.setProjectName(QStringLiteral("Secret Title"));
        dvd.saveToRenderSettings(stored);
        EXPECT_EQ(youTube.password(), " p@ss ");
    }
    EXPECT_EQ(boost::any_cast<String>(stored.propertyForKey(L"Username-youtube")), String(L"film maker"));
    EXPECT_EQ(boost::any_cast<bool>(stored.propertyForKey(L"MotionBlurEnabled-youtube")), true);
    EXPECT_EQ(boost::any_cast<int>(stored.propertyForKey(L"VideoFormat-youtube")), 2);
    EXPECT_EQ(boost::any_cast<bool>(stored.propertyForKey(L"MotionBlurEnabled-facebook")), true);
    EXPECT_EQ(boost::any_cast<int>(stored.propertyForKey(L"VideoFormat-facebook")), 1);
    EXPECT_EQ(boost::any_cast<bool>(stored.propertyForKey(L"MotionBlurEnabled-idvd")), false);
    EXPECT_EQ(boost::any_cast<int>(stored.propertyForKey(L"VideoFormat-idvd")), 1);
    EXPECT_EQ(stored.size(), 7u);
    for (const auto& [key, value] : stored) {
        if (const auto* text = boost::any_cast<String>(&value)) {
            EXPECT_FALSE(Orbel::Foundation::getQString(*text).contains("p@ss"));
        }
    }

    YouTubeRenderPanel youTube(Wide, MovieSize);
    youTube.loadFromRenderSettings(stored);
    EXPECT_EQ(youTube.username(), "film maker");
    EXPECT_TRUE(youTube.motionBlur());
    EXPECT_EQ(youTube.videoFormat(), 2);
    EXPECT_TRUE(youTube.password().isEmpty());
    IDVDRenderPanel dvd(Wide, MovieSize);
    dvd.loadFromRenderSettings(stored);
    EXPECT_EQ(dvd.videoFormat(), IDVDRenderPanel::Pal);

    for (const boost::any& index : {boost::any(), boost::any(7), boost::any(-1), boost::any(1.0)}) {
        Properties other;
        if (!index.empty())
            other[String(L"VideoFormat-youtube")] = index;
        youTube.loadFromRenderSettings(other);
        EXPECT_EQ(youTube.videoFormat(), 2);
        EXPECT_TRUE(youTube.movieFormat() != nullptr);
    }
}

// An empty title is "Untitled", in the upload and in the file the save dialog offers.
TEST(SharingPanels, AnEmptyTitleIsUntitled)
{
    QSettings().remove(RenderSettingsKeys::ExportDirectory);
    YouTubeRenderPanel youTube(Wide, MovieSize);
    youTube.setMotionModel(movieLasting(10));
    youTube.setDocumentName(QStringLiteral("   "));
    youTube.viewWillBeSwappedIn();
    FacebookPanel facebook;
    facebook.panel->setTitle(QStringLiteral("  "));
    IDVDRenderPanel dvd(Wide, MovieSize);
    dvd.setProjectName(QStringLiteral(" \t"));
    EXPECT_EQ(youTube.title(), "Untitled");
    EXPECT_EQ(facebook.panel->title(), "Untitled");
    EXPECT_EQ(dvd.projectName(), "Untitled");

    for (auto [panel, dialog] : {std::pair<BaseRenderPanel*, MovieSaveDialog*>{&youTube, youTube.saveDialog()},
                                 {facebook.panel.get(), facebook.panel->saveDialog()},
                                 {&dvd, dvd.saveDialog()}}) {
        EXPECT_EQ(panel->start(), BaseRenderPanel::WaitingForUser);
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        EXPECT_TRUE(dialog->selectedFiles().front().endsWith("/Untitled.mov"))
            << dialog->selectedFiles().front().toStdString();
        panel->cancel();
        EXPECT_FALSE(dialog->isVisible());
    }
    // The document's name, trimmed, is the title the tab shows.
    youTube.setDocumentName(QStringLiteral(" Trip.2015"));
    youTube.viewWillBeSwappedIn();
    EXPECT_EQ(youTube.titleField()->text(), "Trip");
}

TEST(SharingPanels, AFreeProjectFileBesideTheMovie)
{
    TemporaryFolder folder;
    EXPECT_EQ(IDVDRenderPanel::freeProjectPath(folder.filePath("Trip.mov")), folder.filePath("Trip.dvdproj"));
    EXPECT_EQ(IDVDRenderPanel::freeProjectPath(folder.filePath("Trip.final.mov")),
              folder.filePath("Trip.final.dvdproj"));
    folder.writeFile("Trip.dvdproj", "p");
    EXPECT_EQ(IDVDRenderPanel::freeProjectPath(folder.filePath("Trip.mov")), folder.filePath("Trip 1.dvdproj"));
    folder.writeFile("Trip 1.dvdproj", "p");
    EXPECT_EQ(IDVDRenderPanel::freeProjectPath(folder.filePath("Trip.mov")), folder.filePath("Trip 2.dvdproj"));
}
