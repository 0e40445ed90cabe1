#pragma once
// Offers reports of what went wrong to the report service: at start-up, a crash of an earlier run told by
// a crash log of one of our programs or a recovery log no open document owns (a further program's log,
// the render tool's after a failed movie, is offered as that program's crash); during the run, the
// exceptions the application's exception handler collected, at most one dialog a minute. A report goes
// out only when the user presses "Send Report", as a form posted to the endpoint, which must be https
// (plain http only to this machine); with any other endpoint nothing is posted and the dialog shows the
// failure. Main thread only, except addException (any thread).
#include "OrbelApplication/CrashReports/CrashReporterDialog.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

class BaseDocumentWindow;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace Orbel::Application {

// The report service's address; the "ReportAddress" setting of the group "CrashReport" replaces it.
inline constexpr char DefaultCrashReportAddress[] = "https://reports.kinemora.example/crashreport/kinemora/version52";
QString crashReportAddress();

class CrashReporter : public QObject {
    Q_OBJECT

public:
    CrashReporter(const QString& endpoint, QObject* parent = nullptr);
    ~CrashReporter() override;

    // Further programs whose crash logs count, besides the application itself; the creator fills it.
    QStringList m_program_names;
    // What the crash dialog says of a crash log of the further program (without it: that the program
    // crashed, by its name), so the log is offered as that program's, not as a crash of the last run.
    void describeProgramCrash(const QString& program, const QString& message);

    // Shows the crash dialog when a crash log or orphaned recovery log newer than the last one reported
    // exists and this is not the first launch; true when it did (the dialog has closed again).
    bool checkForCrash(const QList<BaseDocumentWindow*>& windows);
    // The two halves of checkForCrash, for a start-up that offers recovery between them: findCrash takes
    // the logs (a copy of the recovery log, which recovering removes) and says whether a report is due;
    // showCrashDialog then offers it.
    bool findCrash(const QList<BaseDocumentWindow*>& windows);
    void showCrashDialog();
    // Shows the exception dialog when texts were collected, the user did not decline further ones and
    // a minute has passed since the last; true when it did.
    bool checkForException();
    void showDialog(CrashReporterDialog::Reason reason);

    // Collects the text of a caught exception for the next exception report. Any thread.
    void addException(const QString& text);
    bool hasExceptions() const;
    // The texts collected since the last exception dialog closed, in order. Any thread.
    QStringList exceptionTexts() const;

    // Milliseconds of a monotonic clock (QElapsedTimer unless a test sets its own).
    void setClock(std::function<qint64()> clock);
    // The dialog now shown, or null.
    CrashReporterDialog* dialog() const;

public slots:
    void sendReport();
    void cancelSend();
    void replyReceived(QNetworkReply* reply);

private:
    QString reportText() const;

    QPointer<CrashReporterDialog> m_dialog;
    QString m_endpoint;
    // Made for the first report sent.
    QNetworkAccessManager* m_network_access_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFileInfo m_crash_log;
    QFileInfo m_recovery_log;
    // The copy of the recovery log a report would carry.
    std::unique_ptr<QTemporaryFile> m_recovery_log_copy;
    // The clock's reading when the last exception dialog closed; negative before.
    qint64 m_last_exception_dialog = -1;
    // A standard mutex, so the thread sanitizer sees the lock.
    mutable std::mutex m_exception_mutex;
    QStringList m_exception_texts;
    bool m_do_not_ask = false;
    QHash<QString, QString> m_program_crash_messages;
    // What the crash dialog says of the crash found last; empty for the application's own.
    QString m_crash_message;
    std::function<qint64()> m_clock;
};

} // namespace Orbel::Application
