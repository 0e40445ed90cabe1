// Programs that crash leave one log each in the shared crash-log folder and still die by the signal that
// killed them. Each case runs this test program again as a child that installs the writer under its own
// name and then crashes the way the case says.
#include "Platform/CrashLog/CrashLogWriter.h"

#include "Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

using Kinemora::Platform::installCrashLogWriter;

namespace {

constexpr char CrashVariable[] = "KINEMORA_CRASH_AS";

[[noreturn]] void crashBy(const std::string& how)
{
    if (how == "segv") {
        // A real fault, not a raised signal: a write to a page that allows nothing.
        void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
    } else if (how == "abort") {
        abort();
    }
    throw std::runtime_error("the archive's clip count went negative");
}

// Runs the named case of this suite as a child with the crash and a data folder of its own; the child's
// wait status.
int statusOfCrashingChild(const std::string& test_name, const std::string& how, const QString& data_folder)
{
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    const std::string filter = "--gtest_filter=CrashLogWriter." + test_name;
    std::vector<std::string> variables = {std::string(CrashVariable) + "=" + how,
                                          "XDG_DATA_HOME=" + data_folder.toStdString()};
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("XDG_DATA_HOME=", 0) != 0 && text.rfind(CrashVariable, 0) != 0)
            variables.push_back(text);
    }
    std::vector<char*> environment;
    for (std::string& text : variables)
        environment.push_back(text.data());
    environment.push_back(nullptr);
    // GoogleTest must let the exception escape the test as any program would.
    std::string uncaught = "--gtest_catch_exceptions=0";
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                                    uncaught.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct CrashCase {
    const char* test_name;
    const char* how;
    const char* program;
    int signal_number;
    const char* signal_line;
    const char* exception_line;
};

void checkCrash(const CrashCase& crash)
{
    const QByteArray how = qgetenv(CrashVariable);
    if (!how.isEmpty()) {
        installCrashLogWriter(crash.program);
        crashBy(how.toStdString());
    }
    const Kinemora::Testing::TemporaryFolder data;
    const int status = statusOfCrashingChild(crash.test_name, crash.how, data.path());
    ASSERT_TRUE(WIFSIGNALED(status)) << "wait status " << status;
    EXPECT_EQ(WTERMSIG(status), crash.signal_number);

    const QDir folder(data.path() + "/Kinemora/CrashReporter");
    const QFileInfoList logs = folder.entryInfoList({"*.crash"}, QDir::Files);
    ASSERT_EQ(logs.size(), 1) << folder.path().toStdString();
    const QRegularExpression name(QStringLiteral("^%1_\\d{4}-\\d\\d-\\d\\d-\\d{6}_\\d+\\.crash$").arg(crash.program));
    EXPECT_TRUE(name.match(logs[0].fileName()).hasMatch()) << logs[0].fileName().toStdString();
    EXPECT_EQ(logs[0].permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    QFile file(logs[0].filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Program: %1\nVersion: ").arg(crash.program))) << text.toStdString();
    EXPECT_TRUE(text.contains(crash.signal_line)) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\nProcess: \\d+\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\nTime: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\n")));
    EXPECT_EQ(text.contains("Exception: "), crash.exception_line != nullptr);
    if (crash.exception_line) {
        EXPECT_TRUE(text.contains(crash.exception_line)) << text.toStdString();
    }
    // At least a few frames of the backtrace.
    const QString backtrace = text.section(QStringLiteral("Backtrace:\n"), 1);
    EXPECT_GE(backtrace.count('\n'), 3) << text.toStdString();
}

TEST(CrashLogWriter, SegmentationFaultLeavesOneLogAndStillKills)
{
    checkCrash({"SegmentationFaultLeavesOneLogAndStillKills", "segv", "Faulting", SIGSEGV, "\nSignal: 11 (SIGSEGV)\n",
                nullptr});
}

TEST(CrashLogWriter, AbortLeavesOneLogAndStillKills)
{
    checkCrash({"AbortLeavesOneLogAndStillKills", "abort", "Aborting", SIGABRT, "\nSignal: 6 (SIGABRT)\n", nullptr});
}

TEST(CrashLogWriter, UnhandledExceptionIsNamedInTheLog)
{
    checkCrash({"UnhandledExceptionIsNamedInTheLog", "throw", "Throwing", SIGABRT, "\nSignal: 6 (SIGABRT)\n",
                "\nException: std::runtime_error: the archive's clip count went negative\n"});
}

} // namespace
