#include "RecoveryLogTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace ApplicationTest {

const QByteArray logHeader("<log version=\"1\" app=\"Kinemora\"/>");

const char childRoleVariable[] = "KINEMORA_TEST_CHILD_ROLE";

KinemoraApplicationName::KinemoraApplicationName()
    : m_previous(QCoreApplication::applicationName())
{
    QCoreApplication::setApplicationName(QStringLiteral("Kinemora"));
}

KinemoraApplicationName::~KinemoraApplicationName()
{
    QCoreApplication::setApplicationName(m_previous);
}

QByteArray readLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(no log at " + path.toUtf8() + ")";
    return file.readAll();
}

QString childRole()
{
    return qEnvironmentVariable(childRoleVariable);
}

ChildRun childRun(const QString& test, const QString& role)
{
    ChildRun run;
    run.program = QCoreApplication::applicationFilePath();
    run.arguments = QStringList{QStringLiteral("--gtest_filter=") + test};
    run.environment = QProcessEnvironment::systemEnvironment();
    run.environment.insert(childRoleVariable, role);
    return run;
}

bool childPasses(const ChildRun& run, QByteArray* output)
{
    QProcess child;
    child.setProcessEnvironment(run.environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(run.program, run.arguments);
    // Well inside the time-out of the test process, so a hung child fails the test.
    const bool finished = child.waitForFinished(60000);
    *output = child.readAll();
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output->contains("[  PASSED  ] 1 test");
}

} // namespace ApplicationTest
