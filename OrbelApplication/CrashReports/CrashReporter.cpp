/*
 * Decides when a report is due, shows the dialog and posts what the user sends. showDialog blocks
 * in the dialog's own event loop; button signals and the network reply arrive in slots inside it,
 * and m_dialog is non-null only during that call. m_reply names the one post whose answer still
 * counts, and clearing it disowns the post. findCrash has to run before showCrashDialog, since it
 * fills the log paths and the message used there.
 */
#include "OrbelApplication/CrashReports/CrashReporter.h"

#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/CrashReports/CrashEvidence.h"
#include "OrbelApplication/CrashReports/CrashReportDocument.h"
#include "OrbelApplication/CrashReports/CrashReportSettingsKeys.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Services/ServiceAddress.h"
#include "OrbelApplication/Storage/DataLocation.h"

#include "Platform/CrashLog/CrashLogWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace Keys = Orbel::Application::CrashReportSettingsKeys;

namespace Orbel::Application {

namespace {

constexpr qint64 ExceptionDialogInterval = 60000;

QString applicationFullName()
{
    if (auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance()))
        return application->applicationFullName();
    return QCoreApplication::applicationName();
}

// A log counts as new when written at least a second after the last crash taken as reported.
bool isNewLog(const QFileInfo& log, const QDateTime& last_crash)
{
    if (!log.exists())
        return false;
    // With a last crash at 12:00:00.000, a log of 12:00:00.999 is old and one of 12:00:01.000 is
    // new; with no date stored, an existing log is new.
    return !last_crash.isValid() || log.lastModified() >= last_crash.addSecs(1);
}

} // namespace

QString crashReportAddress()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::ReportGroup));
    return settings.value(QLatin1String(Keys::ReportAddress), QString::fromLatin1(DefaultCrashReportAddress))
        .toString();
}

CrashReporter::CrashReporter(const QString& endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(endpoint)
{
    // std::function needs a copyable target, so the timer is shared and copies of the clock read
    // the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
}

CrashReporter::~CrashReporter() = default;

// The reading of the last exception dialog is not converted, so a clock set after one must count
// on from the old clock.
void CrashReporter::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

CrashReporterDialog* CrashReporter::dialog() const
{
    return m_dialog.data();
}

bool CrashReporter::checkForCrash(const QList<BaseDocumentWindow*>& windows)
{
    if (!findCrash(windows))
        return false;
    showCrashDialog();
    return true;
}

bool CrashReporter::findCrash(const QList<BaseDocumentWindow*>& windows)
{
    const QString folder = Kinemora::Platform::crashLogFolder();
    if (!QDir(folder).exists())
        return false;
    // The application's own name comes first: the comparison with programs.first() below relies on
    // it.
    const QStringList programs = QStringList{applicationFullName()} + m_program_names;
    const QFileInfo crash_log = newestCrashLog(folder, programs);
    const QFileInfo recovery_log = newestOrphanedRecoveryLog(dataLocation(), windows);
    if (!crash_log.exists() && !recovery_log.exists())
        return false;

    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::InfoGroup));
    const QDateTime last_crash = settings.value(QLatin1String(Keys::LastCrashDate)).toDateTime();
    if (!isNewLog(crash_log, last_crash) && !isNewLog(recovery_log, last_crash))
        return false;
    // Stores the current time, not the log's, and does so before the launch test, so logs found at
    // a first launch are already old at the second.
    settings.setValue(QLatin1String(Keys::LastCrashDate), QDateTime::currentDateTime());
    settings.sync();

    // Logs older than the first launch are never reported.
    if (Metrics().readMetric(QString::fromLatin1(MetricKeys::LaunchCount)).toInt() == 1)
        return false;
    m_crash_log = crash_log;
    m_recovery_log = recovery_log;
    // A new recovery log tells of the application's own crash, whoever's crash log came with it.
    m_crash_message.clear();
    const QString program = crashLogProgram(crash_log, programs);
    if (isNewLog(crash_log, last_crash) && !isNewLog(recovery_log, last_crash) && program != programs.first())
        m_crash_message = m_program_crash_messages.value(
            program, QCoreApplication::translate("CrashReporter", "%1 seems to have crashed.").arg(program));
    m_recovery_log_copy.reset();
    if (recovery_log.exists()) {
        auto copy = std::make_unique<QTemporaryFile>();
        QFile original(recovery_log.absoluteFilePath());
        if (copy->open() && original.open(QIODevice::ReadOnly) && copy->write(original.readAll()) >= 0
            && copy->flush()) {
            // The path switches to the copy only once it is written and flushed, so a reader
            // opening it by name finds the bytes; if a step fails, the original path stays.
            // QTemporaryFile deletes its file when destroyed, so the member must hold it until the
            // report is built.
            m_recovery_log = QFileInfo(copy->fileName());
            m_recovery_log_copy = std::move(copy);
        }
    }
    return true;
}

// findCrash reads these messages, so call this first, with the name spelled as in m_program_names.
// A second call for the same program replaces the message.
void CrashReporter::describeProgramCrash(const QString& program, const QString& message)
{
    m_program_crash_messages.insert(program, message);
}

void CrashReporter::showCrashDialog()
{
    showDialog(CrashReporterDialog::Crash);
}

bool CrashReporter::checkForException()
{
    // One dialog at a time: the idle step also runs inside a report dialog's own event loop.
    if (m_do_not_ask || m_dialog)
        return false;
    // With the last dialog closed at 100000, a call at 159999 is refused and one at 160000 goes
    // on. Texts stay collected after a refusal.
    if (m_last_exception_dialog >= 0 && m_clock() - m_last_exception_dialog < ExceptionDialogInterval)
        return false;
    if (!hasExceptions())
        return false;
    showDialog(CrashReporterDialog::Exception);
    // Read after the dialog has closed, so the time it stood open does not count towards the
    // minute.
    m_last_exception_dialog = m_clock();
    return true;
}

void CrashReporter::showDialog(CrashReporterDialog::Reason reason)
{
    // Freed when this call ends; a reply still on its way finds no dialog then.
    const std::unique_ptr<CrashReporterDialog> dialog(
        new CrashReporterDialog(reason, nullptr, reason == CrashReporterDialog::Crash ? m_crash_message : QString()));
    m_dialog = dialog.get();
    connect(dialog.get(), &CrashReporterDialog::sendButtonPressed, this, &CrashReporter::sendReport);
    connect(dialog.get(), &CrashReporterDialog::retryButtonPressed, this, &CrashReporter::sendReport);
    connect(dialog.get(), &CrashReporterDialog::cancelButtonPressed, this, &CrashReporter::cancelSend);
    dialog->exec();
    m_do_not_ask = dialog->doNotAskAgain();
    // The texts go whether or not a report was sent, so they are not offered twice; a crash dialog
    // leaves them for the exception dialog.
    if (reason == CrashReporterDialog::Exception) {
        const std::lock_guard<std::mutex> lock(m_exception_mutex);
        m_exception_texts.clear();
    }
}

void CrashReporter::addException(const QString& text)
{
    const std::lock_guard<std::mutex> lock(m_exception_mutex);
    m_exception_texts.append(text);
}

bool CrashReporter::hasExceptions() const
{
    const std::lock_guard<std::mutex> lock(m_exception_mutex);
    return !m_exception_texts.isEmpty();
}

QStringList CrashReporter::exceptionTexts() const
{
    // The copy is made under the lock, so callers can walk it while other threads append.
    const std::lock_guard<std::mutex> lock(m_exception_mutex);
    return m_exception_texts;
}

// Uses m_dialog without a null test, so call it only while a dialog is shown, as sendReport does.
// It is built anew for each post, so a retry takes the dialog's current fields.
QString CrashReporter::reportText() const
{
    CrashReportContent content;
    content.crash = m_dialog->reason() == CrashReporterDialog::Crash;
    content.when = QDateTime::currentDateTime();
    content.application_name = applicationFullName();
    content.application_version = QCoreApplication::applicationVersion();
    content.operating_system = crashReportOperatingSystem();
    content.include_user_info = m_dialog->includeUserInfo();
    content.user_info = m_dialog->userInfo();
    content.problem_description = m_dialog->problemDescription();
    if (content.crash) {
        if (m_dialog->includeSystemReport() && m_crash_log.exists())
            content.system_report_path = m_crash_log.absoluteFilePath();
        if (m_dialog->includeRecoveryFile() && m_recovery_log.exists())
            content.recovery_log_path = m_recovery_log.absoluteFilePath();
    } else {
        content.exception_texts = exceptionTexts();
    }
    return crashReportText(content);
}

void CrashReporter::sendReport()
{
    if (!m_dialog)
        return;
    m_dialog->setState(CrashReporterDialog::Sending);
    // A retry replaces the report still on its way; its answer no longer counts.
    if (QNetworkReply* previous = m_reply.data()) {
        // Cleared before the abort, because abort() makes the manager emit finished: replyReceived
        // then sees a reply that is not m_reply and just deletes it.
        m_reply = nullptr;
        previous->abort();
    }
    const QUrl url(m_endpoint, QUrl::TolerantMode);
    // The report holds names, addresses, paths and document content: it travels only over TLS.
    if (!Services::isSafeServiceAddress(url)) {
        m_dialog->setState(CrashReporterDialog::Failed);
        return;
    }
    if (!m_network_access_manager) {
        // One manager serves all posts, so finished is connected once.
        m_network_access_manager = new QNetworkAccessManager(this);
        connect(m_network_access_manager, &QNetworkAccessManager::finished, this, &CrashReporter::replyReceived);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    m_reply = m_network_access_manager->post(request, crashReportFormBody(reportText()));
}

// Disowns a running post before aborting it, then shows the failed state even if nothing was on
// its way.
void CrashReporter::cancelSend()
{
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->abort();
    }
    if (m_dialog)
        m_dialog->setState(CrashReporterDialog::Failed);
}

void CrashReporter::replyReceived(QNetworkReply* reply)
{
    // Deletion is deferred because the reply is still emitting its signal; disowned replies are
    // released here too.
    reply->deleteLater();
    if (reply != m_reply.data())
        return;
    m_reply = nullptr;
    QByteArray body = reply->readAll();
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    if (!m_dialog)
        return;
    // The body must match exactly: OK followed by a line break fails, and so does the empty body
    // of a failed connection.
    m_dialog->setState(QString::fromUtf8(body) == QLatin1String("OK") ? CrashReporterDialog::Sent
                                                                      : CrashReporterDialog::Failed);
}

} // namespace Orbel::Application
