#pragma once
// What the recovery-log tests share: the application name the expected logs are written with, reading a
// log, and running a test of this program again in a child process.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace ApplicationTest {

// The header of every log written now, while the application is named "Kinemora": its records come in
// whole edits, each closed by editMark.
extern const QByteArray markedLogHeader;
extern const QByteArray editMark;
// The header of logs written before edits were marked: each record stands alone.
extern const QByteArray logHeader;
// The file element a log written now starts from: the path, the identity of the file there and the hash
// of its content.
QByteArray writtenFileElement(const QString& path);

// Names the application "Kinemora" (where the logs live and what their header says) for its lifetime.
class KinemoraApplicationName {
public:
    KinemoraApplicationName();
    ~KinemoraApplicationName();
    KinemoraApplicationName(const KinemoraApplicationName&) = delete;
    KinemoraApplicationName& operator=(const KinemoraApplicationName&) = delete;

private:
    QString m_previous;
};

QByteArray readLog(const QString& path);

// The environment variable that tells a child process which part it plays; empty in the test itself.
extern const char childRoleVariable[];
QString childRole();

// A child process of this test program that runs only the named test with the role set, in the
// environment given (the test's own with additions). The caller starts, reads and waits for it.
struct ChildRun {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};
ChildRun childRun(const QString& test, const QString& role);

// Runs the child to its end; true when its one test passed. Its merged output goes to output.
bool childPasses(const ChildRun& run, QByteArray* output);

// Writes the line straight to the pipe of standard output, unbuffered: what was printed is out of the
// process when it dies.
void printLine(const QByteArray& line);

// A child that prints "edit N" after its edit N (and lines of its own), to be killed once it has reported
// enough edits. Every line it prints goes to onLine, trimmed, before an edit line counts.
class KilledEditor {
public:
    explicit KilledEditor(const ChildRun& run, std::function<void(const QByteArray& line)> onLine = {});

    // Reads its lines until it has reported `target` edits or has ended.
    void readUntil(unsigned int target);
    // Kills it and reads what it printed before it died; false when it did not end.
    bool kill();
    // The last edit it reported.
    unsigned int reported() const { return m_reported; }
    QByteArray standardError() { return m_child.readAllStandardError(); }

private:
    void readLines();

    QProcess m_child;
    std::function<void(const QByteArray&)> m_on_line;
    unsigned int m_reported = 0;
};

} // namespace ApplicationTest
