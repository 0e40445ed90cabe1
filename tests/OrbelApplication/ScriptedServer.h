#pragma once
#include "Support/LocalHttpsServer.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace ApplicationTest {

using Kinemora::Testing::RecordedRequest;

// A server on the loopback interface for the program's own services (the update feed, crash reports):
// plain http, or https with certificates; every request gets the answer the test set last (an empty body
// unless it set one).
class ScriptedServer {
public:
    explicit ScriptedServer(const QSslCertificate& certificate = QSslCertificate(), const QSslKey& key = QSslKey())
        : m_server(
            certificate, key, [this](const RecordedRequest&) { return m_reply; }, 64)
    {
        m_server.start();
    }

    QString address(const QString& path = QStringLiteral("/feed.xml")) const { return m_server.url(path); }
    QList<RecordedRequest> requests() const { return m_server.completeRequests(); }

    void answerWith(const QByteArray& body)
    {
        m_reply = Kinemora::Testing::ScriptedReply();
        m_reply.contentType = "application/rss+xml";
        m_reply.body = body;
    }
    void redirectTo(const QString& location)
    {
        m_reply = Kinemora::Testing::ScriptedReply();
        m_reply.status = 302;
        m_reply.headers = {{"Location", location.toUtf8()}};
    }
    void neverAnswer() { m_reply.held = true; }
    // Answers the requests held so far with the answer they were given.
    void releaseHeldReplies() { m_server.releaseHeldReplies(); }

private:
    Kinemora::Testing::ScriptedReply m_reply;
    Kinemora::Testing::LocalHttpsServer m_server;
};

} // namespace ApplicationTest
