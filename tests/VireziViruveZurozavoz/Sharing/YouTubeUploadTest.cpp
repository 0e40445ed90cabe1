// Runs the upload threads against the local HTTPS server. Not a thread-sanitizer suite: the threads meet
// through Qt's own locks and event queues, which the sanitizer cannot see in the system's Qt libraries.
#include "SharingTestSupport.h"

#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeMediaUpload.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeUploadController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

using namespace Kinemora::Testing;
using namespace Orbel::Rendering;

namespace {

// Matched against the whole request target, so a log-in sent with a query or another path falls
// through to the upload reply.
const QByteArray LoginPath = "/youtube/accounts/ClientLogin";
const QByteArray UploadPrefix = "/feeds/api/users/";
// Holds characters that mean something in a form body or need encoding: "&", "=", "+", "%", a
// space and a non-ASCII letter. Sent raw, "&" would end the field early.
const QString Password = QStringLiteral("pa&ss=wo+rd% é");

// The service as the clients know it: the right password gets the token and the user name; the upload
// answers with the given reply.
LocalHttpsServer::Script youTubeService(ScriptedReply uploadReply, bool holdLogin = false)
{
    // Captures by value, because the script is called long after this function's arguments are
    // gone.
    return [uploadReply, holdLogin](const RecordedRequest& request) {
        ScriptedReply reply;
        if (request.target == LoginPath) {
            reply.held = holdLogin;
            // The closing "&" makes the match cover the whole password rather than a prefix of it,
            // and relies on another field following Passwd. The reply then has a second "=" inside
            // the token line, and a space and a slash in the user name, to exercise the client's
            // parsing and path encoding.
            if (request.body.contains("Passwd=" + QUrl::toPercentEncoding(Password) + "&"))
                reply.body = "Auth=Tok=en.42\nYouTubeUser=film maker/1\n";
            else
                reply.status = 403;
            return reply;
        }
        return uploadReply;
    };
}

// The id goes into the XML unescaped, so pass one without markup characters. An empty id leaves an
// empty yt:videoid element in an otherwise valid entry.
ScriptedReply atomReply(const QByteArray& videoId)
{
    ScriptedReply reply;
    reply.status = 201;
    reply.contentType = "application/atom+xml";
    reply.body = "<?xml version='1.0'?><entry xmlns='http://www.w3.org/2005/Atom' xmlns:media='m' xmlns:yt='y'>"
                 "<media:group><media:title>Trip</media:title><yt:videoid>"
        + videoId + "</yt:videoid></media:group></entry>";
    return reply;
}

class YouTubeUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_CERTIFICATES();
        // The size is explicit because the text holds a null byte, where a length-less
        // construction would stop. The 18 bytes are 12 of text, the null, LF, CR, two hyphens and
        // the literal's own closing null. They show whether the movie survives binary-clean, even
        // where it resembles a multipart delimiter.
        movie = folder.writeFile(QStringLiteral("Trip.mov"), QByteArray("movie bytes \0\n\r--", 18));
    }

    std::unique_ptr<LocalHttpsServer> serve(LocalHttpsServer::Script script, bool trusted = true)
    {
        const TestCertificates& certificates = sharingCertificates(trusted);
        auto server = std::make_unique<LocalHttpsServer>(certificates.serverCertificate, certificates.serverKey,
                                                         std::move(script));
        // An ASSERT returns without a value, which does not compile in a function returning a
        // pointer. A failed start is therefore recorded and the test runs on.
        EXPECT_TRUE(server->start());
        return server;
    }

    TemporaryFolder folder;
    QString movie;
};

} // namespace

// The log-in form and the upload request byte for byte: percent-encoded credentials, the user name of the
// log-in reply encoded into the path, the headers in order, and the multipart body with the movie.
TEST_F(YouTubeUpload, SendsTheExactLogInAndUploadRequests)
{
    // Declared before the controller, so it is destroyed after it and outlives every attempt.
    auto server = serve(youTubeService(atomReply("vid-1")));
    DebugLines debug;
    YouTubeUploadController controller(QStringLiteral("a&b=c+d%e f é"), Password, movie, QStringLiteral("Trip"),
                                       settingsFor(*server));
    UploadOutcome outcome;
    outcome.watch(controller);
    controller.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.videoId, QStringLiteral("vid-1"));
    EXPECT_EQ(outcome.begins, 1);
    EXPECT_FLOAT_EQ(outcome.lastProgress, 1.0f);

    const QList<RecordedRequest> requests = server->completeRequests();
    // Stops the test here on a wrong count, since both entries are indexed below.
    ASSERT_EQ(requests.size(), 2);
    const RecordedRequest& login = requests[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.target, LoginPath);
    EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
    // Written out literally instead of calling the encoder, so the encoding itself is checked: a
    // space must become %20 and not "+", and the accented letter its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(login.body,
              "Email=a%26b%3Dc%2Bd%25e%20f%20%C3%A9&Passwd=pa%26ss%3Dwo%2Brd%25%20%C3%A9"
              "&service=youtube&source=YoutubeUploader");

    const RecordedRequest& upload = requests[1];
    EXPECT_EQ(upload.method, "POST");
    // The slash in "film maker/1" must arrive as %2F, otherwise the user name would split into two
    // path segments.
    EXPECT_EQ(upload.target, "/feeds/api/users/film%20maker%2F1/uploads");
    const QList<QByteArray> names = upload.headerNames();
    const QList<QByteArray> ordered{"Authorization", "GData-Version", "X-GData-Client", "X-GData-Key",
                                    "Slug",          "Content-Type",  "Connection"};
    // A missing header has index -1, which is never greater than the previous index, so absence
    // fails as well as wrong order. Other headers may stand in between.
    int previous = -1;
    for (const QByteArray& name : ordered) {
        EXPECT_GT(names.indexOf(name), previous) << name.constData();
        previous = names.indexOf(name);
    }
    // The value after the last "=" of the reply's line.
    EXPECT_EQ(upload.header("Authorization"), "GoogleLogin auth=\"en.42\"");
    EXPECT_EQ(upload.header("GData-Version"), "2");
    EXPECT_EQ(upload.header("X-GData-Client"), "Uploader");
    EXPECT_EQ(upload.header("X-GData-Key"), "key=Dev-Key_0123456789");
    EXPECT_EQ(upload.header("Slug"), "Trip.mov");
    EXPECT_EQ(upload.header("Connection"), "close");
    const QByteArray contentType = upload.header("Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/related; boundary=\"")) << contentType.constData();
    // The text up to and including the opening quote is 29 characters long, so the boundary starts
    // at index 29. Rebuilding the header from the 32 characters taken proves that the boundary has
    // exactly that length and that nothing follows the closing quote.
    const QByteArray b = contentType.mid(29, 32);
    EXPECT_EQ(contentType, "multipart/related; boundary=\"" + b + "\"");

    // Never sent; it supplies the XML the controller should have produced for the same movie,
    // title and category. The multipart framing around it is spelled out by hand below.
    YouTubeMediaUpload expected(movie, settingsFor(*server).youTubeSchemaHost);
    expected.setTitle(QStringLiteral("Trip"));
    expected.setCategory(QStringLiteral("Film"));
    QFile movieFile(movie);
    ASSERT_TRUE(movieFile.open(QIODevice::ReadOnly));
    // Line breaks are bare LF. None is added between the XML and the second delimiter, so any
    // break there has to come from buildAPIXMLRequest. The LF before the closing delimiter belongs
    // to the framing, not to the movie.
    EXPECT_EQ(upload.body,
              "--" + b + "\nContent-Type: application/atom+xml; charset=UTF-8\n\n"
                  + expected.buildAPIXMLRequest().toUtf8() + "--" + b
                  + "\nContent-Type: video/quicktime\nContent-Transfer-Encoding: binary\n\n" + movieFile.readAll()
                  + "\n--" + b + "--");
    // Counts bytes after UTF-8 encoding, not characters.
    EXPECT_EQ(upload.header("Content-Length").toLongLong(), upload.body.size());

    for (const QString& secret : {Password, QStringLiteral("en.42"), QStringLiteral("Dev-Key_0123456789")})
        EXPECT_TRUE(debug.linesContaining(secret).isEmpty()) << secret.toStdString();
}

// How each attempt ends, as the controller reports it; no password, token or key in any debug line.
TEST_F(YouTubeUpload, ReportsTheStatusOfEachOutcome)
{
    ScriptedReply serverError;
    serverError.status = 500;
    // Repeats the token, so a client that logged the body of an error reply would be caught by the
    // check for secrets at the end.
    serverError.body = "Tok=en.42 failed";
    ScriptedReply notXml;
    notXml.body = "{\"id\": \"vid-9\"}";
    ScriptedReply empty;
    // The expected status is 1 when the log-in fails, 2 when the upload fails and 0 when the
    // server accepted it. A reply whose id can't be read still counts as uploaded, with an empty
    // id.
    const struct {
        const char* name;
        ScriptedReply uploadReply;
        QString password;
        int status;
        const char* videoId;
    } cases[] = {
        {"wrong password", atomReply("vid-1"), QStringLiteral("wrong"), 1, ""},
        {"Atom reply", atomReply("vid-1"), Password, 0, "vid-1"},
        {"reply without the id", atomReply(""), Password, 0, ""},
        {"reply not XML", notXml, Password, 0, ""},
        {"empty reply", empty, Password, 0, ""},
        {"server error", serverError, Password, 2, ""},
    };
    // Lives outside the loop, so the checks after it cover the lines of all the cases together.
    DebugLines debug;
    for (const auto& c : cases) {
        auto server = serve(youTubeService(c.uploadReply));
        YouTubeUploadController controller(QStringLiteral("someone"), c.password, movie, QString(),
                                           settingsFor(*server));
        UploadOutcome outcome;
        outcome.watch(controller);
        controller.start();
        ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; })) << c.name;
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.videoId, QLatin1String(c.videoId)) << c.name;
    }
    // Shows that debug lines really were captured; without it the empty results below could pass
    // for want of any output.
    EXPECT_FALSE(debug.linesContaining(QStringLiteral("Upload Error [1]")).isEmpty());
    for (const QString& secret :
         {Password, QStringLiteral("wrong"), QStringLiteral("en.42"), QStringLiteral("Dev-Key_0123456789")})
        EXPECT_TRUE(debug.linesContaining(secret).isEmpty()) << secret.toStdString();
}

// A wrong password, then a retry with the right one on the same controller.
TEST_F(YouTubeUpload, RetryWithOtherCredentialsUploads)
{
    auto server = serve(youTubeService(atomReply("vid-7")));
    YouTubeUploadController controller(QStringLiteral("someone"), QStringLiteral("wrong"), movie,
                                       QStringLiteral("Trip"), settingsFor(*server));
    UploadOutcome outcome;
    outcome.watch(controller);
    controller.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
    EXPECT_EQ(outcome.status, 1);
    controller.retry(QStringLiteral("someone"), Password);
    // The counters run on across attempts, so the second end is awaited as 2; waiting for 1 would
    // return at once with the old result.
    ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 2; }));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.videoId, QStringLiteral("vid-7"));
    // The failed attempt counts too: a begin is reported even when the log-in is then refused.
    EXPECT_EQ(outcome.begins, 2);
}

// A cancel before the thread runs, during the log-in or during the upload ends with 3, and the server never
// receives a whole upload; a retry after a cancel sends nothing either.
TEST_F(YouTubeUpload, CancelStopsTheAttemptAtEveryStage)
{
    // 48 MiB is far more than connection buffers normally absorb. With the body left unread by the
    // server, the upload is still in progress when the cancel comes.
    const QString bigMovie = folder.writeFile(QStringLiteral("Big.mov"), QByteArray(48 * 1024 * 1024, 'm'));
    enum class Moment { BeforeStart, DuringLogIn, DuringUpload };
    for (const Moment moment : {Moment::BeforeStart, Moment::DuringLogIn, Moment::DuringUpload}) {
        SCOPED_TRACE(static_cast<int>(moment));
        auto server = serve(youTubeService(atomReply("vid-1"), moment == Moment::DuringLogIn));
        server->setBodyUnread(UploadPrefix);
        YouTubeUploadController controller(QStringLiteral("someone"), Password, bigMovie, QStringLiteral("Trip"),
                                           settingsFor(*server));
        UploadOutcome outcome;
        outcome.watch(controller);
        controller.start();
        // A held reply means that the log-in request has arrived and the client is waiting for its
        // answer.
        if (moment == Moment::DuringLogIn) {
            ASSERT_TRUE(waitUntil([&] { return server->heldReplyCount() == 1; }));
        }
        // The second started request is the upload, counted although its body has not been read.
        if (moment == Moment::DuringUpload) {
            ASSERT_TRUE(waitUntil([&] { return server->startedRequests().size() == 2; }));
        }
        // For BeforeStart neither wait above ran, so this follows start() directly.
        controller.cancel();
        ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
        EXPECT_EQ(outcome.status, 3);
        // Released after the cancelled attempt has ended, so a late, successful log-in answer must
        // not set off an upload.
        server->releaseHeldReplies();
        // Cancelling is final for this controller: even the right password ends with 3 again.
        controller.retry(QStringLiteral("someone"), Password);
        ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 2; }));
        EXPECT_EQ(outcome.status, 3);
        EXPECT_EQ(server->completeRequestCount(UploadPrefix), 0);
        if (moment == Moment::BeforeStart) {
            EXPECT_EQ(server->connectionCount(), 0);
        }
        if (moment == Moment::DuringLogIn) {
            // The one request is the original log-in, so this also shows that the retry did not
            // log in again.
            EXPECT_EQ(server->startedRequests().size(), 1) << "no upload after a cancelled log-in";
        }
    }
}

// A server whose certificate no trusted authority signed is refused: the log-in fails, nothing is sent.
TEST_F(YouTubeUpload, UntrustedCertificateFailsTheLogIn)
{
    auto server = serve(youTubeService(atomReply("vid-1")), false);
    YouTubeUploadController controller(QStringLiteral("someone"), Password, movie, QStringLiteral("Trip"),
                                       settingsFor(*server));
    UploadOutcome outcome;
    outcome.watch(controller);
    controller.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
    EXPECT_EQ(outcome.status, 1);
    // The certificate is checked in the TLS handshake, before any HTTP request, so the credentials
    // never reach this server.
    EXPECT_TRUE(server->startedRequests().isEmpty());
}

// A server that never answers is given up after the transfer time-out; a movie that is gone ends the
// attempt as a failed upload instead of waiting for ever.
TEST_F(YouTubeUpload, SilentServerAndMissingMovieEndTheAttempt)
{
    // The log-in reply is held and never released, so the attempt stalls at the log-in and the
    // time-out is reported as 1, not 2.
    auto silent = serve(youTubeService(atomReply("vid-1"), true));
    SharingSettings settings = settingsFor(*silent);
    settings.transferTimeoutMilliseconds = 300;
    YouTubeUploadController timedOut(QStringLiteral("someone"), Password, movie, QStringLiteral("Trip"), settings);
    UploadOutcome timeOutOutcome;
    timeOutOutcome.watch(timedOut);
    timedOut.start();
    ASSERT_TRUE(waitUntil([&] { return timeOutOutcome.finishes == 1; }));
    EXPECT_EQ(timeOutOutcome.status, 1);

    auto server = serve(youTubeService(atomReply("vid-1")));
    // The path lies in the test's folder but nothing was written there. The log-in succeeds first,
    // which is why the status is 2.
    YouTubeUploadController missing(QStringLiteral("someone"), Password, folder.filePath(QStringLiteral("gone.mov")),
                                    QStringLiteral("Trip"), settingsFor(*server));
    UploadOutcome missingOutcome;
    missingOutcome.watch(missing);
    missing.start();
    ASSERT_TRUE(waitUntil([&] { return missingOutcome.finishes == 1; }));
    EXPECT_EQ(missingOutcome.status, 2);
    EXPECT_EQ(server->completeRequestCount(UploadPrefix), 0);
}
