#include "Support/ChildRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <chrono>

namespace Kinemora::Testing {

namespace {

// An X server of the child's own, so that windows of tests running side by side never cover each other
// in a screen grab. Empty when Xvfb is missing or did not start: the child then uses the display it has.
QString startPrivateDisplay(QProcess& server, QStringList screens)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return {};
    // The server picks a free display number and writes it to its standard output.
    if (screens.isEmpty())
        screens = QStringList{"-screen", "0", "1920x1200x24"};
    server.start(xvfb, QStringList{"-displayfd", "1"} + screens + QStringList{"-nolisten", "tcp", "-noreset"});
    if (!server.waitForStarted(10000))
        return {};
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!number.contains('\n') && std::chrono::steady_clock::now() < deadline
           && server.state() == QProcess::Running) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return {};
    return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

void stopServer(QProcess& server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

} // namespace

bool passesInChildProcess(const ChildRun& run, QByteArray* output)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto variable = run.environment.cbegin(); variable != run.environment.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    QProcess server;
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("xcb")
        && !environment.value(QStringLiteral("DISPLAY")).isEmpty()) {
        const QString display = startPrivateDisplay(server, run.displayScreens);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = run.wrapper;
    arguments << QCoreApplication::applicationFilePath()
              << QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    const QString program = arguments.takeFirst();
    child.start(program, arguments);
    // Well inside the time-out of the test process (KINEMORA_TEST_TIMEOUT), so a hung child fails the test.
    const bool finished = child.waitForFinished(60000);
    stopServer(server);
    if (!finished)
        return false;
    const QByteArray text = child.readAll();
    if (output)
        *output = text;
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && text.contains("[  PASSED  ] 1 test");
}

} // namespace Kinemora::Testing
