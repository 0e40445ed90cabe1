#pragma once
// A scripted HTTPS server on 127.0.0.1 for the network clients' tests (no test reaches the internet). It
// listens on a free port with the given certificate (with a null one it speaks plain http), accepts at most `maximumConnections` connections and
// closes itself after `lifetime`. Each request's line, headers and body are recorded and the script answers
// the whole request: a status and body, or an answer held back until `releaseHeldReplies`. The body of a
// request to a path of `setBodyUnread` is never read (a server that reads slowly), so a large upload
// stalls. Connections close after each answer.
// Thread contract: the test's main thread; it runs in the event loop that waitUntil turns.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <chrono>
#include <functional>

class QSslSocket;

namespace Kinemora::Testing {

struct RecordedRequest {
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the first header of that name, compared without letter case.
    QByteArray header(const QByteArray& name) const;
    QList<QByteArray> headerNames() const;
};

struct ScriptedReply {
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    // Further headers ("Location" of a redirect).
    QList<QPair<QByteArray, QByteArray>> headers;
    // Without a "Content-Length" the body ends when the connection closes.
    bool statesLength = true;
    // Answer only when the test releases it (never, unless it does).
    bool held = false;
};

class LocalHttpsServer : public QTcpServer {
    Q_OBJECT

public:
    using Script = std::function<ScriptedReply(const RecordedRequest& request)>;

    LocalHttpsServer(const QSslCertificate& certificate, const QSslKey& key, Script script, int maximumConnections = 16,
                     std::chrono::milliseconds lifetime = std::chrono::seconds(120));
    ~LocalHttpsServer() override;

    // Listens on 127.0.0.1 with a free port.
    bool start();
    // "127.0.0.1:<port>".
    QString hostAndPort() const;
    // "https://127.0.0.1:<port>" (http without a certificate) followed by path.
    QString url(const QString& path) const;
    // Requests whose target starts with the prefix are answered never, their bodies left unread.
    void setBodyUnread(const QByteArray& targetPrefix) { m_unread_prefix = targetPrefix; }

    // Requests whose headers have arrived, and those whose body has arrived too.
    QList<RecordedRequest> startedRequests() const { return m_started; }
    QList<RecordedRequest> completeRequests() const { return m_complete; }
    int completeRequestCount(const QByteArray& pathPrefix) const;
    int connectionCount() const { return m_connection_count; }
    int heldReplyCount() const;
    void releaseHeldReplies();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection;
    void readFrom(Connection& connection);
    void answer(Connection& connection);

    QSslCertificate m_certificate;
    QSslKey m_key;
    Script m_script;
    int m_maximum_connections;
    int m_connection_count = 0;
    QList<Connection*> m_connections;
    QList<RecordedRequest> m_started;
    QList<RecordedRequest> m_complete;
    QByteArray m_unread_prefix;
};

} // namespace Kinemora::Testing
