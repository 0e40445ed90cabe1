/*
 * Reruns a bus test in a child process under dbus-run-session, with a configuration written for
 * that run. An environment variable marks the child: SetUp does nothing there and lets the body
 * run, while in the parent it starts the child and turns its failure into a failed expectation
 * with the child's output.
 */
#include "PrivateSessionBus.h"

#include "Support/ChildRun.h"
#include "Support/TemporaryFolder.h"

#include <QStandardPaths>

namespace Kinemora::Testing {

namespace {

constexpr char privateBusChild[] = "KINEMORA_TEST_PRIVATE_SESSION_BUS";

// A session bus listening in the folder, with no service folders: nothing can be started on demand.
QByteArray busConfiguration(const QString& folder)
{
    // Any client may own any name, which lets a test claim a desktop service's name for its fake.
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir="
        + folder.toUtf8()
        + "</listen>\n"
          "  <auth>EXTERNAL</auth>\n"
          "  <policy context=\"default\">\n"
          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
          "    <allow eavesdrop=\"true\"/>\n"
          "    <allow own=\"*\"/>\n"
          "  </policy>\n"
          "</busconfig>\n";
}

} // namespace

bool onPrivateSessionBus()
{
    return qEnvironmentVariableIsSet(privateBusChild);
}

void PrivateSessionBusTest::SetUp()
{
    // Without this return the child would start a child of its own, and so on without end.
    if (onPrivateSessionBus())
        return;
    const QString runSession = QStandardPaths::findExecutable("dbus-run-session");
    if (runSession.isEmpty())
        GTEST_SKIP() << "dbus-run-session is not installed (Debian package dbus-daemon)";
    // Holds both the configuration and the bus's socket, so it must outlive the child run below.
    TemporaryFolder folder;
    const QString configuration = folder.writeFile("session.conf", busConfiguration(folder.path()));
    ChildRun run;
    run.environment.insert(privateBusChild, "1");
    run.wrapper = QStringList{runSession, "--config-file=" + configuration, "--"};
    QByteArray output;
    EXPECT_TRUE(passesInChildProcess(run, &output)) << output.toStdString();
}

} // namespace Kinemora::Testing
