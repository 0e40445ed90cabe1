// The crash reporter as the application runs it: the start-up check over crash logs and orphaned
// recovery logs, the exception reports at most once a minute, and the sending of a report to a local
// report service, which records each request and answers as the test chose.
#include "ScriptedServer.h"
#include "WindowTestSupport.h"

#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelApplication/Metrics/Metrics.h"

#include "Platform/CrashLog/CrashLogWriter.h"

#include "Support/FailedCheck.h"
#include "Support/WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace ApplicationTest;
using Kinemora::Testing::waitUntil;
using Orbel::Application::CrashReporter;
using Orbel::Application::CrashReporterDialog;

namespace {

// When a report dialog shows, calls answer with it; the answer should close it. The timer that waits for
// the dialog; it is gone once it answered (delete it when no dialog came).
QPointer<QTimer> answerReportDialog(const std::function<void(CrashReporterDialog*)>& answer)
{
    // The application is the parent, so a timer that never meets a dialog is still deleted with
    // it. An interval of 0 fires on each pass of the event loop, including the loop that the modal
    // dialog runs. For that reason this has to be called before the check that opens the dialog
    // and blocks.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    // answer is copied into the lambda, because the parameter is gone by the time the timer fires.
    // What the answer itself refers to must live until then.
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // No modal widget, or one of another type, gives null here and the timer simply tries
        // again.
        if (auto* dialog = qobject_cast<CrashReporterDialog*>(QApplication::activeModalWidget())) {
            // Stopped before answering: the answers wait in event loops of their own, where a
            // running timer would find the same dialog and answer it a second time. deleteLater is
            // used because the timer is still sending its signal.
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
    // The QPointer turns null when the timer is deleted, so deleting its data() afterwards is
    // harmless whether or not a dialog came.
    return timer;
}

// Buttons on other pages of the dialog are passed over, so asking for one also checks that its
// page is up.
QPushButton* visibleButton(CrashReporterDialog* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisibleTo(dialog))
            return button;
    ADD_FAILURE() << "no visible button " << text.toStdString();
    return nullptr;
}

// Presses "Send Report", waits for the outcome and closes the dialog; the state it ended in.
CrashReporterDialog::State sendAndClose(CrashReporterDialog* dialog)
{
    // The click puts the dialog into Sending at once. The wait therefore ends on the outcome and
    // not on the page before it; a refused address is already Failed here.
    visibleButton(dialog, "Send Report")->click();
    waitUntil([dialog] { return dialog->state() != CrashReporterDialog::Sending; });
    // Read before the dialog is closed, so it is the outcome of the sending.
    const CrashReporterDialog::State state = dialog->state();
    dialog->reject();
    return state;
}

// The dialog's message, the label that asks for a report.
QString dialogMessage(CrashReporterDialog* dialog)
{
    // The question is the part that all messages share, so the label is found whatever stands
    // before it.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().contains("Would you like to submit a report"))
            return label->text();
    }
    return QString();
}

// The report a recorded request carried.
QDomElement reportOf(const RecordedRequest& request)
{
    // The body is "crashlog=", 9 characters, and the percent-encoded report. Spaces arrive as %20
    // and a plus as %2B, so "+" needs no treatment of its own.
    QDomDocument document;
    EXPECT_TRUE(request.body.startsWith("crashlog="));
    EXPECT_TRUE(document.setContent(QUrl::fromPercentEncoding(request.body.mid(9))));
    return document.documentElement();
}

void setFileTime(const QString& path, const QDateTime& time)
{
    // A file has to be open for its time to be set. ReadWrite keeps the contents, which WriteOnly
    // would cut to nothing.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Fixture that prepares a second launch with an empty crash folder and a local report service.
// Tests leave files of chosen ages, arm answerReportDialog and then run a reporter's check, which
// blocks while its dialog is open.
class CrashReporterTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        clear();
        // On launch 1 the reporter takes existing logs as reported without asking, so 2 is the
        // lowest count at which a crash is offered.
        setLaunchCount(2);
        // clear has removed the folder and leaveFile does not create it.
        QDir().mkpath(crashFolder());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        clear();
    }

    static QString crashFolder() { return Kinemora::Platform::crashLogFolder(); }

    static void clear()
    {
        QDir(crashFolder()).removeRecursively();
        QDir data(BaseApplication::dataLocation());
        for (const QString& name : data.entryList({"*.rlf"}, QDir::Files))
            data.remove(name);
        // These groups hold the date of the last reported crash, the launch count, the dialog's
        // choices and the user info.
        QSettings settings;
        for (const char* group : {"info", "Metrics", "CrashReport", "UserInfo"})
            settings.remove(group);
    }

    static void setLaunchCount(int count)
    {
        // The old count goes first, so the result is exactly count and not count more than before:
        // with 2, the loop raises the metric from nothing twice.
        QSettings().remove("Metrics");
        for (int i = 0; i < count; ++i)
            Orbel::Application::Metrics().increaseMetric("launch-count");
    }

    // A file in the folder written the given number of seconds ago; its path.
    static QString leaveFile(const QString& folder, const QString& name, const QByteArray& bytes, int age = 10)
    {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the time is set, because data written out later would set the modification
        // time to now again.
        file.close();
        setFileTime(path, QDateTime::currentDateTime().addSecs(-age));
        return path;
    }

    std::unique_ptr<CrashReporter> makeReporter(const QString& endpoint)
    {
        // Without a parent object the unique_ptr is the only owner.
        auto reporter = std::make_unique<CrashReporter>(endpoint, nullptr);
        // Further programs whose crash logs count beside the application's own. Logs are told
        // apart by the program name at the start of the file name.
        reporter->m_program_names << "Pressrun"
                                  << "Tunesift";
        return reporter;
    }

    // Each test runs on a new fixture object and so on a server that has not recorded anything
    // yet.
    ScriptedServer m_server;
};

TEST_F(CrashReporterTest, CrashCheckFindsTheNewestLogOfOurProgramsAndOrphanedRecoveryLogs)
{
    // One situation at start-up. A null system_report or recovery_log means that the element must
    // be missing from the report; it is not the same as an empty one.
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool shown;
        const char* system_report;
        const char* recovery_log;
    };
    const QString data = BaseApplication::dataLocation();
    // The descriptor of the locked file, handed from the row that opens it to the end of the loop;
    // -1 when there is none.
    int locked = -1;
    // In the first row an orphan is present and still nothing is shown: without a crash folder the
    // check ends before recovery logs can matter.
    const Case cases[] = {
        {"no crash folder",
         [&] {
             QDir(crashFolder()).removeRecursively();
             leaveFile(data, QUuid::createUuid().toString() + ".rlf", "orphan");
         },
         false, nullptr, nullptr},
        {"the newer of two logs",
         [&] {
             // The file times decide: written 20 seconds ago beats 50 seconds ago, and only the
             // newer log is attached.
             leaveFile(crashFolder(), "Kinemora_old.crash", "older", 50);
             leaveFile(crashFolder(), "Kinemora_new.crash", "newer", 20);
         },
         true, "newer", nullptr},
        {"the render tool's log counts", [&] { leaveFile(crashFolder(), "Pressrun_2026_1.crash", "render tool"); },
         true, "render tool", nullptr},
        {"another program's logs do not; names match with case",
         [&] {
             // Each file misses by one thing: a program not on the list, a small first letter, and
             // a wrong extension.
             leaveFile(crashFolder(), "Photomat_2026_1.crash", "other");
             leaveFile(crashFolder(), "kinemora_2026_1.crash", "lower case");
             leaveFile(crashFolder(), "Kinemora_2026_1.log", "not a crash log");
         },
         false, nullptr, nullptr},
        {"an orphaned recovery log counts and is attached",
         [&] { leaveFile(data, QUuid::createUuid().toString() + ".rlf", "<log orphan/>"); }, true, nullptr,
         "<log orphan/>"},
        {"the recovery logs of open documents do not",
         [&] {
             // The log carries the UUID of a document that is open in a window, and the windows
             // are handed to checkForCrash, so it is not an orphan.
             TestDocumentWindow* window = application().openWindow();
             leaveFile(data, window->baseDocumentModel()->uuid().toString() + ".rlf", "open");
         },
         false, nullptr, nullptr},
        {"a recovery log a running program holds does not",
         [&] {
             const QString path = leaveFile(data, QUuid::createUuid().toString() + ".rlf", "locked");
             // flock ties the lock to this one opening of the file. A second opening conflicts
             // with it even inside the same process, so the test can stand in for another running
             // program. The descriptor must stay open during the check.
             locked = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(locked, LOCK_EX | LOCK_NB), 0);
         },
         false, nullptr, nullptr},
    };
    m_server.answerWith("OK");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row starts afresh. clear also takes away the launch count and the crash folder, so
        // both are set up again before the row leaves its files.
        clear();
        setLaunchCount(2);
        QDir().mkpath(crashFolder());
        test.leave();
        const auto reporter = makeReporter(m_server.address("/report"));
        // The server keeps the requests of earlier rows, so the new one is counted from here.
        const int before = m_server.requests().size();
        bool shown = false;
        // Armed before the check, which does not return until the dialog is closed.
        const QPointer<QTimer> waiting = answerReportDialog([&](CrashReporterDialog* dialog) {
            shown = true;
            EXPECT_EQ(dialog->reason(), CrashReporterDialog::Crash);
            EXPECT_EQ(sendAndClose(dialog), CrashReporterDialog::Sent);
        });

        EXPECT_EQ(reporter->checkForCrash(application().baseDocumentWindows()), test.shown);

        EXPECT_EQ(shown, test.shown);
        // The date is stored when a crash was offered and otherwise left unset, so a quiet start
        // does not mark anything as reported.
        EXPECT_EQ(QSettings().contains("info/last_crash_date"), test.shown);
        if (test.shown) {
            // An ASSERT, because last() below needs a request to be there.
            ASSERT_EQ(m_server.requests().size(), before + 1);
            const QDomElement report = reportOf(m_server.requests().last());
            EXPECT_EQ(report.tagName(), "CrashReport");
            EXPECT_EQ(report.firstChildElement("SystemReport").isNull(), test.system_report == nullptr);
            if (test.system_report) {
                EXPECT_EQ(report.firstChildElement("SystemReport").text(), test.system_report);
            }
            EXPECT_EQ(report.firstChildElement("RecoveryLog").isNull(), test.recovery_log == nullptr);
            if (test.recovery_log) {
                EXPECT_EQ(report.firstChildElement("RecoveryLog").text(), test.recovery_log);
            }
            // Reported once: the next launch stays quiet.
            EXPECT_FALSE(makeReporter(m_server.address("/report"))->checkForCrash(application().baseDocumentWindows()));
        }
        // In a quiet row the timer is still waiting. Left alive, it would answer the next row's
        // dialog through references to variables that are gone.
        delete waiting.data();
        // Closing the only descriptor of this opening also gives up the lock.
        if (locked >= 0) {
            ::close(locked);
            locked = -1;
        }
        // A window left open would be handed to the checks of the following rows.
        closeAllWindows();
    }
}

TEST_F(CrashReporterTest, AnotherProgramsLogIsOfferedAsThatProgramsCrashNotAsTheLastRunsOfTheApplication)
{
    const QString lastRun = "This application seems to have crashed last time it was run.";
    const QString renderTool = "The render tool crashed while it was making a movie.";
    struct Case {
        const char* name;
        const char* log;
        // Whether a recovery log without an open document lies beside the crash log.
        bool orphanedRecoveryLog;
        QString message;
    };
    // A program without a description is named by the start of its log's file name. In the last
    // row the orphan shows that the application itself went down, so its message wins over the
    // render tool's, while the tool's log is still the one attached.
    const Case cases[] = {
        {"the application's own log", "Kinemora_2026-12-29-101010_7.crash", false, lastRun},
        {"the render tool's log, as it describes it", "Pressrun_2026-12-29-101010_8.crash", false, renderTool},
        {"a further program's log by its name", "Tunesift_2026-12-29-101010_9.crash", false,
         "Tunesift seems to have crashed."},
        {"the render tool's log beside the application's orphaned recovery log", "Pressrun_2026-12-29-101010_8.crash",
         true, lastRun},
    };
    m_server.answerWith("OK");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clear();
        setLaunchCount(2);
        QDir().mkpath(crashFolder());
        // Free of carriage returns and zero bytes, which the report would drop or cut at, so the
        // attached text can be compared with these bytes as they are.
        const QByteArray written = QByteArray("Program: ") + test.log + "\nSignal: 11 (SIGSEGV)\n";
        leaveFile(crashFolder(), test.log, written);
        if (test.orphanedRecoveryLog)
            leaveFile(BaseApplication::dataLocation(), QUuid::createUuid().toString() + ".rlf", "<log/>");
        const auto reporter = makeReporter(m_server.address("/report"));
        // Registered in all rows, so the first and third also show that the description is used
        // for no program but its own.
        reporter->describeProgramCrash("Pressrun", renderTool);
        QString message;
        const QPointer<QTimer> waiting = answerReportDialog([&](CrashReporterDialog* dialog) {
            message = dialogMessage(dialog);
            EXPECT_EQ(sendAndClose(dialog), CrashReporterDialog::Sent);
        });

        EXPECT_TRUE(reporter->checkForCrash(application().baseDocumentWindows()));

        // The question is the same whichever program crashed; only the sentence before it changes.
        EXPECT_EQ(message, test.message + "\nWould you like to submit a report to the development team?");
        // The log goes with the report as it was written.
        ASSERT_FALSE(m_server.requests().isEmpty());
        EXPECT_EQ(reportOf(m_server.requests().last()).firstChildElement("SystemReport").text(), written);
        delete waiting.data();
    }
}

TEST_F(CrashReporterTest, FirstLaunchTakesOldLogsAsReportedWithoutAsking)
{
    // Replaces the count of 2 from SetUp.
    setLaunchCount(1);
    leaveFile(crashFolder(), "Kinemora_old.crash", "before the first launch", 3600);
    bool shown = false;
    // Armed once for the whole test. The first two checks must not open a dialog, so the timer is
    // still waiting when the third one does.
    const QPointer<QTimer> waiting = answerReportDialog([&](CrashReporterDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    // A second of slack, so a stored time that lost its milliseconds does not fall below it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    EXPECT_FALSE(makeReporter(m_server.address())->checkForCrash({}));

    const QDateTime stored = QSettings().value("info/last_crash_date").toDateTime();
    EXPECT_GE(stored, before);
    // Now a later launch, and the hour-old log still stays quiet, because it is older than the
    // date the first launch stored.
    setLaunchCount(2);
    EXPECT_FALSE(makeReporter(m_server.address())->checkForCrash({}));
    EXPECT_FALSE(shown);

    // A crash after that moment is offered.
    setFileTime(leaveFile(crashFolder(), "Kinemora_new.crash", "after"), stored.addSecs(2));
    // leaveFile dates the log 10 seconds back, before the stored moment, which is why its time was
    // moved to 2 seconds after it.
    EXPECT_TRUE(makeReporter(m_server.address())->checkForCrash({}));
    EXPECT_TRUE(shown);
    delete waiting.data();
}

TEST_F(CrashReporterTest, WindowWithoutDocumentIsAFailedCheck)
{
    leaveFile(BaseApplication::dataLocation(), QUuid::createUuid().toString() + ".rlf", "orphan");
    // Built directly and not through openWindow, so there is no document model behind it.
    BaseDocumentWindow window("Test Document", "tst", "test");
    // The message contains the checked expression word for word, so renaming the variable in
    // checkForCrash changes this test too.
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { makeReporter(QString())->checkForCrash({&window}); }),
              "ASSERT FAILED document_window->baseDocumentModel() != NULL");
}

TEST_F(CrashReporterTest, AnswersDecideTheOutcomeAndRetrySendsWhatSendCaptured)
{
    // One log serves all rows, because each of them removes the stored date and so makes it new
    // again.
    leaveFile(crashFolder(), "Kinemora_1.crash", "Signal: 11");
    struct Case {
        const char* name;
        QByteArray body;
        bool silent;
        CrashReporterDialog::State state;
    };
    // The body must be "OK" to the byte. A trailing line feed, small letters or nothing at all
    // count as a failure, whatever else the service did.
    const Case cases[] = {
        {"exactly OK", "OK", false, CrashReporterDialog::Sent},
        {"OK and a line feed", "OK\n", false, CrashReporterDialog::Failed},
        {"lower case", "ok", false, CrashReporterDialog::Failed},
        {"empty", "", false, CrashReporterDialog::Failed},
        {"silent server, then Cancel", "", true, CrashReporterDialog::Failed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Forgets that the log was reported in the row before; otherwise the check would stay
        // quiet.
        QSettings().remove("info");
        if (test.silent)
            m_server.neverAnswer();
        else
            m_server.answerWith(test.body);
        const int before = m_server.requests().size();
        // No row expects Asking, so a dialog that never came shows up as a wrong state.
        CrashReporterDialog::State state = CrashReporterDialog::Asking;
        answerReportDialog([&](CrashReporterDialog* dialog) {
            visibleButton(dialog, "Send Report")->click();
            // The state changes during the click itself, which the waits for "no longer Sending"
            // rely on.
            EXPECT_EQ(dialog->state(), CrashReporterDialog::Sending);
            if (test.silent) {
                // Cancelled only once the request has arrived; an earlier Cancel could leave the
                // server without the one request counted below.
                waitUntil([&] { return m_server.requests().size() > before; });
                visibleButton(dialog, "Cancel")->click();
            }
            // Cancel ends on the failed page and does not close the dialog, so it is read here and
            // then closed by reject.
            waitUntil([dialog] { return dialog->state() != CrashReporterDialog::Sending; });
            state = dialog->state();
            dialog->reject();
        });
        EXPECT_TRUE(makeReporter(m_server.address("/report"))->checkForCrash({}));
        EXPECT_EQ(state, test.state);
        ASSERT_EQ(m_server.requests().size(), before + 1);
        const RecordedRequest request = m_server.requests().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/report");
        EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    }

    // Retry from the failed page sends the description captured by "Send Report" again.
    QSettings().remove("info");
    // Any answer but "OK" will do to reach the failed page.
    m_server.answerWith("no");
    const int before = m_server.requests().size();
    answerReportDialog([&](CrashReporterDialog* dialog) {
        dialog->findChild<QTextEdit*>()->setPlainText("first words");
        visibleButton(dialog, "Send Report")->click();
        waitUntil([dialog] { return dialog->state() == CrashReporterDialog::Failed; });
        dialog->findChild<QTextEdit*>()->setPlainText("changed on the failed page");
        // Changed before the click, so that the second request already gets the good answer.
        m_server.answerWith("OK");
        visibleButton(dialog, "Retry")->click();
        waitUntil([dialog] { return dialog->state() == CrashReporterDialog::Sent; });
        EXPECT_EQ(dialog->state(), CrashReporterDialog::Sent);
        visibleButton(dialog, "Close")->click();
    });
    EXPECT_TRUE(makeReporter(m_server.address("/report"))->checkForCrash({}));
    // One request from "Send Report" and one from "Retry"; both must carry the text as it stood at
    // the first click.
    ASSERT_EQ(m_server.requests().size(), before + 2);
    for (int i = before; i < before + 2; ++i)
        EXPECT_EQ(reportOf(m_server.requests()[i]).firstChildElement("UserReport").text(), "first words");
}

TEST_F(CrashReporterTest, ExceptionsAreOfferedAtMostOnceAMinuteUntilTheUserDeclines)
{
    // Milliseconds of a clock that stands still unless the test moves it, so the minute can be
    // checked to the millisecond.
    qint64 now = 1000;
    const auto reporter = makeReporter(m_server.address("/report"));
    // The reporter asks this function for the time, and it reads the variable by reference: adding
    // to now is enough to let time pass.
    reporter->setClock([&now] { return now; });
    m_server.answerWith("OK");
    int shown = 0;
    bool decline = false;
    // Each call answers one dialog, so it is needed anew before each check that should show one.
    const auto answer = [&] {
        answerReportDialog([&](CrashReporterDialog* dialog) {
            ++shown;
            EXPECT_EQ(dialog->reason(), CrashReporterDialog::Exception);
            // Collected while the dialog is open and before sending: in this report too.
            reporter->addException("[worker]: late");
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                if (box->text() == "Do not ask again" && decline)
                    box->click();
            EXPECT_EQ(sendAndClose(dialog), CrashReporterDialog::Sent);
            // After "Send Report": cleared with the others when the dialog closes.
            reporter->addException("[worker]: after sending");
        });
    };

    // With nothing collected there is nothing to offer. This call does not start the minute
    // either, as the next check shows its dialog at the same clock time.
    EXPECT_FALSE(reporter->checkForException());
    reporter->addException("[BaseApplication::idle]: first");
    reporter->addException("[Application::notify]: second");
    answer();
    EXPECT_TRUE(reporter->checkForException());
    EXPECT_EQ(shown, 1);
    // Closing the dialog empties the list, including the text added after sending, which is in no
    // report.
    EXPECT_FALSE(reporter->hasExceptions());
    const QDomElement report = reportOf(m_server.requests().last());
    EXPECT_EQ(report.tagName(), "ExceptionReport");
    EXPECT_EQ(report.firstChildElement("ExceptionLog").text(),
              "[BaseApplication::idle]: first[Application::notify]: second[worker]: late");

    reporter->addException("[idle]: third");
    // The first dialog came at 1000, so the clock now reads 60999, one millisecond short of a
    // minute. The next step makes it 61000, and the same exception is offered.
    now += 59999;
    EXPECT_FALSE(reporter->checkForException());
    now += 1;
    decline = true;
    answer();
    EXPECT_TRUE(reporter->checkForException());
    EXPECT_EQ(shown, 2);
    // "third" was kept through the refused check, and nothing from the first report comes back.
    EXPECT_EQ(reportOf(m_server.requests().last()).firstChildElement("ExceptionLog").text(),
              "[idle]: third[worker]: late");

    // Declined: no more dialogs in this process, however long it runs.
    reporter->addException("[idle]: fourth");
    // An hour, far past the minute, so only the user's refusal can hold the dialog back.
    now += 3600000;
    EXPECT_FALSE(reporter->checkForException());
    EXPECT_EQ(shown, 2);
    // The exception stays collected: a check that shows no dialog does not clear the list.
    EXPECT_TRUE(reporter->hasExceptions());
}

TEST_F(CrashReporterTest, OnlyHttpsOrThisMachineReceivesAReport)
{
    // No address, plain http to another host, a scheme other than http even on this machine, and
    // text that is no address.
    for (const QString& endpoint : {QString(), QString("http://reports.example.org/crashreport"),
                                    QString("ftp://127.0.0.1/report"), QString("not a url")}) {
        SCOPED_TRACE(endpoint.toStdString());
        // A new reporter each time, so the dialog of the round before does not hold this one back
        // for a minute.
        const auto reporter = makeReporter(endpoint);
        reporter->addException("[idle]: private document path /home/ada/Trip.knm53");
        CrashReporterDialog::State state = CrashReporterDialog::Asking;
        answerReportDialog([&](CrashReporterDialog* dialog) { state = sendAndClose(dialog); });
        // The dialog is still offered; the refusal comes only when the user sends, and ends on the
        // failed page.
        EXPECT_TRUE(reporter->checkForException());
        EXPECT_EQ(state, CrashReporterDialog::Failed);
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(CrashReporterTest, AnswerAfterTheDialogClosedTouchesNothing)
{
    // A server of its own, because it has to go away in the middle of the test, while m_server
    // lives as long as the fixture.
    auto server = std::make_unique<ScriptedServer>();
    server->neverAnswer();
    const auto reporter = makeReporter(server->address("/report"));
    reporter->addException("[idle]: slow service");
    answerReportDialog([&](CrashReporterDialog* dialog) {
        visibleButton(dialog, "Send Report")->click();
        // Waits for the request to arrive, so that a reply is truly pending when the dialog
        // closes.
        waitUntil([&] { return !server->requests().isEmpty(); });
        // Closed with Escape while the report is on its way.
        dialog->reject();
    });
    EXPECT_TRUE(reporter->checkForException());
    // The reporter must have let go of the dialog, or the late reply would reach for one that no
    // longer exists.
    EXPECT_EQ(reporter->dialog(), nullptr);
    // The service goes away: the reply ends now, with no dialog to show it in.
    server.reset();
    // The network manager is a child of the reporter and not of the dialog, so the pending reply
    // outlives the dialog. Its end is noticed as events are processed, which happens in the wait
    // below.
    int replies_left = 1;
    QObject::connect(reporter->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished,
                     [&] { --replies_left; });
    // Getting here with the reply finished is the point: its handling ran without a dialog, on a
    // reporter that is still alive.
    EXPECT_TRUE(waitUntil([&] { return replies_left == 0; }));
}

} // namespace
