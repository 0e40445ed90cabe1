// The built program: on a virtual X display of its own it shows one "Untitled" window; without any display
// it, and run.sh, say what is missing and exit with 1.
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

// Copies the test's own environment and drops three variables: DISPLAY and WAYLAND_DISPLAY name a
// display server, and QT_QPA_PLATFORM would let Qt start on another platform, such as offscreen,
// with no display at all.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// Stops the process it was given, by its own handle, when the scope ends.
struct Stopped {
    QProcess& process;
    // Asks politely first and kills only after ten seconds. It also runs when a failed ASSERT
    // leaves the test early, so no server or program stays behind.
    ~Stopped()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
};

TEST(KinemoraProgram, ShowsOneUntitledWindowOnADisplayOfItsOwn)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        GTEST_SKIP() << "Xvfb or xwininfo is not installed";

    // The server picks a free display number and writes it to its standard output.
    QProcess server;
    // Must follow the process it refers to, because locals are destroyed in reverse order. For the
    // same reason the program below is stopped before this server, while its display still exists.
    Stopped stopServer{server};
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(server.waitForStarted(10000)) << server.errorString().toStdString();
    QByteArray number;
    // The number may arrive in pieces, so the output is collected until a newline proves it
    // complete: "12\n" gives the display ":12".
    ASSERT_TRUE(waitUntil([&] {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
        return number.contains('\n');
    }));
    const QString display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    TemporaryFolder home;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Settings and data go into the temporary folder, so the user's own files neither affect the
    // test nor get changed by it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
    QProcess program;
    Stopped stopProgram{program};
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KINEMORA_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

    QString tree;
    // Also ends the wait when the program has exited, so a failed start is reported at once with
    // its exit code. The last listing stays in tree for the count below.
    const auto untitledShown = [&] {
        QProcess lister;
        lister.setProcessEnvironment(environment);
        lister.start(xwininfo, {"-root", "-tree"});
        lister.waitForFinished(10000);
        tree = QString::fromLocal8Bit(lister.readAllStandardOutput());
        return tree.contains(QStringLiteral("\"Untitled\"")) || program.state() == QProcess::NotRunning;
    };
    ASSERT_TRUE(waitUntil(untitledShown));
    EXPECT_EQ(program.state(), QProcess::Running) << "exit code " << program.exitCode();
    EXPECT_EQ(tree.count(QStringLiteral("\"Untitled\"")), 1) << tree.toStdString();
}

TEST(KinemoraProgram, WithoutADisplaySaysSoAndExits)
{
    struct Case {
        QString program;
        QStringList arguments;
    };
    // The script is handed to bash, so it needs no execute permission, and it gets a document name
    // as a user might pass one.
    const Case cases[] = {{QStringLiteral(KINEMORA_PROGRAM), {}},
                          {QStringLiteral("bash"), {QStringLiteral(KINEMORA_RUN_SCRIPT), "Holiday.knm53"}}};
    for (const Case& entry : cases) {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(entry.program, entry.arguments);
        // A program that started normally would sit in its event loop and fail here after a
        // minute.
        ASSERT_TRUE(program.waitForFinished(60000)) << entry.program.toStdString();
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitCode(), 1) << entry.arguments.join(' ').toStdString();
        EXPECT_TRUE(said.contains("needs a display")) << said.toStdString();
        EXPECT_TRUE(said.contains("./run.sh --xvfb")) << said.toStdString();
    }
}

} // namespace
