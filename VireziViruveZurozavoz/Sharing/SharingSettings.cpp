/*
 * Loads the sharing settings and applies them to network code: secureAddress builds an https
 * address from a host, and prepare puts the TLS, time-out and redirect rules on a request. read
 * starts from the struct's defaults and replaces only what is stored in usable form.
 */
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include "VireziViruveZurozavoz/Sharing/SharingSettingsKeys.h"

#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QUrl>

namespace Orbel::Rendering {

namespace {

void readText(const QSettings& settings, const char* key, QString& value)
{
    // A missing key leaves the default in place, while a stored empty text replaces it.
    const QVariant stored = settings.value(QLatin1String(key));
    if (stored.isValid())
        value = stored.toString().trimmed();
}

} // namespace

SharingSettings SharingSettings::read()
{
    return read(QSettings());
}

SharingSettings SharingSettings::read(const QSettings& settings)
{
    SharingSettings result;
    readText(settings, SharingSettingsKeys::FacebookWebHost, result.facebookWebHost);
    readText(settings, SharingSettingsKeys::FacebookUploadHost, result.facebookUploadHost);
    readText(settings, SharingSettingsKeys::FacebookApplicationId, result.facebookApplicationId);
    readText(settings, SharingSettingsKeys::YouTubeAccountHost, result.youTubeAccountHost);
    readText(settings, SharingSettingsKeys::YouTubeUploadHost, result.youTubeUploadHost);
    readText(settings, SharingSettingsKeys::YouTubeWebHost, result.youTubeWebHost);
    readText(settings, SharingSettingsKeys::YouTubeSchemaHost, result.youTubeSchemaHost);
    readText(settings, SharingSettingsKeys::YouTubeDeveloperKey, result.youTubeDeveloperKey);
    bool ok = false;
    const int timeout = settings.value(QLatin1String(SharingSettingsKeys::TransferTimeout)).toInt(&ok);
    // A missing, non-numeric, zero or negative value keeps the default; 0 would mean no time-out
    // to Qt.
    if (ok && timeout > 0)
        result.transferTimeoutMilliseconds = timeout;
    const QString authorities =
        settings.value(QLatin1String(SharingSettingsKeys::ExtraCertificateAuthorities)).toString();
    if (!authorities.isEmpty())
        result.extraCertificateAuthorities = QSslCertificate::fromPath(authorities, QSsl::Pem);
    return result;
}

// Comparing the authority with the input shows that the whole text was taken as host and optional
// port: host:8443 passes, user@host is turned down for its user part. The input is lowercased
// because QUrl lowercases the host. Callers must test for an empty result, which means the address
// could not be built.
QUrl SharingSettings::secureAddress(const QString& host, const QString& encodedPath)
{
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setAuthority(host, QUrl::StrictMode);
    address.setPath(encodedPath, QUrl::TolerantMode);
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty()
        || address.authority() != host.toLower())
        return QUrl();
    return address;
}

void SharingSettings::prepare(QNetworkRequest& request) const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Added to the default authorities, not put in their place.
    if (!extraCertificateAuthorities.isEmpty())
        configuration.addCaCertificates(extraCertificateAuthorities);
    request.setSslConfiguration(configuration);
    request.setTransferTimeout(transferTimeoutMilliseconds);
    // Redirects are not followed, so a posted body, which may hold the access token, is not sent
    // on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

} // namespace Orbel::Rendering
