/*
 * Drives the updater against a scripted local server and checks what it sends, which boxes and
 * dialogs it opens and what it writes to the settings. A test prepares launch count, settings and
 * the server's answer, starts an automatic or a manual check, waits for the finished signal, and
 * then reads the server's requests, the boxes seen and the visible dialog. The settings are shared
 * by all these steps and outlast a single updater, so the fixture clears them around each test and
 * cases within a test write the values they depend on. A derived fixture repeats the check over
 * TLS.
 */
#include "OrbelApplication/Updates/Updater.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Updates/UpdaterDialog.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"

#include "ScriptedServer.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestCertificates.h"
#include "Support/WaitUntil.h"
#include "TextViewFactory.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QSysInfo>
#include <QUrlQuery>

using namespace ApplicationTest;
using Kinemora::Testing::RecordedRequest;
using Kinemora::Testing::waitUntil;
using Orbel::Application::Updater;
using Orbel::Application::UpdaterDialog;
namespace Keys = Orbel::Application::UpdaterSettingsKeys;

namespace {

const QString UpdaterRunningVersion = QStringLiteral("5.2.1.3");
// Title and text joined by "|", the form in which the boxes seen by a BoxAnswerer are compared.
const QString RetrievalFailure = QStringLiteral(
    "Auto Updater Problem|An error occurred in retrieving update information. Please try again later or visit "
    "the website and download the update directly.");

// The current day in the format the updater stores, so it can be compared with the setting as
// text.
QString today()
{
    return QDate::currentDate().toString(QString::fromLatin1(Keys::DateFormat));
}

// Builds one feed entry. The date is inserted as given, so that cases can try different date
// formats, and the description "notes" plus version lets a test tell from the shown notes which
// entry was chosen.
QByteArray item(const char* date, const char* version, const char* enclosure_extra = "")
{
    return QByteArray("<item><title>Version ") + version + "</title><pubDate>" + date + "</pubDate><description>notes "
        + version + "</description><enclosure url=\"https://downloads.example/kinemora.tar.xz\" sparkle:version=\""
        + version + "\" sparkle:md5Hash=\"0123456789abcdef0123456789abcdef\" " + enclosure_extra + "/></item>";
}

// Wraps entries in a channel, in the order given. The sparkle prefix has to be declared here
// because item() uses it on attributes; a namespace-aware XML parser would otherwise reject the
// whole feed.
QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:sparkle=\"http://www.example.org/xml-namespaces/"
           "sparkle\"><channel><title>Updates</title>"
        + items + "</channel></rss>";
}

class UpdaterTest : public WindowTest {
protected:
    // The settings are cleared first so that nothing from an earlier run counts as a launch, a
    // date or a skipped version. The application version is saved and replaced before the updater
    // is made, so the updater sees the replaced version from the start.
    void SetUp() override
    {
        WindowTest::SetUp();
        clearGroup(Keys::Group);
        clearGroup(Orbel::Application::MetricKeys::Group);
        m_version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(UpdaterRunningVersion);
        makeUpdater();
    }

    // The updater goes before the version is restored and the settings are cleared, so it can't
    // act on the restored version or write into the cleared groups.
    void TearDown() override
    {
        m_spy.reset();
        m_updater.reset();
        QCoreApplication::setApplicationVersion(m_version);
        clearGroup(Keys::Group);
        clearGroup(Orbel::Application::MetricKeys::Group);
        WindowTest::TearDown();
    }

    // Removing a group's name from QSettings removes every key below it.
    static void clearGroup(const char* group)
    {
        QSettings settings;
        settings.remove(QString::fromLatin1(group));
    }

    // Starts a case afresh: new updater, new record of shown notes, signal count back at 0. The
    // old updater is destroyed before the new one is made, and the tests rely on its dialog going
    // with it, because visibleDialog() would otherwise find the offer of the previous case.
    // Settings and the server's request list are kept.
    void makeUpdater()
    {
        m_spy.reset();
        m_updater.reset();
        m_factory = std::make_shared<TextViewFactory>();
        m_updater = std::make_shared<Updater>(m_factory, nullptr);
        m_updater->setUpdateUrl(m_server.address());
        m_spy = std::make_unique<QSignalSpy>(m_updater.get(), &Updater::autoCheckForUpdatesFinished);
    }

    // The count decides what an automatic check does: at 1 it records the day, at 2 it asks the
    // user, and the later counts used here, 3 and 7, let it check.
    static void setLaunchCount(int count)
    {
        QSettings settings;
        settings.beginGroup(Orbel::Application::MetricKeys::Group);
        settings.setValue(Orbel::Application::MetricKeys::LaunchCount, count);
    }

    // Opens QSettings anew on each call and returns an invalid QVariant for a missing key, which
    // is how a test sees that a value has been removed.
    static QVariant setting(const char* key)
    {
        QSettings settings;
        settings.beginGroup(Keys::Group);
        return settings.value(key);
    }

    static void setSetting(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.beginGroup(Keys::Group);
        settings.setValue(key, value);
    }

    // A launch after the second, automatic checks on, the last one long ago.
    static void makeAutomaticCheckDue()
    {
        // All three values are needed: a count of 2 would bring the question, disabled checks
        // would send nothing, and today's date would count as already checked.
        setLaunchCount(3);
        setSetting(Keys::Enabled, true);
        setSetting(Keys::LastCheckedDate, QStringLiteral("2001-02-03"));
    }

    ::testing::AssertionResult checkFinished() const
    {
        // A check that uses the network ends through the event loop, so the test has to wait. This
        // holds only for an updater's first check; once one signal is recorded it returns true at
        // once, and later checks wait for a count of 2 instead.
        return waitUntil([this] { return m_spy->count() > 0; });
    }

    // The visible update dialog, or null.
    static UpdaterDialog* visibleDialog()
    {
        // The list of top-level widgets includes hidden ones, so a dialog that was closed but
        // still exists must be passed over.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<UpdaterDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // Finds a button by its exact caption, or gives null, which callers must check before
    // clicking.
    static QPushButton* button(UpdaterDialog* dialog, const QString& text)
    {
        for (QPushButton* candidate : dialog->findChildren<QPushButton*>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    // One server for the whole test: its requests add up over the cases, so a test with several
    // cases compares counts before and after.
    ScriptedServer m_server;
    std::shared_ptr<TextViewFactory> m_factory;
    std::shared_ptr<Updater> m_updater;
    std::unique_ptr<QSignalSpy> m_spy;
    // The application version found at SetUp(), put back by TearDown().
    QString m_version;
};

} // namespace

TEST_F(UpdaterTest, FirstLaunchOnlyRemembersTheDay)
{
    setLaunchCount(1);
    setSetting(Keys::Enabled, true);
    // Checks are enabled, so the launch count of 1 alone keeps the request back.
    m_updater->autoCheckForUpdates();
    EXPECT_EQ(m_spy->count(), 1) << "a launch that sends nothing ends at once";
    EXPECT_EQ(setting(Keys::LastCheckedDate).toString(), today());
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(UpdaterTest, SecondLaunchAsksAndSendsNothing)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool enabled;
        QString last_checked;
    };
    // Yes leaves the old date in place, so a check is still due at a later launch. No turns checks
    // off and writes today's date.
    const Case cases[] = {{QMessageBox::Yes, true, QStringLiteral("2001-02-03")}, {QMessageBox::No, false, today()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        makeUpdater();
        setLaunchCount(2);
        setSetting(Keys::Enabled, true);
        setSetting(Keys::LastCheckedDate, QStringLiteral("2001-02-03"));
        BoxAnswerer answerer(c.answer);
        m_updater->autoCheckForUpdates();
        // The finished signal has already come when the call returns, while the question may open
        // later from the event loop; hence the wait on the next line.
        EXPECT_EQ(m_spy->count(), 1);
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        EXPECT_EQ(answerer.seen,
                  QStringList{QStringLiteral("Check for Application Updates|Would you like to automatically check for "
                                             "application updates?")});
        EXPECT_EQ(setting(Keys::Enabled).toBool(), c.enabled);
        EXPECT_EQ(setting(Keys::LastCheckedDate).toString(), c.last_checked);
        EXPECT_TRUE(m_server.requests().isEmpty());
    }
}

TEST_F(UpdaterTest, TheQuestionAndTheOfferWaitWhileAnotherQuestionIsOpen)
{
    // The signal says that the updater has held something back. Waiting for it proves that the
    // updater reached that point, whereas an empty list of boxes alone could just mean it hadn't
    // got there yet.
    QSignalSpy waiting(m_updater.get(), &Updater::waitingForOpenQuestion);
    QDialog question;
    question.setWindowTitle("Recover Files");
    question.setModal(true);
    question.show();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == &question; }));

    // The second launch's question.
    setLaunchCount(2);
    BoxAnswerer answerer(QMessageBox::No);
    m_updater->autoCheckForUpdates();
    ASSERT_TRUE(waitUntil([&] { return !waiting.isEmpty(); }));
    EXPECT_TRUE(answerer.seen.isEmpty());
    // Hiding the modal dialog clears the way, and the question held back must now appear without
    // another call to the updater.
    question.hide();
    ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
    EXPECT_EQ(answerer.seen.front(),
              "Check for Application Updates|Would you like to automatically check for "
              "application updates?");

    // A newer version found by the automatic check.
    makeUpdater();
    // The first spy watched the updater that makeUpdater() has just destroyed, so the new one
    // needs its own.
    QSignalSpy waitingAgain(m_updater.get(), &Updater::waitingForOpenQuestion);
    // The answer No above switched automatic checks off; this enables them again and sets an old
    // date.
    makeAutomaticCheckDue();
    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4")));
    question.show();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == &question; }));
    m_updater->autoCheckForUpdates();
    ASSERT_TRUE(waitUntil([&] { return !waitingAgain.isEmpty(); }));
    EXPECT_EQ(visibleDialog(), nullptr);
    question.hide();
    EXPECT_TRUE(waitUntil([&] { return visibleDialog() != nullptr; }));
}

TEST_F(UpdaterTest, LaterLaunchesCheckOnlyWhenEnabledAndNotYetToday)
{
    struct Case {
        const char* name;
        bool enabled;
        QVariant last_checked;
        int requests;
    };
    const Case cases[] = {
        {"checked today", true, today(), 0},
        {"checks off", false, QStringLiteral("2001-02-03"), 0},
        {"checked on an earlier day", true, QStringLiteral("2001-02-03"), 1},
        {"malformed date", true, QStringLiteral("03/02/2001"), 1},
        {"never checked", true, QVariant(), 1},
    };
    // The feed offers the running version, so no case opens a dialog and only the number of
    // requests matters.
    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.2.1.3")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeUpdater();
        // Requests of earlier cases stay in the list. The third case goes from 0 to 1, the fourth
        // from 1 to 2, and each difference is 1.
        const int before = m_server.requests().size();
        setLaunchCount(7);
        setSetting(Keys::Enabled, c.enabled);
        if (c.last_checked.isValid())
            setSetting(Keys::LastCheckedDate, c.last_checked);
        else
            setSetting(Keys::LastCheckedDate, QVariant());
        // A date that can't be read, such as "03/02/2001", must count like a missing one: the
        // check runs and replaces it with today's date in the right format.
        m_updater->autoCheckForUpdates();
        ASSERT_TRUE(checkFinished());
        EXPECT_EQ(m_server.requests().size() - before, c.requests);
        if (c.requests) {
            EXPECT_EQ(setting(Keys::LastCheckedDate).toString(), today());
        }
    }
}

TEST_F(UpdaterTest, QueryNamesTheProgramAndTheSystem)
{
    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.2.1.3")));
    makeAutomaticCheckDue();
    m_updater->autoCheckForUpdates();
    ASSERT_TRUE(checkFinished());
    ASSERT_EQ(m_server.requests().size(), 1);
    const RecordedRequest request = m_server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.target, QByteArray("/feed.xml"));
    EXPECT_EQ(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));

    // Qt reports "unknown" when it can't tell the system's release. The expected user agent then
    // has nothing after "Linux ", and the query must leave osVersion out altogether.
    const QString release =
        QSysInfo::productVersion() == QLatin1String("unknown") ? QString() : QSysInfo::productVersion();
    EXPECT_EQ(QString::fromUtf8(request.header("user-agent")),
              QStringLiteral("%1 (Linux %2)/5.2.1.3").arg(application().applicationFullName(), release));
    // The form-encoded body has the syntax of a URL query, so QUrlQuery can take it apart. The
    // names are compared as a list, which fixes their order too.
    const QUrlQuery query(QString::fromUtf8(request.body));
    QStringList names;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        names.append(name);
    QStringList expected_names{"appIdentifier", "appVersion", "osName"};
    if (!release.isEmpty())
        expected_names.append(QStringLiteral("osVersion"));
    EXPECT_EQ(names, expected_names);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("appIdentifier")), QCoreApplication::applicationName());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("appVersion")), UpdaterRunningVersion);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("osName")), QStringLiteral("Linux"));
    // A missing item gives an empty string, so this line also holds when there is no release.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("osVersion"), QUrl::FullyDecoded), release);
}

TEST_F(UpdaterTest, AnswersOfTheFeed)
{
    const QString no_update = QStringLiteral("No Update Available|You are already using the latest version available "
                                             "for automatic download.\n\n%1 %2\n\n")
                                  .arg(application().applicationFullName(), UpdaterRunningVersion);
    struct Case {
        const char* name;
        QByteArray answer;
        bool manual;
        const char* skipped;
        const char* offered; // empty: no dialog
        QStringList boxes;
    };
    // December 10 is later than June 1, so 5.4 must be offered whether it stands first or last in
    // the feed.
    const QByteArray rfc_newest_first =
        feed(item("Thu, 10 Dec 2026 09:30:00 +0100", "5.4") + item("Mon, 01 Jun 2026 10:00:00 GMT", "5.3"));
    const QByteArray rfc_oldest_first =
        feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.3") + item("Thu, 10 Dec 2026 09:30:00 +0100", "5.4"));
    const QByteArray text_dates =
        feed(item("Thu Dec 10 09:30:00 2026", "5.4") + item("Mon Jun 1 10:00:00 2026", "5.3"));
    // With equal dates the later entry wins, although its 5.3 is lower than 5.4: the entry is
    // chosen by date and position, not by the highest version.
    const QByteArray equal_dates =
        feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4") + item("Mon, 01 Jun 2026 10:00:00 GMT", "5.3"));
    const QByteArray offers_54 = feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4"));
    const QByteArray no_enclosure = feed("<item><pubDate>Mon, 01 Jun 2026 10:00:00 GMT</pubDate></item>");
    const QByteArray no_url = feed("<item><pubDate>Mon, 01 Jun 2026 10:00:00 GMT</pubDate>"
                                   "<enclosure sparkle:version=\"5.4\"/></item>");
    const QByteArray same_version = feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.2.1.3.0"));
    const QByteArray zero_version = feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "0.0"));
    // The padding of 1100 × 1024 = 1,126,400 bytes sits in an XML comment. The feed stays well
    // formed and holds a valid offer, so size is the one reason left for it to fail.
    const QByteArray too_large =
        feed(QByteArray("<!--") + QByteArray(1100 * 1024, 'x') + "-->" + item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4"));
    const QStringList none;
    const QStringList failure{RetrievalFailure};
    // A feed that arrives but can't be used is reported even for an automatic check. An empty
    // answer is reported only when the user asked, and so is the message that the version is
    // current.
    const Case cases[] = {
        {"RFC 2822 dates, newest first", rfc_newest_first, false, "", "5.4", none},
        {"RFC 2822 dates, newest last", rfc_oldest_first, false, "", "5.4", none},
        {"text dates", text_dates, false, "", "5.4", none},
        {"equal dates: the later item", equal_dates, false, "", "5.3", none},
        {"skipped, automatic", offers_54, false, "5.4", "", none},
        {"skipped, asked for", offers_54, true, "5.4", "5.4", none},
        {"no enclosure", no_enclosure, false, "", "", failure},
        {"no url", no_url, false, "", "", failure},
        {"not XML", "<html><body>Service unavailable", false, "", "", failure},
        {"larger than a feed", too_large, false, "", "", failure},
        {"empty, automatic", "", false, "", "", none},
        {"empty, asked for", "", true, "", "", failure},
        {"same version, automatic", same_version, false, "", "", none},
        {"same version, asked for", same_version, true, "", "", {no_update}},
        {"version 0 with nothing skipped", zero_version, true, "", "", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeUpdater();
        m_server.answerWith(c.answer);
        makeAutomaticCheckDue();
        // Written for each case, because settings survive makeUpdater() and one case's skipped
        // version would otherwise hide the offer of the next.
        setSetting(Keys::SkipVersionNumber, QString::fromLatin1(c.skipped));
        // Has to exist before the check starts, since a box may open while the check is running.
        BoxAnswerer answerer;
        if (c.manual)
            m_updater->checkForUpdates();
        else
            m_updater->autoCheckForUpdates();
        ASSERT_TRUE(checkFinished());
        EXPECT_EQ(answerer.seen, c.boxes);
        UpdaterDialog* dialog = visibleDialog();
        EXPECT_EQ(dialog != nullptr, *c.offered != 0);
        if (dialog) {
            EXPECT_EQ(m_factory->shownHtml, QStringLiteral("notes ") + QString::fromLatin1(c.offered));
        }
        // Forgetting the skipped version is also what lets the "skipped, asked for" case offer 5.4
        // again.
        if (c.manual) {
            EXPECT_FALSE(setting(Keys::SkipVersionNumber).isValid()) << "a manual check forgets the skipped version";
        }
    }
}

TEST_F(UpdaterTest, SkipAndRemindLaterWriteTheirSettingsAndClose)
{
    struct Case {
        const char* button;
        const char* key;
        QVariant value;
    };
    const Case cases[] = {{"Skip Version", Keys::SkipVersionNumber, QStringLiteral("5.4.0.17")},
                          {"Remind Me Later", Keys::RemindMeLater, true}};
    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4.0.17")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        makeUpdater();
        // The first case leaves this version marked as skipped. The second is still offered it
        // because a manual check drops that mark.
        m_updater->checkForUpdates();
        ASSERT_TRUE(checkFinished());
        UpdaterDialog* dialog = visibleDialog();
        ASSERT_NE(dialog, nullptr);
        QPushButton* pressed = button(dialog, QString::fromLatin1(c.button));
        ASSERT_NE(pressed, nullptr);
        pressed->click();
        // Closing only hides the dialog; the object must live on here, as its result is read next.
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(setting(c.key), c.value);
    }
}

TEST_F(UpdaterTest, UnsafeOrEmptyAddressesSendNothing)
{
    // "127.0.0.1.example" is a host name and not the loopback address, so a test of how the
    // address begins would wrongly accept it.
    const char* addresses[] = {"", "http://updates.example/feed.xml", "ftp://127.0.0.1/feed.xml",
                               "http://127.0.0.1.example/feed.xml", "file:///tmp/feed.xml"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        makeUpdater();
        m_updater->setUpdateUrl(QString::fromLatin1(address));
        BoxAnswerer answerer;
        makeAutomaticCheckDue();
        m_updater->autoCheckForUpdates();
        // The count is read without waiting: a refused address must end the check before the call
        // returns.
        EXPECT_EQ(m_spy->count(), 1) << "no request is in flight";
        m_updater->checkForUpdates();
        EXPECT_EQ(m_spy->count(), 2);
        EXPECT_EQ(answerer.seen, QStringList{RetrievalFailure}) << "only the manual check reports";
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(UpdaterTest, RedirectToPlainHttpIsNotFollowed)
{
    // The target lies on the same server, so following the redirect would show up as a second
    // request there.
    m_server.redirectTo(m_server.address(QStringLiteral("/elsewhere.xml")));
    BoxAnswerer answerer;
    m_updater->checkForUpdates();
    ASSERT_TRUE(checkFinished());
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().target, QByteArray("/feed.xml"));
    EXPECT_EQ(answerer.seen, QStringList{RetrievalFailure});
}

TEST_F(UpdaterTest, ServerThatNeverAnswersTimesOutSilentlyUnlessAsked)
{
    m_server.neverAnswer();
    // The limit belongs to this updater and stays in force for the manual check further down.
    m_updater->setCheckTimeLimit(200);
    BoxAnswerer answerer;
    makeAutomaticCheckDue();
    m_updater->autoCheckForUpdates();
    ASSERT_TRUE(checkFinished());
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(setting(Keys::LastCheckedDate).toString(), today()) << "a failed check counts as the day's check";

    m_updater->checkForUpdates();
    // The first check's signal is still in the spy, so checkFinished() would return before this
    // check is over.
    ASSERT_TRUE(waitUntil([this] { return m_spy->count() == 2; }));
    EXPECT_EQ(answerer.seen, QStringList{RetrievalFailure});
    // The server may read a request only after the check has given up on it.
    EXPECT_TRUE(waitUntil([this] { return m_server.requests().size() == 2; }));
}

TEST_F(UpdaterTest, CheckAskedWhileOneIsInFlightSendsNoSecondRequest)
{
    m_server.neverAnswer();
    BoxAnswerer answerer;
    makeAutomaticCheckDue();
    m_updater->autoCheckForUpdates();
    // Called before the event loop runs again, so the automatic check can't have ended yet. This
    // call must join it and turn it into a manual one, which is why the empty answer is reported
    // in the end.
    m_updater->checkForUpdates();
    // The automatic check's request waits at the server; a second one would have come beside it. The held
    // answer (an empty feed) ends the check.
    ASSERT_TRUE(waitUntil([this] { return !m_server.requests().isEmpty(); }));
    m_server.releaseHeldReplies();
    ASSERT_TRUE(checkFinished());
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(answerer.seen, QStringList{RetrievalFailure}) << "the user's request made the running check manual";

    // The next check is one of its own and reads its answer.
    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4")));
    m_updater->setCheckTimeLimit(20000);
    // A second finished signal and a visible offer show that the joined check left no state behind
    // that would block or silence a new one.
    m_updater->checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return m_spy->count() == 2; }));
    EXPECT_NE(visibleDialog(), nullptr);
}

TEST_F(UpdaterTest, ApplicationChecksAtStartForwardsTheCommandAndClosesTheOfferOnQuit)
{
    // Hands the updater to the application, which runs the automatic check itself. SetUp() cleared
    // the stored metrics, so this counts as the first launch and ends at once without a request.
    application().validateApplication(m_updater, nullptr, std::make_shared<Orbel::Application::Metrics>());
    EXPECT_EQ(m_spy->count(), 1) << "the first launch";
    EXPECT_EQ(setting(Keys::LastCheckedDate).toString(), today());

    application().setUpdateCheckEnabled(true);
    EXPECT_TRUE(setting(Keys::Enabled).toBool());
    EXPECT_TRUE(application().updateCheckEnabled());

    m_server.answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4")));
    // The application passes the command on to the same updater, so the spy made in SetUp() sees
    // this check as its second.
    application().checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return m_spy->count() == 2; }));
    ASSERT_NE(visibleDialog(), nullptr);
    application().tryToQuit();
    EXPECT_EQ(visibleDialog(), nullptr);

    // Without an updater the application reports checks as off, although the stored setting is
    // still true from above.
    application().validateApplication(nullptr, nullptr, nullptr);
    EXPECT_FALSE(application().updateCheckEnabled());
}

TEST_F(UpdaterTest, FeedAddressIsTheProgramsUnlessSettingsNameAnother)
{
    // SetUp() cleared the updater's group, so no address is stored and the built-in one must be
    // returned.
    EXPECT_EQ(Orbel::Application::updateFeedAddress(),
              QString::fromLatin1(Orbel::Application::DefaultUpdateFeedAddress));
    EXPECT_TRUE(Orbel::Application::updateFeedAddress().startsWith(QLatin1String("https://")));
    setSetting(Keys::FeedAddress, m_server.address());
    EXPECT_EQ(Orbel::Application::updateFeedAddress(), m_server.address());
}

namespace {

// The feed over TLS, with a certificate made for this test and trusted only while it runs.
class SecureUpdaterTest : public UpdaterTest {
protected:
    // Skips the tests where TLS is missing or no certificate could be made. TearDown() still runs
    // after such a skip, so it has to cope with a server that was never created.
    void SetUp() override
    {
        UpdaterTest::SetUp();
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "no TLS library";
        QString failure;
        m_certificates = Kinemora::Testing::makeTestCertificates(m_folder.path(), &failure);
        if (m_certificates.isNull())
            GTEST_SKIP() << failure.toStdString();
        m_secure_server = std::make_unique<ScriptedServer>(m_certificates.serverCertificate, m_certificates.serverKey);
        m_secure_server->answerWith(feed(item("Mon, 01 Jun 2026 10:00:00 GMT", "5.4")));
    }

    void TearDown() override
    {
        m_secure_server.reset();
        UpdaterTest::TearDown();
    }

    // Declared before the certificates and the server made from them, so the folder is destroyed
    // after both.
    Kinemora::Testing::TemporaryFolder m_folder;
    Kinemora::Testing::TestCertificates m_certificates;
    std::unique_ptr<ScriptedServer> m_secure_server;
};

} // namespace

TEST_F(SecureUpdaterTest, TrustedHttpsFeedAndRedirectToItAreRead)
{
    // The authority is trusted while this object lives, so it must stay in scope for both rounds
    // of the loop.
    Kinemora::Testing::TrustedAuthority trusted(m_certificates.authorityFile);
    const QString feed_address = m_secure_server->address();
    const QString redirecting = m_server.address();
    // The plain server now sends its callers on to the TLS one, so the second address tests a step
    // from http to https, the direction that is allowed.
    m_server.redirectTo(feed_address);
    for (const QString& address : {feed_address, redirecting}) {
        SCOPED_TRACE(address.toStdString());
        makeUpdater();
        m_updater->setUpdateUrl(address);
        BoxAnswerer answerer;
        m_updater->checkForUpdates();
        ASSERT_TRUE(checkFinished());
        EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.join('\n').toStdString();
        EXPECT_NE(visibleDialog(), nullptr);
        EXPECT_EQ(m_factory->shownHtml, QStringLiteral("notes 5.4"));
    }
    // One request for each address, so the redirected check really reached the TLS server.
    EXPECT_EQ(m_secure_server->requests().size(), 2);
}

TEST_F(SecureUpdaterTest, UntrustedCertificateIsAFailedCheck)
{
    // Same server and feed as in the test above, but no authority is registered here, so the
    // certificate alone makes the check fail.
    m_updater->setUpdateUrl(m_secure_server->address());
    BoxAnswerer answerer;
    m_updater->checkForUpdates();
    ASSERT_TRUE(checkFinished());
    EXPECT_EQ(answerer.seen, QStringList{RetrievalFailure});
    EXPECT_EQ(visibleDialog(), nullptr);
    // The TLS handshake comes before any HTTP data, so a rejected certificate leaves the server
    // without a request.
    EXPECT_TRUE(m_secure_server->requests().isEmpty()) << "nothing is sent to an unknown server";
}

TEST_F(UpdaterTest, UpdaterGoneWithACheckInFlightReportsNothing)
{
    m_server.neverAnswer();
    BoxAnswerer answerer;
    m_updater->checkForUpdates();
    // Waits until the request has arrived, so that the updater is destroyed in the middle of a
    // check and not before it began.
    ASSERT_TRUE(waitUntil([this] { return m_server.requests().size() == 1; }));
    m_spy.reset();
    m_updater.reset();
    // Gives events still queued for the old check a chance to run; a callback that outlived the
    // updater could show itself here as a failure box.
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.seen.isEmpty());
}
