#pragma once
// Puts one movie on the YouTube service for one account: a form log-in that answers with an
// authorisation token and the account's user name, then one multipart upload of an Atom entry and the
// movie (YouTubeMediaUpload), whose reply names the new video. Both requests go over https to the hosts
// of SharingSettings, with its certificate authorities and time-out; no password, token or key is written
// to the debug output. Every outcome reaches the status receiver from the event loop.
// Thread contract: one thread, the one it lives on (the upload thread); others reach it by queued calls.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include <QNetworkReply>
#include <QObject>
#include <QStringList>

class QNetworkAccessManager;

namespace Orbel::Rendering {

class YouTubeMediaUpload;
class YouTubeUploaderStatusInterface;

class YouTubeUploader : public QObject {
    Q_OBJECT

public:
    // The client name the log-in names.
    static constexpr char ClientName[] = "YoutubeUploader";

    YouTubeUploader(YouTubeUploaderStatusInterface* status, const SharingSettings& settings, QObject* parent = nullptr);
    ~YouTubeUploader() override;

    // 0 not started, 1 logging in, 2 uploading.
    int state() const { return m_state; }

public slots:
    void login(QString userName, QString password);
    // After `loginSucceeded` only: the path and authorisation come from the log-in reply.
    void upload(QString path, QString title, QString desc, QString category, QStringList keywords);
    void progress(qint64 bytesSent, qint64 bytesTotal);
    // Ends the outstanding request, log-in or upload, as failed.
    void abort();

private slots:
    void replyReceived(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void uploadError(QNetworkReply::NetworkError error);
    void uploadFinished();

private:
    void readLoginReply(QNetworkReply* reply);
    void readUploadReply(QNetworkReply* reply);
    // A failure found before a request went out, reported from the event loop as the replies' outcomes are.
    void reportFailureLater(bool duringLogin);
    void releaseUploadBody();

    SharingSettings m_settings;
    QNetworkAccessManager* m_network_manager;
    QNetworkReply* m_login_reply = nullptr;
    QNetworkReply* m_upload_reply = nullptr;
    int m_state = 0;
    QString m_auth_token;
    QString m_user_name;
    QString m_video_id;
    YouTubeMediaUpload* m_upload_body = nullptr;
    YouTubeUploaderStatusInterface* m_status;
};

} // namespace Orbel::Rendering
