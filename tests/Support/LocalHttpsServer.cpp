/*
 * Plays an HTTP server whose answers come from a callback, one request per connection.
 * incomingConnection pairs each accepted socket with a Connection record, and readyRead then
 * drives readFrom, which gathers bytes until the headers and the stated body are there, records
 * the request and asks the script for a reply. answer sends that reply at once, or later through
 * releaseHeldReplies. The records live until the server is destroyed, while a socket deletes
 * itself after disconnecting.
 */
#include "Support/LocalHttpsServer.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>

namespace Kinemora::Testing {

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    // To the caller an absent header looks the same as one with an empty value.
    return QByteArray();
}

// Names keep the order and letter case in which they were sent, and a repeated header appears once
// for each time it was sent.
QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto& header : headers)
        names.append(header.first);
    return names;
}

// Held by raw pointer from accept to the server's destructor, so the pointer captured by the
// readyRead handler stays valid. The socket may be gone earlier, and the QPointer is then null.
struct LocalHttpsServer::Connection {
    QPointer<QSslSocket> socket;
    QByteArray received;
    bool headersRead = false;
    // Stays 0 for a request that states no length, which is then complete as soon as its headers
    // are.
    qint64 contentLength = 0;
    RecordedRequest request;
    bool bodyUnread = false;
    ScriptedReply reply;
    bool waitingForRelease = false;
    bool answered = false;
};

LocalHttpsServer::LocalHttpsServer(const QSslCertificate& certificate, const QSslKey& key, Script script,
                                   int maximumConnections, std::chrono::milliseconds lifetime)
    : m_certificate(certificate)
    , m_key(key)
    , m_script(std::move(script))
    , m_maximum_connections(maximumConnections)
{
    // With `this` as context the timer does not fire once the server is destroyed. close() only
    // stops listening, so connections already open are aborted one by one.
    QTimer::singleShot(static_cast<int>(lifetime.count()), this, [this] {
        close();
        for (Connection* connection : qAsConst(m_connections)) {
            if (connection->socket)
                connection->socket->abort();
        }
    });
}

LocalHttpsServer::~LocalHttpsServer()
{
    close();
    for (Connection* connection : qAsConst(m_connections)) {
        // The sockets have no parent and must be deleted here. For one that has already deleted
        // itself the QPointer is null and delete does nothing.
        delete connection->socket;
        delete connection;
    }
}

bool LocalHttpsServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpsServer::hostAndPort() const
{
    // serverPort() is 0 while the server is not listening, so this is useful only after start()
    // has succeeded.
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

QString LocalHttpsServer::url(const QString& path) const
{
    return (m_certificate.isNull() ? QStringLiteral("http://") : QStringLiteral("https://")) + hostAndPort() + path;
}

int LocalHttpsServer::completeRequestCount(const QByteArray& pathPrefix) const
{
    int count = 0;
    for (const RecordedRequest& request : m_complete)
        count += request.target.startsWith(pathPrefix) ? 1 : 0;
    return count;
}

int LocalHttpsServer::heldReplyCount() const
{
    int count = 0;
    for (const Connection* connection : m_connections)
        count += connection->waitingForRelease ? 1 : 0;
    return count;
}

void LocalHttpsServer::releaseHeldReplies()
{
    for (Connection* connection : qAsConst(m_connections)) {
        if (connection->waitingForRelease) {
            // Cleared before answering, so a second release does not send the reply again.
            connection->waitingForRelease = false;
            answer(*connection);
        }
    }
}

void LocalHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket;
    // The descriptor is taken over before the limit is checked, so deleting the socket also closes
    // a surplus connection. The count never goes down: with a maximum of 16 the seventeenth
    // connection is dropped even if the earlier ones have ended.
    if (!socket->setSocketDescriptor(descriptor) || m_connection_count >= m_maximum_connections) {
        delete socket;
        return;
    }
    ++m_connection_count;
    auto* connection = new Connection;
    connection->socket = socket;
    m_connections.append(connection);
    // A bounded buffer: a body left unread stays in the network and stalls the sender.
    socket->setReadBufferSize(64 * 1024);
    connect(socket, &QSslSocket::readyRead, this, [this, connection] { readFrom(*connection); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    if (m_certificate.isNull())
        return;
    // Both must be set before the handshake begins. Afterwards readyRead delivers decrypted bytes,
    // so readFrom serves http and https alike.
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->startServerEncryption();
}

void LocalHttpsServer::readFrom(Connection& connection)
{
    if (!connection.socket || connection.answered || connection.bodyUnread)
        return;
    connection.received += connection.socket->readAll();
    if (!connection.headersRead) {
        // A read can end in the middle of the headers, even inside the blank line, so the search
        // covers everything received so far.
        const int end = connection.received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = connection.received.left(end).split('\n');
        // For "GET /a HTTP/1.1" this gives the method "GET" and the target "/a". value() yields an
        // empty array where a part is absent, and trimmed() removes the "\r" that splitting at
        // "\n" leaves.
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        connection.request.method = requestLine.value(0);
        connection.request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                connection.request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        connection.contentLength = connection.request.header("Content-Length").toLongLong();
        // Drops the headers and the four bytes of the blank line; what remains is the beginning of
        // the body.
        connection.received.remove(0, end + 4);
        connection.headersRead = true;
        // Recorded before the body is looked at, so a request whose upload stalls still counts as
        // started.
        m_started.append(connection.request);
        connection.bodyUnread = !m_unread_prefix.isEmpty() && connection.request.target.startsWith(m_unread_prefix);
        if (connection.bodyUnread)
            return;
    }
    if (connection.received.size() < connection.contentLength)
        return;
    connection.request.body = connection.received.left(static_cast<int>(connection.contentLength));
    m_complete.append(connection.request);
    connection.reply = m_script(connection.request);
    if (connection.reply.held)
        connection.waitingForRelease = true;
    else
        answer(connection);
}

void LocalHttpsServer::answer(Connection& connection)
{
    connection.answered = true;
    if (!connection.socket || connection.socket->state() != QAbstractSocket::ConnectedState)
        return;
    const ScriptedReply& reply = connection.reply;
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    text += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.statesLength)
        text += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& header : reply.headers)
        text += header.first + ": " + header.second + "\r\n";
    text += "Connection: close\r\n\r\n";
    text += reply.body;
    connection.socket->write(text);
    // Closes only after the pending bytes have been written, so the reply is not cut off.
    connection.socket->disconnectFromHost();
}

} // namespace Kinemora::Testing
