#include "Support/WithoutStartUp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace Kinemora::Testing {

namespace {
constexpr char leaveOutStartUp[] = "KINEMORA_TEST_SKIP_START_UP";
}

bool startUpLeftOut()
{
    return !qEnvironmentVariableIsEmpty(leaveOutStartUp);
}

bool passesWithoutStartUp(QByteArray* output)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(leaveOutStartUp, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    // Well inside the time-out of the test process (KINEMORA_TEST_TIMEOUT), so a hung child fails the test.
    if (!child.waitForFinished(60000))
        return false;
    const QByteArray text = child.readAll();
    if (output)
        *output = text;
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && text.contains("[  PASSED  ] 1 test");
}

} // namespace Kinemora::Testing
