/*
 * Answers HTTP requests on the loopback interface with whatever the test last chose. A new
 * connection is taken from the listening server and hooked up by accept, and readFrom then gathers
 * its bytes until a request is complete, records it and replies. The choice is read only at the
 * moment of replying, so it can change between requests. Everything runs on signals, so the
 * thread's event loop has to turn for any request to be served.
 */
#include "LocalFeedServer.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>

namespace ApplicationTest {

namespace {

// Hands each accepted connection to `accept` at once, before any byte is read.
class AcceptingServer : public QTcpServer {
public:
    AcceptingServer(std::function<QTcpSocket*(qintptr)> make_socket, QObject* parent)
        : QTcpServer(parent)
        , m_make_socket(std::move(make_socket))
    {
    }

protected:
    // Queuing the custom socket here keeps nextPendingConnection working as with a plain
    // QTcpServer, so both constructors share startListening.
    void incomingConnection(qintptr descriptor) override { addPendingConnection(m_make_socket(descriptor)); }

private:
    std::function<QTcpSocket*(qintptr)> m_make_socket;
};

} // namespace

LocalFeedServer::LocalFeedServer()
    : m_server(new QTcpServer(this))
{
    startListening();
}

LocalFeedServer::LocalFeedServer(const QSslCertificate& certificate, const QSslKey& key)
    : m_tls(true)
{
    m_server = new AcceptingServer(
        [this, certificate, key](qintptr descriptor) -> QTcpSocket* {
            auto* socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            // The certificate and key have to be in place before startServerEncryption, which
            // begins the handshake with them.
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            socket->startServerEncryption();
            return socket;
        },
        this);
    startListening();
}

void LocalFeedServer::startListening()
{
    // With no port given the system picks a free one, which address reads back.
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            accept(socket);
    });
}

void LocalFeedServer::accept(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

LocalFeedServer::~LocalFeedServer() = default;

QString LocalFeedServer::address(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_server->serverPort())
        .arg(path);
}

void LocalFeedServer::answerWith(const QByteArray& body)
{
    m_body = body;
    // A redirect left in place would win over the body in readFrom.
    m_location.clear();
    m_silent = false;
}

void LocalFeedServer::redirectTo(const QString& location)
{
    m_location = location;
    m_silent = false;
}

void LocalFeedServer::neverAnswer()
{
    m_silent = true;
}

// Runs on every readyRead, and a request may arrive in pieces, so the bytes so far are kept in a
// property of the socket itself.
void LocalFeedServer::readFrom(QTcpSocket* socket)
{
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const int header_end = received.indexOf("\r\n\r\n");
    if (header_end < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = received.left(header_end).split('\n');
    const QList<QByteArray> request_line = lines.first().trimmed().split(' ');
    request.method = request_line.value(0);
    request.path = request_line.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A request without this header yields 0 and is complete at the blank line. With headers
    // ending at 100 and a length of 20, it waits for 124 bytes.
    const int length = request.headers.value("content-length").toInt();
    if (received.size() - header_end - 4 < length)
        return;
    request.body = received.mid(header_end + 4, length);
    m_requests.append(request);
    socket->setProperty("received", QByteArray());
    // Checked after recording, so a test can still see the request that got no answer.
    if (m_silent)
        return;
    QByteArray answer;
    if (!m_location.isEmpty())
        answer = "HTTP/1.1 302 Found\r\nLocation: " + m_location.toUtf8() + "\r\nContent-Length: 0\r\n";
    else
        answer = "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: "
            + QByteArray::number(m_body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    if (m_location.isEmpty())
        answer += m_body;
    socket->write(answer);
    // Closes only once the pending answer has been written.
    socket->disconnectFromHost();
}

} // namespace ApplicationTest
