// The relaunch tool: it starts the program only once the process it waits for has ended, passes its path
// to no shell, and refuses a wrong command line.
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;

namespace {

const QString Relaunch = QStringLiteral(KINEMORA_RELAUNCH_PROGRAM);

// A program that records whether the child had ended ("state" written by it) when it ran.
QString writeProgram(const TemporaryFolder& folder, const QString& name)
{
    const QString path =
        folder.writeFile(name,
                         QStringLiteral("#!/bin/sh\ncat '%1' > '%2' 2>/dev/null || echo running > '%2'\n")
                             .arg(folder.filePath(QStringLiteral("state")), folder.filePath(QStringLiteral("marker")))
                             .toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(Relaunch, StartsTheProgramOnlyAfterTheProcessEnded)
{
    TemporaryFolder folder;
    // A name with blanks and a semicolon: a shell would split it or run a second command.
    const QString program = writeProgram(folder, QStringLiteral("new version; touch injected"));

    // The child waits on its standard input and says it ended just before it does.
    QProcess child;
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("read line; echo ended > '%1'").arg(folder.filePath(QStringLiteral("state")))});
    ASSERT_TRUE(child.waitForStarted());

    QProcess relaunch;
    relaunch.setWorkingDirectory(folder.path());
    relaunch.start(Relaunch, {program, QString::number(child.processId())});
    ASSERT_TRUE(relaunch.waitForStarted());
    EXPECT_EQ(relaunch.state(), QProcess::Running) << "it waits while the child runs";

    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_TRUE(relaunch.waitForFinished());
    EXPECT_EQ(relaunch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(relaunch.exitCode(), 0) << relaunch.readAllStandardError().toStdString();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(folder.filePath(QStringLiteral("marker"))); }));
    EXPECT_EQ(folder.readFile(QStringLiteral("marker")), QByteArray("ended\n"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("injected"))));
}

TEST(Relaunch, RefusesAWrongCommandLine)
{
    TemporaryFolder folder;
    const QString program = writeProgram(folder, QStringLiteral("program"));
    const QStringList wrong[] = {{},
                                 {program},
                                 {program, QStringLiteral("12x")},
                                 {program, QStringLiteral("0")},
                                 {program, QStringLiteral("-1")},
                                 {program, QStringLiteral("99999999999")},
                                 {QString(), QStringLiteral("1")},
                                 {program, QStringLiteral("1"), QStringLiteral("more")}};
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(QLatin1Char('|')).toStdString());
        QProcess relaunch;
        relaunch.start(Relaunch, arguments);
        ASSERT_TRUE(relaunch.waitForFinished());
        EXPECT_EQ(relaunch.exitCode(), 2);
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("marker"))));
}

TEST(Relaunch, ProgramThatCannotStartIsReported)
{
    TemporaryFolder folder;
    QProcess relaunch;
    // A process that has ended long ago: no wait.
    relaunch.start(Relaunch, {folder.filePath(QStringLiteral("missing")), QStringLiteral("999999")});
    ASSERT_TRUE(relaunch.waitForFinished());
    EXPECT_EQ(relaunch.exitCode(), 1);
    EXPECT_TRUE(relaunch.readAllStandardError().contains("cannot be started"));
}

} // namespace
