#include "OrbelApplication/Updates/Updater.h"

#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Services/ServiceAddress.h"
#include "OrbelApplication/Updates/UpdateFeed.h"
#include "OrbelApplication/Updates/UpdaterDialog.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"
#include "OrbelApplication/Updates/UpdaterShared.h"
#include "OrbelApplication/Updates/VersionText.h"

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace Orbel::Application {

namespace {

// A feed is a few items of text; anything larger is not a feed.
constexpr qint64 MaximumFeedBytes = 1 << 20;

void writeCheckedToday()
{
    writeUpdaterSetting(UpdaterSettingsKeys::LastCheckedDate,
                        QDate::currentDate().toString(QString::fromLatin1(UpdaterSettingsKeys::DateFormat)));
}

QString retrievalFailureText()
{
    return QObject::tr("An error occurred in retrieving update information.") + QLatin1Char(' ')
        + Updater::tr("Please try again later or visit the website and download the update directly.");
}

} // namespace

QString updateFeedAddress()
{
    return readUpdaterSetting(UpdaterSettingsKeys::FeedAddress, QString::fromLatin1(DefaultUpdateFeedAddress))
        .toString();
}

Updater::Updater(const std::shared_ptr<WebViewFactory>& web_view_factory, QObject* parent)
    : QObject(parent)
    , m_dialog(std::make_unique<UpdaterDialog>(web_view_factory, nullptr))
    , m_network_access_manager(new QNetworkAccessManager(this))
{
    connect(m_dialog.get(), &UpdaterDialog::downloadUpdate, this, &Updater::downloadUpdateRequested);
    connect(m_network_access_manager, &QNetworkAccessManager::finished, this, &Updater::responseReceived);
}

// A check still in flight goes with the network manager, without reaching responseReceived.
Updater::~Updater() = default;

void Updater::setUpdateUrl(const QString& url)
{
    m_update_url = url;
}

void Updater::setCheckTimeLimit(int milliseconds)
{
    m_time_limit_ms = milliseconds;
}

void Updater::autoCheckForUpdates()
{
    const int launches = Metrics().readMetric(MetricKeys::LaunchCount).toInt();
    if (launches == 2) {
        QTimer::singleShot(1000, this, &Updater::askUserToEnableUpdateCheck);
        emit autoCheckForUpdatesFinished();
        return;
    }
    if (launches == 1) {
        writeCheckedToday();
        emit autoCheckForUpdatesFinished();
        return;
    }
    if (!updateCheckEnabled()) {
        emit autoCheckForUpdatesFinished();
        return;
    }
    const QDate last = QDate::fromString(readUpdaterSetting(UpdaterSettingsKeys::LastCheckedDate).toString(),
                                         QString::fromLatin1(UpdaterSettingsKeys::DateFormat));
    if (last == QDate::currentDate()) {
        emit autoCheckForUpdatesFinished();
        return;
    }
    beginUpdateCheckOnNetwork();
}

void Updater::checkForUpdates()
{
    m_user_initiated = true;
    removeUpdaterSetting(UpdaterSettingsKeys::SkipVersionNumber);
    beginUpdateCheckOnNetwork();
}

bool Updater::updateCheckEnabled() const
{
    return readUpdaterSetting(UpdaterSettingsKeys::Enabled, false).toBool();
}

void Updater::setUpdateCheckEnabled(bool enabled)
{
    writeUpdaterSetting(UpdaterSettingsKeys::Enabled, enabled);
}

void Updater::askUserToEnableUpdateCheck()
{
    const QMessageBox::StandardButton answer = QMessageBox::information(
        nullptr, tr("Check for Application Updates", "Check for Application Updates Title"),
        tr("Would you like to automatically check for application updates?", "Check for Application Updates Question"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        setUpdateCheckEnabled(true);
        return;
    }
    writeCheckedToday();
    setUpdateCheckEnabled(false);
}

void Updater::beginUpdateCheckOnNetwork()
{
    // The check in flight answers for this one too; a manual request has already made it manual.
    if (m_network_reply)
        return;
    const QUrl url(m_update_url, QUrl::TolerantMode);
    // The feed decides what is downloaded, so it comes only over TLS (plain http to this machine alone).
    if (!Services::isSafeServiceAddress(url)) {
        const bool user_initiated = m_user_initiated;
        m_user_initiated = false;
        finishCheck(user_initiated ? retrievalFailureText() : QString());
        return;
    }

    QString os_name;
    QString os_release;
    getOsVersion(os_name, os_release);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("appIdentifier"), QCoreApplication::applicationName());
    query.addQueryItem(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    if (!os_name.isEmpty())
        query.addQueryItem(QStringLiteral("osName"), os_name);
    if (!os_release.isEmpty())
        query.addQueryItem(QStringLiteral("osVersion"), os_release);

    QNetworkRequest request(url);
    request.setRawHeader(
        "user-agent",
        QStringLiteral("%1 (%2 %3)/%4")
            .arg(applicationFullNameForUpdates(), os_name, os_release, QCoreApplication::applicationVersion())
            .toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    m_reply_too_large = false;
    m_network_reply = m_network_access_manager->post(request, query.toString(QUrl::FullyEncoded).toUtf8());
    connect(m_network_reply, &QNetworkReply::errorOccurred, this, &Updater::handleError);
    connect(m_network_reply, &QNetworkReply::redirected, this, &Updater::followRedirect);
    connect(m_network_reply, &QNetworkReply::downloadProgress, this, &Updater::limitReplySize);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Updater::abortNetworkReply);
    m_timer->start(m_time_limit_ms);

    // A check that fails or times out still counts as the day's check.
    writeCheckedToday();
}

// A redirect may lead only to https: a feed is never moved to plain http.
void Updater::followRedirect(const QUrl& target)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    if (target.scheme() == QLatin1String("https"))
        emit reply->redirectAllowed();
    else
        reply->abort();
}

void Updater::limitReplySize(qint64 received)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || received <= MaximumFeedBytes)
        return;
    if (reply == m_network_reply)
        m_reply_too_large = true;
    reply->abort();
}

void Updater::handleError(QNetworkReply::NetworkError) {}

void Updater::abortNetworkReply()
{
    if (m_network_reply)
        m_network_reply->abort();
}

void Updater::responseReceived(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_network_reply)
        return;
    m_network_reply = nullptr;

    const bool user_initiated = m_user_initiated;
    m_user_initiated = false;
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    if (m_reply_too_large) {
        finishCheck(retrievalFailureText());
        return;
    }
    // An aborted reply is closed: what had arrived by then is gone with it.
    handleFeed(reply->isOpen() ? reply->read(MaximumFeedBytes) : QByteArray(), user_initiated);
}

void Updater::handleFeed(const QByteArray& body, bool user_initiated)
{
    const int end = body.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? body : body.left(end));
    if (text.isEmpty()) {
        finishCheck(user_initiated ? retrievalFailureText() : QString());
        return;
    }
    const FeedOffer offer = readUpdateFeed(text, m_document);
    if (!offer.readable) {
        finishCheck(retrievalFailureText());
        return;
    }
    const QString skipped = readUpdaterSetting(UpdaterSettingsKeys::SkipVersionNumber).toString();
    if (compareVersions(offer.version, skipped) == 0) {
        finishCheck({});
        return;
    }
    const QString current = QCoreApplication::applicationVersion();
    if (compareVersions(current, offer.version) == -1) {
        m_md5sum = offer.md5sum;
        m_version = offer.version;
        m_download_url = offer.url;
        m_dialog->show(current, offer.version, offer.releaseNotes);
        emit autoCheckForUpdatesFinished();
        return;
    }
    if (user_initiated) {
        QMessageBox box(QMessageBox::Information, tr("No Update Available"),
                        QStringLiteral("%1\n\n%2 %3\n\n")
                            .arg(tr("You are already using the latest version available for automatic download."),
                                 applicationFullNameForUpdates(), current),
                        QMessageBox::Ok);
        box.exec();
    }
    emit autoCheckForUpdatesFinished();
}

void Updater::finishCheck(const QString& failure)
{
    if (!failure.isEmpty())
        reportError(failure);
    emit autoCheckForUpdatesFinished();
}

void Updater::reportError(const QString& text)
{
    if (!text.isEmpty())
        QMessageBox::warning(m_dialog.get(), tr("Auto Updater Problem"), text, QMessageBox::Ok);
    if (m_dialog->isVisible())
        m_dialog->accept();
}

void Updater::closeDialog()
{
    m_dialog->close();
}

void Updater::downloadUpdateRequested()
{
    // Downloading the offered version is not built yet; the dialog stays open.
}

} // namespace Orbel::Application
