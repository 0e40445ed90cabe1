// The recovery log seen from other processes: a program killed in the middle of editing, a second
// process that wants the log, a process under the C locale and one that may not write more.
// The children are this test program again, running one test in a role (RecoveryLogTestSupport.h).
#include "RecoveryLogTestSupport.h"
#include "TestDocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <csignal>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace ApplicationTest;

namespace {

const QString editLoopRole("edit-loop");
const QString cLocaleRole("c-locale");
const QString sizeLimitRole("size-limit");

// Edit number n of the killed child: one group, mostly a new title, every fourth an inserted part of
// twenty points (a record of some thirty lines).
void makeEdit(TestDocument& document, unsigned int n)
{
    document.beginUndoGroup();
    if (n % 4 == 0)
        document.insertPart(std::make_shared<TestPart>(QStringLiteral("part %1").arg(n), 20), 0);
    else
        document.setTitle(QStringLiteral("edit %1").arg(n));
    document.endUndoGroup();
}

// The exit code of "flock --nonblock <path> true": 0 when that process got the lock, 1 when it is held.
int lockFromAnotherProcess(const QString& path)
{
    return QProcess::execute(QStandardPaths::findExecutable("flock"), {"--nonblock", path, "true"});
}

TEST(RecoveryLogProcesses, EditsUntilKilled)
{
    if (childRole() != editLoopRole)
        GTEST_SKIP() << "the edits of the child that KilledEditorKeepsEveryReportedEdit kills";
    KinemoraApplicationName name;
    TestDocumentOwner document;
    printLine("log " + QFile::encodeName(document->recoveryLogPath()));
    for (unsigned int n = 1;; ++n) {
        makeEdit(*document, n);
        printLine("edit " + QByteArray::number(n));
    }
}

TEST(RecoveryLogProcesses, KilledEditorKeepsEveryReportedEdit)
{
    const bool haveFlock = !QStandardPaths::findExecutable("flock").isEmpty();
    const unsigned int seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const ChildRun run = childRun("RecoveryLogProcesses.EditsUntilKilled", editLoopRole);
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Killed once it has reported this many edits: wherever it then is in the next one.
        const unsigned int target = std::uniform_int_distribution<unsigned int>(1, 150)(random);
        SCOPED_TRACE("killed after edit " + std::to_string(target));
        QString logPath;
        unsigned int previous = 0;
        KilledEditor child(run, [&](const QByteArray& line) {
            if (line.startsWith("log ")) {
                logPath = QFile::decodeName(line.mid(4));
            } else if (line.startsWith("edit ")) {
                EXPECT_EQ(line.mid(5).toUInt(), previous + 1);
                previous = line.mid(5).toUInt();
            }
        });
        child.readUntil(target);
        ASSERT_GE(child.reported(), target) << child.standardError().toStdString();
        ASSERT_TRUE(child.kill());
        const unsigned int reported = child.reported();
        ASSERT_FALSE(logPath.isEmpty());
        const QByteArray log = readLog(logPath);

        // The same edits in this process give the bytes the log must start with, edit by edit.
        QByteArray reference;
        std::vector<int> sizeAfter;
        {
            KinemoraApplicationName name;
            TestDocumentOwner document;
            sizeAfter.push_back(markedLogHeader.size());
            for (unsigned int n = 1; n <= reported + 1; ++n) {
                makeEdit(*document, n);
                sizeAfter.push_back(readLog(document->recoveryLogPath()).size());
            }
            reference = readLog(document->recoveryLogPath());
        }
        // Every reported edit is there whole; at most the edit in progress follows, whole or cut off.
        EXPECT_GE(log.size(), sizeAfter[reported]);
        EXPECT_LE(log.size(), sizeAfter[reported + 1]);
        EXPECT_TRUE(reference.startsWith(log)) << log.right(400).toStdString();
        // The kernel let go of the dead process's lock, so the log can be taken as an orphan.
        if (haveFlock) {
            EXPECT_EQ(lockFromAnotherProcess(logPath), 0);
        }
        QFile::remove(logPath);
    }
}

TEST(RecoveryLogProcesses, AnotherProcessCannotLockALiveLog)
{
    if (QStandardPaths::findExecutable("flock").isEmpty())
        GTEST_SKIP() << "the flock program is not installed (Debian package util-linux)";
    KinemoraApplicationName name;
    TestDocumentOwner document;
    const QString path = document->recoveryLogPath();
    EXPECT_EQ(lockFromAnotherProcess(path), 1);
    document->setTitle("edited");
    document->resetHasDocumentChanged("/home/ann/Urlaub.knm53");
    // The replacement is held as well.
    EXPECT_EQ(lockFromAnotherProcess(path), 1);
    document.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(RecoveryLogProcesses, WritesUtf8UnderTheCLocale)
{
    if (childRole() == cLocaleRole) {
        ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
        KinemoraApplicationName name;
        TestDocumentOwner document;
        document->resetHasDocumentChanged(QString::fromUtf8(u8"/home/ann/Ärger & Ölpreis.knm53"));
        document->setTitle(QString::fromUtf8(u8"Grüße – ☃ 東京"));
        EXPECT_EQ(readLog(document->recoveryLogPath()),
                  markedLogHeader
                      + QByteArray(u8"<file>/home/ann/Ärger &amp; Ölpreis.knm53</file>\n"
                                   u8"<set>\n"
                                   u8"  <key>title</key>\n"
                                   u8"  <object>document</object>\n"
                                   u8"  <value type=\"string\">Grüße – ☃ 東京</value>\n"
                                   u8"</set>\n"
                                   u8"<edit/>\n"));
        return;
    }
    ChildRun run = childRun("RecoveryLogProcesses.WritesUtf8UnderTheCLocale", cLocaleRole);
    run.environment.insert("LC_ALL", "C");
    run.environment.insert("LANG", "C");
    QByteArray output;
    EXPECT_TRUE(childPasses(run, &output)) << output.toStdString();
}

TEST(RecoveryLogProcesses, AFailedWriteLeavesWholeRecordsAndIsReportedOnce)
{
    if (childRole() == sizeLimitRole) {
        KinemoraApplicationName name;
        TestDocumentOwner document;
        const QString path = document->recoveryLogPath();
        // Room for the header and two and a half edits of a title; a larger file fails to be written.
        document->setTitle("title 1");
        const int recordSize = readLog(path).size() - markedLogHeader.size();
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(markedLogHeader.size() + recordSize * 5 / 2),
                           static_cast<rlim_t>(markedLogHeader.size() + recordSize * 5 / 2)};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        ::testing::internal::CaptureStderr();
        for (int n = 2; n <= 5; ++n)
            document->setTitle(QStringLiteral("title %1").arg(n));
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(document->title(), "title 5");
        const QByteArray log = readLog(path);
        EXPECT_EQ(log.size(), markedLogHeader.size() + 2 * recordSize);
        EXPECT_TRUE(log.endsWith("  <value type=\"string\">title 2</value>\n</set>\n<edit/>\n")) << log.toStdString();
        EXPECT_EQ(errors.find("Recovery log "), 0u) << errors;
        EXPECT_NE(errors.find("cannot write a record: File too large"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Recovery log ", 1), std::string::npos) << errors;
        return;
    }
    QByteArray output;
    EXPECT_TRUE(childPasses(
        childRun("RecoveryLogProcesses.AFailedWriteLeavesWholeRecordsAndIsReportedOnce", sizeLimitRole), &output))
        << output.toStdString();
}

} // namespace
