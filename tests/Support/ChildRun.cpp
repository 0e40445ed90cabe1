#include "Support/ChildRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace Kinemora::Testing {

bool passesInChildProcess(const ChildRun& run, QByteArray* output)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto variable = run.environment.cbegin(); variable != run.environment.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = run.wrapper;
    arguments << QCoreApplication::applicationFilePath()
              << QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    const QString program = arguments.takeFirst();
    child.start(program, arguments);
    // Well inside the time-out of the test process (KINEMORA_TEST_TIMEOUT), so a hung child fails the test.
    if (!child.waitForFinished(60000))
        return false;
    const QByteArray text = child.readAll();
    if (output)
        *output = text;
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && text.contains("[  PASSED  ] 1 test");
}

} // namespace Kinemora::Testing
