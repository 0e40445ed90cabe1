/*
 * Logs in to the YouTube service, then posts the movie as a multipart body, and tells the status
 * object how each step ended. The log-in reply yields the token and user name that upload puts
 * into its request, so upload needs a completed log-in. Both replies come back through the
 * manager's finished signal to replyReceived, which picks the reader by comparing reply pointers.
 * The upload reply's own finished signal then leads to uploadFinished, which frees the body.
 */
#include "VireziViruveZurozavoz/Sharing/YouTubeUploader.h"

#include "VireziViruveZurozavoz/Sharing/YouTubeMediaUpload.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeUploaderStatusInterface.h"

#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

namespace Orbel::Rendering {

namespace {

// A value of one "key=value" line of the log-in reply: the part after the last "=", trimmed.
QString lineValue(QNetworkReply* reply)
{
    // The text is cut at the first zero byte if there is one. "Auth=abc" gives "abc", and a line
    // without "=" comes back whole, so last() has an element even for an empty line.
    const QByteArray line = reply->readLine();
    const QString text =
        QString::fromLatin1(line.constData(), static_cast<int>(qstrnlen(line.constData(), line.size())));
    return text.split(QLatin1Char('=')).last().trimmed();
}

// A token goes into a quoted header value: printable ASCII without quote or backslash.
bool usableToken(const QString& token)
{
    // The range leaves out spaces and line breaks; a line break would split the header, and a
    // quote would end the quoted value early.
    for (const QChar c : token) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7e || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

} // namespace

YouTubeUploader::YouTubeUploader(YouTubeUploaderStatusInterface* status, const SharingSettings& settings,
                                 QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_network_manager(new QNetworkAccessManager(this))
    , m_status(status)
{
    connect(m_network_manager, &QNetworkAccessManager::finished, this, &YouTubeUploader::replyReceived);
    connect(m_network_manager, &QNetworkAccessManager::sslErrors, this, &YouTubeUploader::sslErrors);
}

YouTubeUploader::~YouTubeUploader() = default;

void YouTubeUploader::reportFailureLater(bool duringLogin)
{
    // The zero timer lets login or upload return first, so the status object hears of the failure
    // from the event loop, as it does for network failures.
    QTimer::singleShot(0, this, [this, duringLogin] {
        if (duringLogin)
            m_status->loginFailed();
        else
            m_status->uploadFailed();
    });
}

void YouTubeUploader::login(QString userName, QString password)
{
    m_state = 1;
    m_user_name = userName;
    const QUrl address =
        SharingSettings::secureAddress(m_settings.youTubeAccountHost, QStringLiteral("/youtube/accounts/ClientLogin"));
    if (address.isEmpty()) {
        qDebug() << "Upload Error [1]: \"the account host is not a host name\"";
        reportFailureLater(true);
        return;
    }
    QNetworkRequest request(address);
    m_settings.prepare(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // Encoding keeps the form fields apart: a password "a&b" is sent as "a%26b".
    const QByteArray body = "Email=" + QUrl::toPercentEncoding(userName)
        + "&Passwd=" + QUrl::toPercentEncoding(password) + "&service=youtube&source=" + ClientName;
    m_login_reply = m_network_manager->post(request, body);
}

void YouTubeUploader::upload(QString path, QString title, QString desc, QString category, QStringList keywords)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << "Invalid file path given!";
        reportFailureLater(false);
        return;
    }
    releaseUploadBody();
    m_upload_body = new YouTubeMediaUpload(path, m_settings.youTubeSchemaHost);
    m_upload_body->setParent(this);
    if (!m_upload_body->open(QIODevice::ReadOnly)) {
        qDebug() << "Could not open YouTubeMediaUpload for reading";
        reportFailureLater(false);
        return;
    }
    // The setters may follow the open because nothing has been read yet and size() is computed on
    // demand; they must precede the post and the boundary() call below.
    m_upload_body->setTitle(title);
    m_upload_body->setDescription(desc);
    m_upload_body->setCategory(category);
    m_upload_body->setKeywords(keywords);

    const QString userSegment = QString::fromLatin1(QUrl::toPercentEncoding(m_user_name));
    const QUrl address = SharingSettings::secureAddress(m_settings.youTubeUploadHost,
                                                        QStringLiteral("/feeds/api/users/%1/uploads").arg(userSegment));
    if (address.isEmpty()) {
        qDebug() << "Upload Error [1]: \"the upload host is not a host name\"";
        reportFailureLater(false);
        return;
    }
    QNetworkRequest request(address);
    m_settings.prepare(request);
    request.setRawHeader("Authorization", "GoogleLogin auth=\"" + m_auth_token.toUtf8() + "\"");
    request.setRawHeader("GData-Version", "2");
    request.setRawHeader("X-GData-Client", "Uploader");
    request.setRawHeader("X-GData-Key", "key=" + m_settings.youTubeDeveloperKey.toUtf8());
    // Percent-encoded, as the header's definition asks: no line break of a file name reaches the header.
    request.setRawHeader("Slug", QUrl::toPercentEncoding(QFileInfo(path).fileName(), " "));
    request.setRawHeader("Content-Type",
                         "multipart/related; boundary=\"" + m_upload_body->boundary().toLatin1() + "\"");
    request.setRawHeader("Connection", "close");

    // The manager does not own the body, which must stay open until the reply has finished.
    m_upload_reply = m_network_manager->post(request, m_upload_body);
    connect(m_upload_reply, &QNetworkReply::uploadProgress, this, &YouTubeUploader::progress);
    connect(m_upload_reply, &QNetworkReply::errorOccurred, this, &YouTubeUploader::uploadError);
    connect(m_upload_reply, &QNetworkReply::finished, this, &YouTubeUploader::uploadFinished);
    m_state = 2;
}

void YouTubeUploader::progress(qint64 bytesSent, qint64 bytesTotal)
{
    m_status->uploadProgress(bytesSent, bytesTotal);
}

void YouTubeUploader::abort()
{
    // Aborting makes the reply finish with an error, so the outcome takes the usual path through
    // replyReceived to loginFailed or uploadFailed.
    if (m_login_reply)
        m_login_reply->abort();
    if (m_upload_reply)
        m_upload_reply->abort();
}

void YouTubeUploader::replyReceived(QNetworkReply* reply)
{
    if (!reply->isFinished() || m_state == 0)
        return;
    // Deletion is deferred, so the readers below can still use the reply.
    reply->deleteLater();
    if (reply == m_login_reply) {
        // Cleared first because readLoginReply can start the upload before it returns, and a later
        // abort must not touch this reply.
        m_login_reply = nullptr;
        readLoginReply(reply);
    } else if (reply == m_upload_reply) {
        readUploadReply(reply);
    }
}

void YouTubeUploader::readLoginReply(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qDebug().nospace() << "Upload Error [1]: \"" << qPrintable(reply->errorString()) << '"';
        m_status->loginFailed();
        return;
    }
    // The order matters: the first line is taken as the token, the second as the user name for the
    // upload address.
    m_auth_token = lineValue(reply);
    m_user_name = lineValue(reply);
    if (!usableToken(m_auth_token)) {
        qDebug() << "Upload Error [1]: \"the log-in reply holds no usable token\"";
        m_status->loginFailed();
        return;
    }
    m_status->loginSucceeded();
}

void YouTubeUploader::readUploadReply(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        m_status->uploadFailed();
        return;
    }
    // Read as data, never run: a body that is not XML gives an empty document.
    QDomDocument document(QStringLiteral("response"));
    // Without namespace processing the prefixed names "media:group" and "yt:videoid" match as
    // written.
    document.setContent(reply->readAll(), false);
    const QDomElement group = document.documentElement().firstChildElement(QStringLiteral("media:group"));
    if (!group.isNull())
        m_video_id = group.firstChildElement(QStringLiteral("yt:videoid")).text();
    m_status->uploadSucceeded(m_video_id);
}

void YouTubeUploader::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    // Never ignored: the request fails and is reported as a failed log-in or upload.
    for (const QSslError& error : errors)
        qDebug().nospace() << '"' << qPrintable(error.errorString()) << '"';
}

void YouTubeUploader::uploadError(QNetworkReply::NetworkError error)
{
    // Only logged; readUploadReply reports the failure once the reply finishes.
    qDebug().nospace() << "Upload Error [1]: " << static_cast<int>(error);
}

void YouTubeUploader::uploadFinished()
{
    // Has to come after replyReceived, which handles the same finish: this drains the reply, and
    // the pointer compared there is cleared below. The manager connected to the reply inside post,
    // before upload did, which gives that order.
    if (m_upload_reply && m_upload_reply->isOpen())
        m_upload_reply->readAll();
    releaseUploadBody();
    m_upload_reply = nullptr;
}

void YouTubeUploader::releaseUploadBody()
{
    if (!m_upload_body)
        return;
    // Closing frees the movie file at once, while deletion waits for the event loop, since the
    // reply that is finishing may still refer to the body.
    m_upload_body->close();
    m_upload_body->deleteLater();
    m_upload_body = nullptr;
}

} // namespace Orbel::Rendering
