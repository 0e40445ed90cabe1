// Exceptions caught on worker threads reach the reporter through the application while the main thread
// looks at the list: every text arrives once, in the list the next report is made of.
#include "TestBaseApplication.h"

#include "OrbelApplication/CrashReports/CrashReporter.h"

#include <QApplication>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace ApplicationTest;
using Orbel::Application::CrashReporter;
using Orbel::Application::CrashReporterDialog;

namespace {

TEST(CrashReporterThreads, EveryExceptionFromEightThreadsIsReportedOnce)
{
    constexpr int Threads = 8;
    constexpr int PerThread = 1000;
    // No service: what the report would hold is the collected list.
    auto reporter = std::make_shared<CrashReporter>(QString(), nullptr);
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

    const QStringList texts = reporter->exceptionTexts().join(QString()).split(';', Qt::SkipEmptyParts);
    EXPECT_EQ(texts.size(), Threads * PerThread);
    EXPECT_EQ(QSet<QString>(texts.cbegin(), texts.cend()).size(), Threads * PerThread);

    // Once the dialog has closed the list is empty.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CrashReporterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_TRUE(reporter->checkForException());
    application.validateApplication(nullptr, nullptr, nullptr);
    EXPECT_FALSE(reporter->hasExceptions());
}

} // namespace
