#pragma once
// Where and as whom the two video-service clients connect: the hosts, the program's identifiers at the
// services, the time-out of a transfer and the certificate authorities trusted. A missing setting keeps
// its default. Every address is https; a host that does not make a plain "host[:port]" gives no address.
// Thread contract: a value; copy it to the thread that uses it.
#include <QList>
#include <QSslCertificate>
#include <QString>

class QNetworkRequest;
class QSettings;
class QUrl;

namespace Orbel::Rendering {

struct SharingSettings {
    QString facebookWebHost = QStringLiteral("www.facebook.com");
    QString facebookUploadHost = QStringLiteral("graph-video.facebook.com");
    QString facebookApplicationId = QStringLiteral("908213572084630");
    QString youTubeAccountHost = QStringLiteral("www.google.com");
    QString youTubeUploadHost = QStringLiteral("uploads.gdata.youtube.com");
    QString youTubeWebHost = QStringLiteral("www.youtube.com");
    QString youTubeSchemaHost = QStringLiteral("gdata.youtube.com");
    QString youTubeDeveloperKey = QStringLiteral(
        "Qw7eRt5yUpLk3jHg8fDsZx2cVb6nMaPq9oWi4eUrTy1tGh0jKlMn5bVc7xZsDg3fHj8kLpOi2uYt6rEwQa9sDf4gHjKl1zXc5v");
    int transferTimeoutMilliseconds = 120000;
    // Trusted next to the system's authorities.
    QList<QSslCertificate> extraCertificateAuthorities;

    // From the application's settings (SharingSettingsKeys.h).
    static SharingSettings read();
    static SharingSettings read(const QSettings& settings);

    // "https://" host path (already percent-encoded), or an empty address when the host is not a plain
    // "host[:port]".
    static QUrl secureAddress(const QString& host, const QString& encodedPath);
    // The request's TLS configuration (the system's and the extra authorities, peer verified), its
    // time-out, and no redirects followed.
    void prepare(QNetworkRequest& request) const;
};

} // namespace Orbel::Rendering
