// Runs the upload threads against the local HTTPS server. Not a thread-sanitizer suite: the threads meet
// through Qt's own locks and event queues, which the sanitizer cannot see in the system's Qt libraries.
#include "SharingTestSupport.h"

#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadController.h"

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using namespace Orbel::Rendering;

namespace {

const QByteArray UploadPath = "/me/videos";
const QString Token = QStringLiteral("EAAB-secret_token");

ScriptedReply jsonReply(const QByteArray& body, int status = 200)
{
    ScriptedReply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body = body;
    return reply;
}

class FacebookUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_CERTIFICATES();
        movie = folder.writeFile(QStringLiteral("Trip.mov"), QByteArray("movie\0bytes\n--", 14));
    }

    std::unique_ptr<LocalHttpsServer> serve(const ScriptedReply& reply, bool trusted = true)
    {
        const TestCertificates& certificates = sharingCertificates(trusted);
        auto server = std::make_unique<LocalHttpsServer>(certificates.serverCertificate, certificates.serverKey,
                                                         [reply](const RecordedRequest&) { return reply; });
        EXPECT_TRUE(server->start());
        return server;
    }

    // One attempt from `start` to its end.
    UploadOutcome upload(const QString& path, const SharingSettings& settings)
    {
        FacebookUploadController controller(Token, path, QStringLiteral("Trip"), QStringLiteral("A day out"), settings);
        UploadOutcome outcome;
        outcome.watch(controller);
        controller.start();
        EXPECT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
        return outcome;
    }

    TemporaryFolder folder;
    QString movie;
};

} // namespace

// One multipart form post: the movie part named after the file only, then title, description and token.
TEST_F(FacebookUpload, PostsTheExactForm)
{
    auto server = serve(jsonReply("{\"id\":\"10150\"}"));
    DebugLines debug;
    const UploadOutcome outcome = upload(movie, settingsFor(*server));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.videoId, QStringLiteral("10150"));
    EXPECT_EQ(outcome.begins, 1);

    ASSERT_EQ(server->completeRequests().size(), 1);
    const RecordedRequest request = server->completeRequests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, UploadPath);
    const QByteArray contentType = request.header("Content-Type");
    ASSERT_TRUE(contentType.startsWith("multipart/form-data; boundary=")) << contentType.constData();
    const QByteArray b = contentType.mid(30);
    EXPECT_EQ(b.size(), 32);
    EXPECT_EQ(request.body,
              "--" + b
                  + "\nContent-Disposition: form-data; name=\"Trip.mov\"; filename=\"Trip.mov\"\n"
                    "Content-Type: application/octet-stream\n\n"
                  + QByteArray("movie\0bytes\n--", 14) + "\n--" + b
                  + "\nContent-Disposition: form-data; name=\"title\"\n\nTrip\n--" + b
                  + "\nContent-Disposition: form-data; name=\"description\"\n\nA day out\n--" + b
                  + "\nContent-Disposition: form-data; name=\"access_token\"\n\n" + Token.toUtf8() + "\n--" + b
                  + "--\n");
    EXPECT_EQ(request.header("Content-Length").toLongLong(), request.body.size());
    EXPECT_FALSE(request.body.contains(folder.path().toUtf8())) << "no local folder leaves the machine";
    EXPECT_TRUE(debug.linesContaining(Token).isEmpty());
}

// The id is read from the JSON reply as data; a reply that is no JSON object gives an empty id; an HTTP
// error fails the attempt without its body reaching the debug output.
TEST_F(FacebookUpload, ReportsTheStatusOfEachReply)
{
    const struct {
        const char* name;
        ScriptedReply reply;
        int status;
        const char* videoId;
    } cases[] = {
        {"text id", jsonReply("{\"id\": \"10150\", \"other\": 1}"), 0, "10150"},
        {"number id", jsonReply("{\"id\": 1015012345678}"), 0, "1015012345678"},
        {"script", jsonReply("(function(){ return {id: '66'}; })()"), 0, ""},
        {"empty", jsonReply(""), 0, ""},
        {"server error", jsonReply("{\"error\": \"" + Token.toUtf8() + "\"}", 500), 2, ""},
        {"refused", jsonReply("{}", 403), 2, ""},
    };
    DebugLines debug;
    for (const auto& c : cases) {
        auto server = serve(c.reply);
        const UploadOutcome outcome = upload(movie, settingsFor(*server));
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.videoId, QLatin1String(c.videoId)) << c.name;
    }
    EXPECT_TRUE(debug.linesContaining(Token).isEmpty());
}

// A cancel before the thread runs or during the upload ends with 3 and the server never receives the whole
// form; a retry after a cancel sends nothing.
TEST_F(FacebookUpload, CancelStopsTheAttempt)
{
    const QString bigMovie = folder.writeFile(QStringLiteral("Big.mov"), QByteArray(48 * 1024 * 1024, 'm'));
    for (const bool duringUpload : {false, true}) {
        SCOPED_TRACE(duringUpload);
        auto server = serve(jsonReply("{\"id\":\"1\"}"));
        server->setBodyUnread(UploadPath);
        FacebookUploadController controller(Token, bigMovie, QStringLiteral("Trip"), QString(), settingsFor(*server));
        UploadOutcome outcome;
        outcome.watch(controller);
        controller.start();
        if (duringUpload) {
            ASSERT_TRUE(waitUntil([&] { return server->startedRequests().size() == 1; }));
        }
        controller.cancel();
        ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 1; }));
        EXPECT_EQ(outcome.status, 3);
        controller.retry();
        ASSERT_TRUE(waitUntil([&] { return outcome.finishes == 2; }));
        EXPECT_EQ(outcome.status, 3);
        EXPECT_EQ(server->completeRequestCount(UploadPath), 0);
        EXPECT_EQ(server->connectionCount(), duringUpload ? 1 : 0);
    }
}

// An untrusted certificate, a movie that is gone and a host that is no host each fail the attempt (2) with
// nothing received.
TEST_F(FacebookUpload, FailsWithoutSendingWhenItCannot)
{
    auto untrusted = serve(jsonReply("{\"id\":\"1\"}"), false);
    EXPECT_EQ(upload(movie, settingsFor(*untrusted)).status, 2);
    EXPECT_TRUE(untrusted->startedRequests().isEmpty());

    auto server = serve(jsonReply("{\"id\":\"1\"}"));
    EXPECT_EQ(upload(folder.filePath(QStringLiteral("gone.mov")), settingsFor(*server)).status, 2);
    SharingSettings noHost = settingsFor(*server);
    noHost.facebookUploadHost = QStringLiteral("someone@elsewhere");
    EXPECT_EQ(upload(movie, noHost).status, 2);
    EXPECT_EQ(server->connectionCount(), 0);
}
