// The sharing panels in the render dialog with the stand-in render tool, the video services played by the
// local HTTPS server and the DVD authoring program by a recording stand-in: nothing is published after a
// failed render, a successful upload closes the dialog with the video's page on the configured host, a
// failed upload can be retried or cancelled, a cancelled upload gives the dialog back, and the DVD
// hand-off reports what really happened.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <memory>
#include <vector>

#include "RecordingDvdAuthoring.h"
#include "RenderDialogTestSupport.h"
#include "Sharing/SharingTestSupport.h"
#include "SharingPanelsTestSupport.h"

#include "OrbelFoundation/Properties.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"
#include "VireziViruveZurozavoz/Sharing/IDVDUploadController.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

namespace {

using namespace Kinemora::Testing;
using namespace Orbel::Rendering;
using namespace RenderDialogTest;
using namespace SharingPanelsTest;
using SharingPanelParts::UploadStatusPages;

const QByteArray YouTubeLogin = "/youtube/accounts/ClientLogin";
const QByteArray YouTubeUploads = "/feeds/api/users/";
const QByteArray FacebookUploads = "/me/videos";
const QString Password = QStringLiteral("right");

struct RunFinish {
    bool success = false;
    QString error;
    QString exception;
    RenderPostAction action;
};

ScriptedReply reply(int status, const QByteArray& contentType, const QByteArray& body)
{
    ScriptedReply answer;
    answer.status = status;
    answer.contentType = contentType;
    answer.body = body;
    return answer;
}

// Both services: the YouTube log-in wants the right password; the uploads answer with the given bodies.
LocalHttpsServer::Script services(const QByteArray& youTubeId, const QByteArray& facebookBody)
{
    return [youTubeId, facebookBody](const RecordedRequest& request) {
        if (request.target == YouTubeLogin) {
            if (request.body.contains("Passwd=" + Password.toUtf8() + "&"))
                return reply(200, "text/plain", "Auth=Tok\nYouTubeUser=maker\n");
            return reply(403, "text/plain", "Error=BadAuthentication\n");
        }
        if (request.target.startsWith(YouTubeUploads))
            return reply(201, "application/atom+xml",
                         "<?xml version='1.0'?><entry xmlns='http://www.w3.org/2005/Atom' xmlns:media='m' "
                         "xmlns:yt='y'><media:group><yt:videoid>"
                             + youTubeId + "</yt:videoid></media:group></entry>");
        return reply(200, "application/json", facebookBody);
    };
}

class SharingPanelRun : public ::testing::Test {
protected:
    void SetUp() override { QSettings().remove(RenderSettingsKeys::ExportDirectory); }
    void TearDown() override { QSettings().remove(RenderSettingsKeys::ExportDirectory); }

    // The server with its hosts in the settings; skips without certificates.
    bool serve(LocalHttpsServer::Script script)
    {
        const TestCertificates& certificates = sharingCertificates(true);
        if (certificates.isNull())
            return false;
        settings.reset();
        server = std::make_unique<LocalHttpsServer>(certificates.serverCertificate, certificates.serverKey,
                                                    std::move(script));
        if (!server->start())
            return false;
        settings = std::make_unique<ServiceSettings>(server->hostAndPort(), certificates.authorityFile);
        return true;
    }

    void show(RenderFormatEnum kind)
    {
        dialog = std::make_unique<RenderDialog>(nullptr, Orbel::MotionFramework::AspectRatio(16, 9),
                                                Orbel::geometry::Size(1280, 720));
        factory = kind == FacebookRenderFormat ? new BlankWebViewFactory : nullptr;
        dialog->registerRenderFormatWithOptions(kind, 0, factory);
        QObject::connect(
            dialog.get(), &RenderDialog::renderDialogDidFinish,
            [this](bool success, const QString& error, const QString& exception, const RenderPostAction& action) {
                finishes.push_back({success, error, exception, action});
            });
        dialog->showDialog(movieLasting(10), "Trip", Orbel::Foundation::Properties(), nullptr);
        panel = dialog->currentRenderPanel();
        if (auto* facebook = qobject_cast<FacebookRenderPanel*>(panel))
            logIn(*facebook, *factory);
        if (auto* youTube = qobject_cast<YouTubeRenderPanel*>(panel)) {
            youTube->setUsername(QStringLiteral(" maker "));
            youTube->setPassword(Password);
        }
        if (auto* dvd = qobject_cast<IDVDRenderPanel*>(panel))
            dvd->setDvdAuthoring(DvdAuthoringTest::recording(dvdScript), DvdAuthoringTest::counting(dvdScript));
    }

    // Make Movie, saved as Trip.mov. The stand-in tool writes nothing, so the test writes the movie once
    // the render has started (an upload begins a second after the render's end).
    void makeMovie()
    {
        movie = folder.filePath(QStringLiteral("Trip.mov"));
        QFile::remove(movie);
        ASSERT_TRUE(dialog->makeMovieButton()->isEnabled());
        dialog->makeMovieButton()->click();
        auto* save = panel->findChild<MovieSaveDialog*>();
        ASSERT_NE(save, nullptr);
        ASSERT_TRUE(save->isVisible());
        saveAs(*save, movie);
        ASSERT_TRUE(dialog->isRendering());
        folder.writeFile(QStringLiteral("Trip.mov"), "movie bytes");
    }

    bool finished()
    {
        return waitUntil([this] { return !finishes.empty(); });
    }

    TemporaryFolder folder;
    std::unique_ptr<LocalHttpsServer> server;
    std::unique_ptr<ServiceSettings> settings;
    std::unique_ptr<RenderDialog> dialog;
    BlankWebViewFactory* factory = nullptr;
    BaseRenderPanel* panel = nullptr;
    DvdAuthoringTest::Script dvdScript;
    QString movie;
    std::vector<RunFinish> finishes;
};

} // namespace

// A failed render is reported as it is, and nothing is uploaded or handed off.
TEST_F(SharingPanelRun, NothingIsPublishedAfterAFailedRender)
{
    const FakeRenderTool tool("error-2");
    for (const RenderFormatEnum kind : {YouTubeRenderFormat, FacebookRenderFormat, IDVDRenderFormat}) {
        finishes.clear();
        show(kind);
        makeMovie();
        ASSERT_TRUE(finished()) << kind;
        EXPECT_FALSE(finishes[0].success) << kind;
        EXPECT_FALSE(finishes[0].error.isEmpty()) << kind;
        EXPECT_FALSE(dialog->isVisible()) << kind;
        if (auto* upload = qobject_cast<UploadRenderPanel*>(panel)) {
            EXPECT_EQ(upload->uploadController(), nullptr) << kind;
        }
        if (auto* dvd = qobject_cast<IDVDRenderPanel*>(panel)) {
            EXPECT_EQ(dvd->handOffController(), nullptr);
        }
    }
    EXPECT_EQ(dvdScript.readyQuestions, 0);
}

// The dialog closes with the video's page on the configured web host; a reply without an identifier is a
// success with nothing to open.
TEST_F(SharingPanelRun, AnUploadClosesTheDialogWithTheVideosPage)
{
    const FakeRenderTool tool("success");
    const struct {
        RenderFormatEnum kind;
        QByteArray facebookBody;
        const char* page; // after "https://<host>"; null: no page
    } cases[] = {
        {YouTubeRenderFormat, "", "/my_videos_edit?video_id=vid-1"},
        {FacebookRenderFormat, "{\"id\": \"10150\"}", "/photo?v=10150"},
        {FacebookRenderFormat, "{}", nullptr},
    };
    for (const auto& c : cases) {
        if (!serve(services("vid-1", c.facebookBody)))
            GTEST_SKIP() << "no test certificates or server";
        finishes.clear();
        show(c.kind);
        makeMovie();
        ASSERT_TRUE(finished());
        ASSERT_TRUE(finishes[0].success) << finishes[0].error.toStdString();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        if (c.page) {
            EXPECT_EQ(finishes[0].action.kind(), unsigned(RenderPostAction::OpenUrl));
            EXPECT_EQ(finishes[0].action.url().toString(QUrl::FullyEncoded),
                      QStringLiteral("https://%1%2").arg(server->hostAndPort(), QLatin1String(c.page)));
        } else {
            EXPECT_EQ(finishes[0].action.kind(), unsigned(RenderPostAction::DoNothing));
            EXPECT_EQ(finishes[0].action.filePath(), movie);
        }
        const QByteArray uploads = c.kind == YouTubeRenderFormat ? YouTubeUploads : FacebookUploads;
        EXPECT_EQ(server->completeRequestCount(uploads), 1);
        settings.reset();
    }
}

// A wrong password shows the error with Retry and gives the controls and Cancel back; Retry with the right
// one uploads, and Cancel instead ends the run without a success.
TEST_F(SharingPanelRun, AFailedUploadIsRetriedOrCancelled)
{
    const FakeRenderTool tool("success");
    for (const bool retry : {true, false}) {
        if (!serve(services("vid-2", "")))
            GTEST_SKIP() << "no test certificates or server";
        finishes.clear();
        show(YouTubeRenderFormat);
        auto* youTube = qobject_cast<YouTubeRenderPanel*>(panel);
        youTube->setPassword(QStringLiteral("wrong"));
        makeMovie();
        UploadStatusPages* pages = youTube->statusPages();
        ASSERT_TRUE(waitUntil([pages] { return pages->currentIndex() == UploadStatusPages::ErrorPage; }));
        EXPECT_EQ(pages->errorLabel()->text(), "There was a problem logging in.");
        EXPECT_TRUE(dialog->cancelButton()->isEnabled());
        EXPECT_TRUE(youTube->passwordField()->isEnabled());
        EXPECT_TRUE(finishes.empty());
        if (retry) {
            youTube->setPassword(Password);
            pages->retryButton()->click();
            ASSERT_TRUE(finished());
            EXPECT_TRUE(finishes[0].success);
            EXPECT_EQ(finishes[0].action.url().query(), "video_id=vid-2");
        } else {
            dialog->cancelButton()->click();
            ASSERT_TRUE(finished());
            EXPECT_FALSE(finishes[0].success);
            EXPECT_TRUE(finishes[0].error.isEmpty());
            EXPECT_EQ(server->completeRequestCount(YouTubeUploads), 0);
        }
        EXPECT_FALSE(dialog->isVisible());
        settings.reset();
    }
}

// Cancel while the movie is being sent: the upload stops and the dialog gets its buttons back.
TEST_F(SharingPanelRun, ACancelledUploadGivesTheDialogBack)
{
    const FakeRenderTool tool("success");
    if (!serve(services("vid-3", "")))
        GTEST_SKIP() << "no test certificates or server";
    server->setBodyUnread(YouTubeUploads);
    show(YouTubeRenderFormat);
    makeMovie();
    ASSERT_TRUE(waitUntil([this] {
        for (const RecordedRequest& request : server->startedRequests())
            if (request.target.startsWith(YouTubeUploads))
                return true;
        return false;
    }));
    EXPECT_EQ(qobject_cast<YouTubeRenderPanel*>(panel)->statusPages()->statusLabel()->text(), "Uploading...");
    dialog->cancelButton()->click();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(finishes[0].success);
    EXPECT_TRUE(finishes[0].error.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isRendering());
    EXPECT_EQ(dialog->makeMovieButton()->text(), "Close");
    EXPECT_TRUE(dialog->makeMovieButton()->isEnabled());
    EXPECT_EQ(server->completeRequestCount(YouTubeUploads), 0);
}

// Handed off: success, the project beside the movie. The system's scripting (no such program): a failure
// that names the saved movie.
TEST_F(SharingPanelRun, TheDvdHandOffReportsItsOutcome)
{
    const FakeRenderTool tool("success");
    show(IDVDRenderFormat);
    makeMovie();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(finishes[0].success) << finishes[0].error.toStdString();
    EXPECT_EQ(finishes[0].action.kind(), unsigned(RenderPostAction::DoNothing));
    EXPECT_EQ(finishes[0].action.filePath(), movie);
    EXPECT_TRUE(
        dvdScript.commands.contains(QStringLiteral("newProject Trip|%1|1").arg(folder.filePath("Trip.dvdproj"))))
        << dvdScript.commands.join(", ").toStdString();
    EXPECT_EQ(dvdScript.commands.last(), QStringLiteral("addMovie %1|Trip").arg(movie));

    finishes.clear();
    show(IDVDRenderFormat);
    qobject_cast<IDVDRenderPanel*>(panel)->setDvdAuthoring(nullptr, nullptr);
    makeMovie();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(finishes[0].success);
    EXPECT_EQ(finishes[0].error,
              QStringLiteral("The movie was saved as \"%1\", but no DVD authoring program is available to add it "
                             "to a DVD project.")
                  .arg(movie));
    EXPECT_EQ(finishes[0].action.filePath(), movie);
    EXPECT_EQ(qobject_cast<IDVDRenderPanel*>(panel)->handOffController()->outcome(),
              SendMovieToIDVDThread::NotAvailable);
}
