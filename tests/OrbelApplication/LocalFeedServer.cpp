#include "LocalFeedServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace ApplicationTest {

LocalFeedServer::LocalFeedServer()
    : m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    });
}

LocalFeedServer::~LocalFeedServer() = default;

QString LocalFeedServer::address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path);
}

void LocalFeedServer::answerWith(const QByteArray& body)
{
    m_body = body;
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
    const int length = request.headers.value("content-length").toInt();
    if (received.size() - header_end - 4 < length)
        return;
    request.body = received.mid(header_end + 4, length);
    m_requests.append(request);
    socket->setProperty("received", QByteArray());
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
    socket->disconnectFromHost();
}

} // namespace ApplicationTest
