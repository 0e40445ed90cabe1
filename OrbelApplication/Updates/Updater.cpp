/*
 * Runs an update from check to restart. A check posts to the feed address, and its reply goes
 * through responseReceived and handleFeed, which stores the offer in members and shows the dialog.
 * The dialog's downloadUpdate signal starts the download, whose reply passes size, checksum and
 * signature tests before installUpdate swaps the program folder. requestRestart is then emitted,
 * and finishUpdate starts the relaunch tool from the copy made during installation.
 * m_network_reply and m_download_reply mark what is in flight and hold off a second request of the
 * same kind.
 */
#include "OrbelApplication/Updates/Updater.h"

#include "OrbelApplication/Application/QuestionTurn.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Services/ServiceAddress.h"
#include "OrbelApplication/Updates/UpdateFeed.h"
#include "OrbelApplication/Updates/UpdateInstallation.h"
#include "OrbelApplication/Updates/UpdaterDialog.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"
#include "OrbelApplication/Updates/UpdaterShared.h"
#include "OrbelApplication/Updates/VersionText.h"
#include "Platform/Installation/ArchiveUnpacking.h"
#include "Platform/Installation/Signature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrlQuery>

namespace Orbel::Application {

namespace {

// A feed is a few items of text; anything larger is not a feed.
constexpr qint64 MaximumFeedBytes = 1 << 20;

// The date is stored in the format autoCheckForUpdates parses back; finding today's date there is
// what stops a second automatic check on the same day.
void writeCheckedToday()
{
    writeUpdaterSetting(UpdaterSettingsKeys::LastCheckedDate,
                        QDate::currentDate().toString(QString::fromLatin1(UpdaterSettingsKeys::DateFormat)));
}

QString tryAgainText()
{
    return Updater::tr("Please try again later or visit the website and download the update directly.");
}

QString retrievalFailureText()
{
    return QObject::tr("An error occurred in retrieving update information.") + QLatin1Char(' ') + tryAgainText();
}

// The markers between the two sentences are not translated.
QString downloadFailureText(const char* marker)
{
    return Updater::tr("An error occurred while downloading the update.") + QLatin1String(marker) + tryAgainText();
}

QString installFailureText(const char* marker)
{
    return Updater::tr("An error occurred while installing the update.") + QLatin1String(marker) + tryAgainText();
}

QNetworkRequest updateRequest(const QUrl& url)
{
    QString os_name;
    QString os_release;
    getOsVersion(os_name, os_release);
    QNetworkRequest request(url);
    request.setRawHeader(
        "user-agent",
        QStringLiteral("%1 (%2 %3)/%4")
            .arg(applicationFullNameForUpdates(), os_name, os_release, QCoreApplication::applicationVersion())
            .toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // This policy holds a redirect until the reply's redirectAllowed is emitted, so each reply
    // made from this request needs its redirected signal connected to followRedirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

// A symbolic link is refused even when it leads to a writable folder, since the update replaces
// the folder at this very path.
bool isWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.isWritable();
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
    , m_installation(std::make_unique<UpdateInstallation>(runningProgramInstallation()))
{
    connect(m_dialog.get(), &UpdaterDialog::downloadUpdate, this, &Updater::downloadUpdateRequested);
    // Feed and download share this manager, so both end in responseReceived, which tells them
    // apart by pointer.
    connect(m_network_access_manager, &QNetworkAccessManager::finished, this, &Updater::responseReceived);
}

// A check still in flight goes with the network manager, without reaching responseReceived. A relaunch
// copy that was never started goes too.
Updater::~Updater()
{
    removeRelaunchCopy();
}

void Updater::setUpdateUrl(const QString& url)
{
    m_update_url = url;
}

// Takes effect with the next check; a timer already running keeps its limit.
void Updater::setCheckTimeLimit(int milliseconds)
{
    m_time_limit_ms = milliseconds;
}

// The size limit is read while data arrives, so it also applies to a download in flight; the stall
// time is fixed when the request is made.
void Updater::setDownloadLimits(qint64 maximum_bytes, int stall_milliseconds)
{
    m_maximum_download_bytes = maximum_bytes;
    m_download_stall_ms = stall_milliseconds;
}

void Updater::setInstallation(const UpdateInstallation& installation)
{
    *m_installation = installation;
}

// The launch count chooses the path: the first launch just records today as checked, the second
// asks for consent, and the others check if that is enabled and today's date is not stored yet. A
// path that ends here without a request emits autoCheckForUpdatesFinished itself; otherwise the
// signal comes when the check ends.
void Updater::autoCheckForUpdates()
{
    const int launches = Metrics().readMetric(MetricKeys::LaunchCount).toInt();
    if (launches == 2) {
        // The timer is bound to this object and dies with it. The finished signal below does not
        // wait for the user's answer.
        QTimer::singleShot(1000, this, [this] { whenNoQuestionIsOpen([this] { askUserToEnableUpdateCheck(); }); });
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
    // A missing or unparsable date is invalid and differs from today, so the check goes ahead.
    if (last == QDate::currentDate()) {
        emit autoCheckForUpdatesFinished();
        return;
    }
    beginUpdateCheckOnNetwork();
}

void Updater::checkForUpdates()
{
    m_user_initiated = true;
    // Forgetting the skipped version lets a manual check offer it again.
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

// Both answers store the setting, but a no also marks today as checked. After a yes the date stays
// as it was, so the next launch may check on the same day.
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

// Posts the program's and the system's name and version to the feed address. m_network_reply stays
// set until responseReceived clears it, which keeps checks to one at a time. A refused address
// ends the check here, with a message if the user asked for it.
void Updater::beginUpdateCheckOnNetwork()
{
    // The check in flight answers for this one too; a manual request has already made it manual.
    if (m_network_reply)
        return;
    const QUrl url(m_update_url, QUrl::TolerantMode);
    // The feed decides what is downloaded, so it comes only over TLS (plain http to this machine alone).
    if (!Services::isSafeServiceAddress(url)) {
        // The flag is read and cleared together, as in responseReceived, so that a later automatic
        // check does not inherit it.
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

    const QNetworkRequest request = updateRequest(url);

    m_reply_too_large = false;
    // The query string travels in the body, not in the address, which fits the form content type
    // set by updateRequest.
    m_network_reply = m_network_access_manager->post(request, query.toString(QUrl::FullyEncoded).toUtf8());
    connect(m_network_reply, &QNetworkReply::errorOccurred, this, &Updater::handleError);
    connect(m_network_reply, &QNetworkReply::redirected, this, &Updater::followRedirect);
    connect(m_network_reply, &QNetworkReply::downloadProgress, this, &Updater::limitReplySize);

    // This timer covers the whole exchange, however steadily data arrives, unlike the download's
    // stall limit. The abort it causes ends in responseReceived, which disposes of the timer.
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
    // Connected to both the feed's and the download's reply, so the sender tells which one to
    // answer.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Stricter than isSafeServiceAddress: a redirect to http on the local machine is refused too.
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
    // abort() can emit finished before it returns, so the flag has to be set first for
    // responseReceived to see it.
    if (reply == m_network_reply)
        m_reply_too_large = true;
    reply->abort();
}

// The feed's own size when it states one, never more than the maximum.
qint64 Updater::downloadLimit() const
{
    // With a maximum of 8000, a stated length of 5000 gives 5000, a stated 9000 gives 8000, and an
    // unstated one, kept as 0, gives 8000.
    return m_download_length > 0 ? qMin(m_download_length, m_maximum_download_bytes) : m_maximum_download_bytes;
}

// Either number can end the download: total is the length the server announces and stops an
// oversized file early, while received catches a server that announces none, for which total is
// -1.
void Updater::limitDownloadSize(qint64 received, qint64 total)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && (received > downloadLimit() || total > downloadLimit()))
        reply->abort();
}

// Nothing is done here: finished follows the error, and responseReceived takes it from there.
void Updater::handleError(QNetworkReply::NetworkError) {}

void Updater::abortNetworkReply()
{
    if (m_network_reply)
        m_network_reply->abort();
}

// Gets the end of a request whether it succeeded, failed or was aborted. The download is handed
// on; a reply that is neither the download nor the current check is merely freed.
void Updater::responseReceived(QNetworkReply* reply)
{
    if (reply == m_download_reply) {
        finishDownload(reply);
        return;
    }
    reply->deleteLater();
    if (reply != m_network_reply)
        return;
    // Cleared before the outcome is handled, so that a new check can start while a message box is
    // open or from a slot of autoCheckForUpdatesFinished.
    m_network_reply = nullptr;

    const bool user_initiated = m_user_initiated;
    m_user_initiated = false;
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    // Reported for an automatic check as well, unlike an empty answer, which handleFeed passes
    // over in silence unless the user asked.
    if (m_reply_too_large) {
        finishCheck(retrievalFailureText());
        return;
    }
    // An aborted reply is closed: what had arrived by then is gone with it.
    handleFeed(reply->isOpen() ? reply->read(MaximumFeedBytes) : QByteArray(), user_initiated);
}

// Compares the offer with the skipped version first and the running one second. A newer version is
// kept in the members the download works from and shown in the dialog. Each path emits
// autoCheckForUpdatesFinished once, directly or through finishCheck.
void Updater::handleFeed(const QByteArray& body, bool user_initiated)
{
    // The text ends at the first zero byte, if there is one; an answer that starts with one counts
    // as empty.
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
    // -1 means that the running version is the older one; an equal or older offer falls through to
    // the message below.
    if (compareVersions(current, offer.version) == -1) {
        m_md5sum = offer.md5sum;
        m_signature = offer.signature;
        m_version = offer.version;
        m_download_url = offer.url;
        m_download_length = offer.length;
        // Captured by value, because the lambda may run after this call has returned. The members
        // above are set first, as the dialog can start the download.
        whenNoQuestionIsOpen([this, current, offer] { m_dialog->show(current, offer.version, offer.releaseNotes); });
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

// An empty text ends the check in silence. The signal does not wait for the message, which may be
// held back while another question is open.
void Updater::finishCheck(const QString& failure)
{
    if (!failure.isEmpty())
        whenNoQuestionIsOpen([this, failure] { reportError(failure); });
    emit autoCheckForUpdatesFinished();
}

void Updater::reportError(const QString& text)
{
    if (!text.isEmpty())
        QMessageBox::warning(m_dialog.get(), tr("Auto Updater Problem"), text, QMessageBox::Ok);
    // warning() returns once the user has answered, so the update dialog stays behind the message
    // until then.
    if (m_dialog->isVisible())
        m_dialog->accept();
}

void Updater::whenNoQuestionIsOpen(const std::function<void()>& show)
{
    // The member hides the free function of the same name; without the qualification the call
    // would look up this member.
    Orbel::Application::whenNoQuestionIsOpen(this, show, [this] { emit waitingForOpenQuestion(); });
}

void Updater::closeDialog()
{
    m_dialog->close();
}

// Works from the members handleFeed filled in. The address is checked here because readUpdateFeed
// accepts any valid URL without looking at its scheme.
void Updater::downloadUpdateRequested()
{
    if (m_download_reply)
        return;
    // The download is code: it comes over TLS, or from the local machine alone.
    if (!Services::isSafeServiceAddress(m_download_url)) {
        reportError(retrievalFailureText());
        return;
    }
    // Reset for each download, as finishDownload uses it to tell the user's cancel from other
    // aborts.
    m_download_canceled = false;
    QNetworkRequest request = updateRequest(m_download_url);
    // A server that stops sending ends the download instead of holding it open for ever.
    request.setTransferTimeout(m_download_stall_ms);
    m_download_reply = m_network_access_manager->get(request);
    connect(m_download_reply, &QNetworkReply::downloadProgress, this, &Updater::limitDownloadSize);
    connect(m_download_reply, &QNetworkReply::downloadProgress, this, &Updater::updateDownloadProgress);
    connect(m_download_reply, &QNetworkReply::redirected, this, &Updater::followRedirect);
    showProgressSheet();
}

void Updater::showProgressSheet()
{
    if (!m_progress_dialog) {
        m_progress_dialog =
            new QProgressDialog(tr("Downloading update..."), tr("Cancel Download"), 0, 1000, m_dialog.get());
        m_progress_dialog->setMinimumWidth(320);
        // With both switched off, reaching 1000 neither hides nor resets the dialog; the code that
        // ends the download does that.
        m_progress_dialog->setAutoClose(false);
        m_progress_dialog->setAutoReset(false);
        connect(m_progress_dialog, &QProgressDialog::canceled, this, &Updater::downloadCanceled);
    }
    m_progress_dialog->setWindowModality(Qt::WindowModal);
    // A dialog kept from an earlier failed download still holds its progress and cancelled state.
    m_progress_dialog->reset();
    m_progress_dialog->show();
}

void Updater::updateDownloadProgress(qint64 received, qint64 total)
{
    // A server that does not state the length leaves the bar where it is.
    if (!m_progress_dialog || total <= 0)
        return;
    // 2500 of 10000 bytes give 250 on the bar's scale of 1000.
    const double value = static_cast<double>(received) / static_cast<double>(total) * 1000.0;
    if (value < 0.0 || value > 1000.0)
        return;
    m_progress_dialog->setValue(static_cast<int>(value));
}

void Updater::downloadCanceled()
{
    if (!m_download_reply)
        return;
    // Set before abort(), which leads through finished to finishDownload, where the flag is read.
    m_download_canceled = true;
    m_download_reply->abort();
}

// The reply's own error counts first: saveDownloadedFile runs only without one, and may replace
// the default message with a more exact one.
void Updater::finishDownload(QNetworkReply* reply)
{
    QString message = retrievalFailureText();
    const bool saved = reply->error() == QNetworkReply::NoError && saveDownloadedFile(reply, message);
    reply->deleteLater();
    // The reply lives on until the event loop deletes it, so its progress signals are cut off from
    // the state of a later download.
    disconnect(reply, &QNetworkReply::downloadProgress, this, &Updater::updateDownloadProgress);
    disconnect(reply, &QNetworkReply::downloadProgress, this, &Updater::limitDownloadSize);
    // Still set while saveDownloadedFile ran, which kept a second download out until the
    // installation was over.
    m_download_reply = nullptr;
    if (m_progress_dialog)
        m_progress_dialog->hide();
    // Only the user's cancel passes in silence; a redirect refused also aborts the reply.
    if (!saved && !m_download_canceled)
        reportError(message);
    m_download_canceled = false;
}

// The body is read into memory once; the checksum, the signature test and the file all take their
// bytes from that buffer. message is set on each failure and left alone on success.
bool Updater::saveDownloadedFile(QNetworkReply* reply, QString& message)
{
    if (m_progress_dialog) {
        m_progress_dialog->hide();
        m_progress_dialog->deleteLater();
        m_progress_dialog = nullptr;
    }
    // A private file of a name of our own (mode 0600, made exclusively), removed when it is done with.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("update-XXXXXX.tar.gz")));
    // One byte beyond the limit is asked for, so that a longer body shows itself instead of being
    // cut to a fitting size: with a limit of 5000, 5001 bytes read mean too large.
    const QByteArray body = reply->read(downloadLimit() + 1);
    if (body.size() > downloadLimit()) {
        message = retrievalFailureText();
        return false;
    }
    if (!file.open() || file.write(body) != body.size() || !file.flush()) {
        message = downloadFailureText(" (rw) ");
        return false;
    }
    // Closing keeps the file on the disk under its name; it is removed when the object leaves the
    // scope, so installUpdate has to be done with it before this function returns.
    file.close();
    const QString sum = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
    // An offer without a checksum is refused, not let through. Letter case and surrounding blanks
    // do not matter.
    if (m_md5sum.isEmpty() || sum.compare(m_md5sum.trimmed(), Qt::CaseInsensitive) != 0) {
        message = downloadFailureText(" (md5) ");
        return false;
    }
    // The sum only shows the file arrived whole; the signature shows who made it.
    const QByteArray signature = QByteArray::fromBase64(m_signature.trimmed().toLatin1());
    // Tested before installUpdate, so that an archive that fails is not unpacked.
    if (!Kinemora::Platform::isSignedBy(body, signature, m_installation->publisherKey)) {
        message = downloadFailureText(" (signature) ");
        return false;
    }
    if (!installUpdate(file.fileName(), message))
        return false;
    m_dialog->accept();
    emit requestRestart();
    return true;
}

// Unpacks beside the program folder and leaves the swap to the last step. The staging folder goes
// with its object; each failure from copyRelaunchTool on also removes the relaunch copy, while
// success keeps it for finishUpdate.
bool Updater::installUpdate(const QString& archive_path, QString& message)
{
    // A trailing slash has to go: for "/opt/name/" QFileInfo gives an empty file name, and
    // "/opt/name" instead of "/opt" as the path.
    const QString target = QDir::cleanPath(m_installation->programFolder);
    const QString parent = QFileInfo(target).absolutePath();
    // The running program's own folder only, never with raised rights.
    if (!isWritableFolder(target) || !isWritableFolder(parent)) {
        message = installFailureText(" (version) ");
        return false;
    }
    // Without its copy the relaunch tool would be gone with the old folder: stop before anything moves.
    if (!copyRelaunchTool()) {
        message = installFailureText(" (version) ");
        removeRelaunchCopy();
        return false;
    }
    // A fresh staging folder beside the target, so the new folder is renamed in on the same file system.
    QTemporaryDir staging(QDir(parent).filePath(QStringLiteral(".%1-update-XXXXXX").arg(QFileInfo(target).fileName())));
    if (!staging.isValid()) {
        message = installFailureText(" (version) ");
        removeRelaunchCopy();
        return false;
    }
    QString failure;
    if (!Kinemora::Platform::unpackArchive(archive_path, staging.path(), &failure)) {
        qWarning("The update archive was refused: %s", qUtf8Printable(failure));
        message = installFailureText(" (mount) ");
        removeRelaunchCopy();
        return false;
    }
    const QString unpacked = QDir(staging.path()).filePath(applicationFullNameForUpdates());
    const QFileInfo unpacked_info(unpacked);
    // The chain fixes the order: the unpacked folder must be a real one and carry the version the
    // feed announced before entries are carried over, and the swap comes last. An archive holding
    // 5.2 under an offer of 5.3 stops at the comparison.
    const bool installed = unpacked_info.isDir() && !unpacked_info.isSymLink()
        && compareVersions(programFolderVersion(unpacked), m_version) == 0
        // Only the program's own files are replaced: what else the folder holds goes into the new one.
        && Kinemora::Platform::carryOverEntries(target, unpacked)
        && Kinemora::Platform::replaceFolder(target, unpacked, sideNameForProgramFolder(target),
                                             m_installation->rename);
    if (!installed) {
        message = installFailureText(" (version) ");
        removeRelaunchCopy();
    }
    return installed;
}

// The relaunch tool is copied before the folder holding it is replaced, into a folder only this user can
// enter, under a name nobody else chose.
bool Updater::copyRelaunchTool()
{
    // A copy left by an earlier installation goes first, as the members can hold just one.
    removeRelaunchCopy();
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("relaunch-XXXXXX")));
    if (!folder.isValid())
        return false;
    // The folder must outlive this function. From here on removeRelaunchCopy deletes it through
    // m_relaunch_folder, which is set before the copying so that a failed copy is cleared away
    // too.
    folder.setAutoRemove(false);
    m_relaunch_folder = folder.path();
    m_relaunch_path = QDir(folder.path()).filePath(QStringLiteral("relaunch"));
    // QFile::copy takes the permissions along, so the copy stays executable.
    return QFile::copy(QDir(m_installation->programFolder).filePath(QStringLiteral("relaunch")), m_relaunch_path);
}

void Updater::removeRelaunchCopy()
{
    // Without this test an empty path would make QDir mean the current folder, and that would be
    // removed with all it holds.
    if (!m_relaunch_folder.isEmpty())
        QDir(m_relaunch_folder).removeRecursively();
    m_relaunch_folder.clear();
    m_relaunch_path.clear();
}

// Returns true only when the tool was started. A no removes the copy, and the installed version
// then comes up at the next ordinary start.
bool Updater::finishUpdate()
{
    const QString text = tr("A new version of %1 has been installed. You need to save your documents and relaunch.")
                             .arg(applicationFullNameForUpdates())
        + QStringLiteral("\n\n") + tr("Do you want to restart now?");
    const QMessageBox::StandardButton answer =
        QMessageBox::information(nullptr, tr("Restart Application"), text, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || m_relaunch_path.isEmpty()) {
        removeRelaunchCopy();
        return false;
    }
    // The arguments go to the tool as they are: no shell splits them. Once started, the copy is the tool's.
    const bool started = QProcess::startDetached(
        m_relaunch_path, {m_installation->programPath, QString::number(QCoreApplication::applicationPid())});
    // The members are cleared so that the destructor does not delete the tool while it runs. After
    // a failed start they stay set, and the destructor or the next copyRelaunchTool removes the
    // copy.
    if (started) {
        m_relaunch_folder.clear();
        m_relaunch_path.clear();
    }
    return started;
}

} // namespace Orbel::Application
