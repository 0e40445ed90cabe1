// The questions of a start after a crash: Recover Files first, then the crash report, then the update
// check's question, one at a time; on the X display each alone on the screen, kept in
// <build>/test-artifacts/start-up/.
#include "RecoveryLogTestSupport.h"
#include "StartUpAnswerer.h"
#include "WindowTestSupport.h"

#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Updates/Updater.h"
#include "OrbelApplication/Updates/UpdaterSettingsKeys.h"
#include "Platform/CrashLog/CrashLogWriter.h"

#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"
#include "TextViewFactory.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QUuid>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace ApplicationTest;
using namespace Kinemora::Testing;

namespace {

// Fixture that lays out what a crashed run leaves behind, starts the services against it and waits
// until the questions are answered. SetUp and TearDown both call clear, so a test does not inherit
// settings, crash logs or recovery logs and leaves none behind.
class StartUpQuestions : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        clear();
    }
    void TearDown() override
    {
        clear();
        // The services of the start go again.
        application().validateApplication(nullptr, nullptr, nullptr);
        WindowTest::TearDown();
    }

    static void clear()
    {
        // Takes the folder itself away too, so whoever writes a crash log afterwards has to create
        // it again.
        QDir(Kinemora::Platform::crashLogFolder()).removeRecursively();
        QDir data(BaseApplication::dataLocation());
        // Only these two patterns go; other files in the data folder stay.
        for (const QString& name : data.entryList({"*.rlf", "*.failed"}, QDir::Files))
            QFile::remove(data.filePath(name));
        QSettings settings;
        settings.remove(QString::fromLatin1(Orbel::Application::MetricKeys::Group));
        settings.remove(QString::fromLatin1(Orbel::Application::UpdaterSettingsKeys::Group));
        // This group holds info/last_crash_date. Left in place, it would make a crash log from
        // before that date count as reported already.
        settings.remove(QStringLiteral("info"));
    }

    static void leave(const QString& path, const QByteArray& bytes)
    {
        // QFile::open creates no folders, and clear may just have removed this one.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The second launch after a crash that left a recovery log: the update check asks whether to check
    // automatically. The path of the log.
    static QString leaveACrash()
    {
        {
            // One launch is stored already, so the coming start is not the first. A first launch
            // takes old crash logs as reported and asks nothing about them.
            QSettings settings;
            settings.beginGroup(Orbel::Application::MetricKeys::Group);
            settings.setValue(Orbel::Application::MetricKeys::LaunchCount, 1);
        }
        leave(QDir(Kinemora::Platform::crashLogFolder()).filePath("Kinemora_2026_1.crash"), "crashed");
        // A fresh UUID matches no open document, which is what makes the log an orphan that can be
        // recovered.
        const QString log = QDir(BaseApplication::dataLocation()).filePath(QUuid::createUuid().toString() + ".rlf");
        leave(log,
              logHeader
                  + "<set>\n  <key>title</key>\n  <object>document</object>\n"
                    "  <value type=\"string\">Holiday</value>\n</set>\n");
        return log;
    }

    // Starts as the program does, the answerer answering each question.
    void start(const StartUpAnswerer& answerer)
    {
        auto updater = std::make_shared<Orbel::Application::Updater>(std::make_shared<TextViewFactory>(), nullptr);
        auto reporter = std::make_shared<Orbel::Application::CrashReporter>(QString(), nullptr);
        application().validateApplication(updater, reporter, std::make_shared<Orbel::Application::Metrics>());
        // Both halves are needed: the third title may be noted while its dialog is still open.
        // With >= a fourth question does not stall the wait, and the tests catch it by comparing
        // the whole list.
        ASSERT_TRUE(waitUntil([&] { return answerer.seen.size() >= 3 && visibleDialogs().isEmpty(); }));
    }
};

TEST_F(StartUpQuestions, RecoveryComesFirstThenTheCrashReportThenTheUpdateQuestionOneAtATime)
{
    const KinemoraApplicationName name;
    const QString log = leaveACrash();
    StartUpAnswerer answerer;
    start(answerer);

    EXPECT_EQ(answerer.seen, QStringList({"Recover Files", "Crash Report", "Check for Application Updates"}));
    EXPECT_TRUE(answerer.together.isEmpty()) << answerer.together.join(", ").toStdString();
    EXPECT_TRUE(QFile::exists(log)) << "the recovery was cancelled: its log stays for the next start";
}

TEST_F(StartUpQuestions, OnScreenEachQuestionShowsAlone)
{
    // Without an X display there are no pixels to look at, so the test ends here without a check.
    if (!runsOnXDisplay())
        return;
    const KinemoraApplicationName name;
    leaveACrash();
    // Declared before the answerer, whose callback refers to it, so it is also destroyed after it.
    QStringList files;
    StartUpAnswerer answerer([&](QDialog* dialog) {
        QImage shot;
        // An exposed window may still be unpainted, so the wait also asks for more than 8 colours
        // in the dialog's area. The screen is grabbed anew at each try, and the last grab is the
        // one kept, even when the wait runs out.
        waitUntil([&] {
            shot = grabbedScreen();
            return dialog->windowHandle() && dialog->windowHandle()->isExposed()
                && coloursIn(shot, screenArea(*dialog)) > 8;
        });
        // The list is still without this file, so the first question gives question-1.png and the
        // third question-3.png.
        const QString file =
            keptAsArtifact(shot, QStringLiteral("start-up"), QStringLiteral("question-%1.png").arg(files.size() + 1));
        files.append(file);
        EXPECT_GT(coloursIn(shot, screenArea(*dialog)), 8) << file.toStdString();
        // The question itself is the one visible dialog; a second would mean that two were asked
        // at once.
        EXPECT_EQ(visibleDialogs().size(), 1) << file.toStdString();
    });
    start(answerer);
    EXPECT_EQ(answerer.seen, QStringList({"Recover Files", "Crash Report", "Check for Application Updates"}));
    EXPECT_EQ(files.size(), 3);
}

} // namespace
