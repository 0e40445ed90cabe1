#pragma once
// The network side of one Facebook upload: posts the movie with its title, description and access token
// as one multipart form to "/me/videos" on the upload host over https, and reads the new video's id from
// the JSON reply (as data, never run). Ends once with `ended`: 0 and the id (empty when the reply has
// none), or 2 for a body that cannot be opened, a network, TLS or HTTP error, a time-out or an abort.
// Nothing secret is written to the debug output.
// Thread contract: lives on and is used on the upload thread only.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include <QNetworkReply>
#include <QObject>

class QNetworkAccessManager;

namespace Orbel::Rendering {

class FacebookUploadData;

class FacebookUploadRequest : public QObject {
    Q_OBJECT

public:
    FacebookUploadRequest(const SharingSettings& settings, const QString& token, const QString& moviePath,
                          const QString& title, const QString& description);
    ~FacebookUploadRequest() override;

    void post();

    // The id of a reply body: "id" as text, or a whole number as its digits; empty otherwise.
    static QString videoIdFromReply(const QByteArray& body);

public slots:
    void abort();

signals:
    void progress(qint64 bytesSent, qint64 bytesTotal);
    void ended(int status, QString videoId);

private slots:
    void networkManagerFinished(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void uploadError(QNetworkReply::NetworkError error);

private:
    void endLater(int status);

    SharingSettings m_settings;
    QString m_token;
    QString m_movie_path;
    QString m_title;
    QString m_description;
    QNetworkAccessManager* m_network_manager;
    FacebookUploadData* m_body = nullptr;
    QNetworkReply* m_reply = nullptr;
};

} // namespace Orbel::Rendering
