#pragma once
// A small HTTP server on the loopback interface for the update check: it records each request and
// answers with the body, redirect or silence the test chose. With a certificate and key it speaks TLS
// (https). Main thread; one request per connection.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace ApplicationTest {

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

class LocalFeedServer : public QObject {
    Q_OBJECT

public:
    LocalFeedServer();
    LocalFeedServer(const QSslCertificate& certificate, const QSslKey& key);
    ~LocalFeedServer() override;

    // "http://127.0.0.1:<port>" (https with TLS) followed by path.
    QString address(const QString& path = QStringLiteral("/feed.xml")) const;
    const QList<RecordedRequest>& requests() const { return m_requests; }

    // The next answers: status 200 with this body (the default, empty) ...
    void answerWith(const QByteArray& body);
    // ... a 302 to location ...
    void redirectTo(const QString& location);
    // ... or no answer at all (the connection stays open).
    void neverAnswer();

private:
    void readFrom(QTcpSocket* socket);

    void startListening();
    void accept(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    bool m_tls = false;
    QList<RecordedRequest> m_requests;
    QByteArray m_body;
    QString m_location;
    bool m_silent = false;
};

} // namespace ApplicationTest
