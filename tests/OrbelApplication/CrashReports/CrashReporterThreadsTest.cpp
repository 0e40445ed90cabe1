// Exceptions caught on worker threads reach the reporter through the application while the main thread
// looks at the list: every text arrives, and the next report holds each of them once.
#include "LocalFeedServer.h"
#include "TestBaseApplication.h"

#include "OrbelApplication/CrashReports/CrashReporter.h"

#include "Support/WaitUntil.h"

#include <QApplication>
#include <QDomDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace ApplicationTest;
using Kinemora::Testing::waitUntil;
using Orbel::Application::CrashReporter;
using Orbel::Application::CrashReporterDialog;

namespace {

TEST(CrashReporterThreads, EveryExceptionFromEightThreadsIsReportedOnce)
{
    constexpr int Threads = 8;
    constexpr int PerThread = 1000;
    LocalFeedServer server;
    server.answerWith("OK");
    auto reporter = std::make_shared<CrashReporter>(server.address("/report"), nullptr);
    TestBaseApplication& application = testBaseApplication();
    application.validateApplication(nullptr, reporter, nullptr);

    std::atomic<int> running{Threads};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&application, &running, t] {
            for (int i = 0; i < PerThread; ++i)
                application.addException(QStringLiteral("[thread %1]: %2;").arg(t).arg(i));
            --running;
        });
    }
    // The main thread meanwhile asks, as the idle step does.
    while (running.load() > 0)
        reporter->hasExceptions();
    for (std::thread& thread : threads)
        thread.join();

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CrashReporterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Send Report")
                button->click();
        waitUntil([dialog] { return dialog->state() != CrashReporterDialog::Sending; });
        dialog->reject();
    });
    EXPECT_TRUE(reporter->checkForException());
    application.validateApplication(nullptr, nullptr, nullptr);

    ASSERT_EQ(server.requests().size(), 1);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QUrl::fromPercentEncoding(server.requests()[0].body.mid(9))));
    const QStringList texts =
        document.documentElement().firstChildElement("ExceptionLog").text().split(';', Qt::SkipEmptyParts);
    EXPECT_EQ(texts.size(), Threads * PerThread);
    EXPECT_EQ(QSet<QString>(texts.cbegin(), texts.cend()).size(), Threads * PerThread);
    EXPECT_FALSE(reporter->hasExceptions());
}

} // namespace
