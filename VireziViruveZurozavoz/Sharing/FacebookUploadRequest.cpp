/*
 * Takes one upload from form to outcome: post builds the address and body and hands them to the
 * network manager, whose finished signal leads to networkManagerFinished, where the status and
 * video id are reported. Failures found before anything is sent go through endLater instead. The
 * work is asynchronous, so the thread needs a running event loop, and the body must outlive the
 * reply that reads it. Call post once, as it overwrites m_body and m_reply.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookUploadRequest.h"

#include "VireziViruveZurozavoz/Sharing/FacebookUploadData.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadForm.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

#include <cmath>

namespace Orbel::Rendering {

FacebookUploadRequest::FacebookUploadRequest(const SharingSettings& settings, const QString& token,
                                             const QString& moviePath, const QString& title, const QString& description)
    : m_settings(settings)
    , m_token(token)
    , m_movie_path(moviePath)
    , m_title(title)
    , m_description(description)
    , m_network_manager(new QNetworkAccessManager(this))
{
    connect(m_network_manager, &QNetworkAccessManager::finished, this, &FacebookUploadRequest::networkManagerFinished);
    connect(m_network_manager, &QNetworkAccessManager::sslErrors, this, &FacebookUploadRequest::sslErrors);
}

FacebookUploadRequest::~FacebookUploadRequest()
{
    // The manager (and its replies) go before the body they read.
    delete m_network_manager;
}

// Reports the failure from the event loop, not from inside post; the timer is tied to this object,
// so the report is dropped if the request is deleted first.
void FacebookUploadRequest::endLater(int status)
{
    QTimer::singleShot(0, this, [this, status] { emit ended(status, QString()); });
}

void FacebookUploadRequest::post()
{
    const QUrl address = SharingSettings::secureAddress(m_settings.facebookUploadHost, QStringLiteral("/me/videos"));
    if (address.isEmpty()) {
        qDebug() << "Upload Error [1]: \"the upload host is not a host name\"";
        endLater(2);
        return;
    }
    const FacebookUploadForm form = makeFacebookUploadForm(m_movie_path, m_title, m_description, m_token);
    m_body = new FacebookUploadData(m_movie_path, form.leading, form.trailing);
    m_body->setParent(this);
    if (!m_body->open(QIODevice::ReadOnly)) {
        endLater(2);
        return;
    }
    QNetworkRequest request(address);
    m_settings.prepare(request);
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + form.boundary);
    m_reply = m_network_manager->post(request, m_body);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &FacebookUploadRequest::progress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FacebookUploadRequest::uploadError);
}

// Aborting makes the reply finish with an error, so networkManagerFinished reports the end; before
// post and after the end m_reply is null and nothing happens.
void FacebookUploadRequest::abort()
{
    if (m_reply)
        m_reply->abort();
}

// Text that is not a JSON object yields no id. A number is written without exponent or decimals:
// 1234567890 gives "1234567890", while 12.5 is not whole and gives an empty string.
QString FacebookUploadRequest::videoIdFromReply(const QByteArray& body)
{
    const QJsonValue id = QJsonDocument::fromJson(body).object().value(QStringLiteral("id"));
    if (id.isString())
        return id.toString();
    if (id.isDouble() && std::floor(id.toDouble()) == id.toDouble())
        return QString::number(id.toDouble(), 'f', 0);
    return QString();
}

void FacebookUploadRequest::networkManagerFinished(QNetworkReply* reply)
{
    if (!reply->isFinished() || reply != m_reply)
        return;
    // Cleared before ended is emitted, so a later abort does nothing. The reply is deleted later
    // because its signal is still being handled and it is read below.
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // The status only: the body may echo what was sent.
        qDebug().nospace() << "Upload Error [1]: HTTP status "
                           << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        emit ended(2, QString());
        return;
    }
    emit ended(0, videoIdFromReply(reply->readAll()));
}

void FacebookUploadRequest::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    // Never ignored: the request fails and the attempt ends with 2.
    for (const QSslError& error : errors)
        qDebug().nospace() << '"' << qPrintable(error.errorString()) << '"';
}

// Only logs; networkManagerFinished reports the end, so an error does not emit ended twice.
void FacebookUploadRequest::uploadError(QNetworkReply::NetworkError error)
{
    qDebug().nospace() << "Upload Error [1]: " << static_cast<int>(error);
}

} // namespace Orbel::Rendering
