/*
 * Supplies the fixed log texts that tests compare against and the means to run the test program
 * again as a child process. A child is told its part through an environment variable: childRun
 * sets it, and childRole reads it on the other side. A child can then be run to its end with
 * childPasses, or followed line by line and killed through KilledEditor. The latter depends on
 * printLine in the child, whose "edit n" lines become the count of reported edits.
 */
#include "RecoveryLogTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace ApplicationTest {

// Built during static initialisation, whose order between source files is not fixed, so other
// files should read these texts inside functions and not in their own global constants.
const QByteArray markedLogHeader("<log version=\"1\" app=\"Kinemora\" edits=\"whole\"/>");
const QByteArray editMark("<edit/>\n");
const QByteArray logHeader("<log version=\"1\" app=\"Kinemora\"/>");

QByteArray writtenFileElement(const QString& path)
{
    struct stat status;
    // A path that cannot be examined gets the plain element, without attributes.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "<file>" + path.toHtmlEscaped().toUtf8() + "</file>\n";
    // Nanoseconds since the epoch: 2 seconds and 5 nanoseconds give 2000000005. The seconds are
    // widened first so that the product is computed in 64 bits.
    const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    QFile file(path);
    const QByteArray hash = file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
        : QByteArray();
    // Hash and path are filled in by one call, so a path that contains "%1" is not taken for a
    // placeholder. A file that cannot be opened leaves the hash empty.
    return QStringLiteral("<file device=\"%1\" inode=\"%2\" size=\"%3\" modified=\"%4\" sha256=\"%5\">%6</file>\n")
        .arg(quint64(status.st_dev))
        .arg(quint64(status.st_ino))
        .arg(qint64(status.st_size))
        .arg(modified)
        .arg(QString::fromLatin1(hash), path.toHtmlEscaped())
        .toUtf8();
}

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
    // Returns a readable text instead of nothing, so a failed comparison shows which log was
    // absent.
    if (!file.open(QIODevice::ReadOnly))
        return "(no log at " + path.toUtf8() + ")";
    return file.readAll();
}

QString childRole()
{
    // Empty when the variable is not set, which is how a test knows that it is the parent.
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
    // The exit code alone is not enough, as a filter that matches no test, or a test that was
    // skipped, also ends with 0. The summary must count one passed test.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output->contains("[  PASSED  ] 1 test");
}

void printLine(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    // Written straight to the descriptor: a line held in a stream buffer would be lost when the
    // process is killed.
    ASSERT_EQ(::write(STDOUT_FILENO, text.constData(), static_cast<size_t>(text.size())), text.size());
}

KilledEditor::KilledEditor(const ChildRun& run, std::function<void(const QByteArray& line)> onLine)
    : m_on_line(std::move(onLine))
{
    m_child.setProcessEnvironment(run.environment);
    m_child.start(run.program, run.arguments);
}

void KilledEditor::readUntil(unsigned int target)
{
    // Ends at the target, when the child stops, or after 60 seconds without output. The count may
    // pass the target, since all waiting lines are taken at once.
    while (m_reported < target && m_child.state() != QProcess::NotRunning) {
        if (!m_child.waitForReadyRead(60000))
            break;
        readLines();
    }
}

bool KilledEditor::kill()
{
    m_child.kill();
    const bool ended = m_child.waitForFinished(60000);
    // Lines the child wrote before it died may still wait in the pipe, and they belong to the
    // reported edits.
    if (ended)
        readLines();
    return ended;
}

void KilledEditor::readLines()
{
    // Takes whole lines only, so a number cut off by the kill, such as 1 from 12, is never
    // counted.
    while (m_child.canReadLine()) {
        const QByteArray line = m_child.readLine().trimmed();
        if (m_on_line)
            m_on_line(line);
        if (line.startsWith("edit "))
            m_reported = line.mid(5).toUInt();
    }
}

} // namespace ApplicationTest
