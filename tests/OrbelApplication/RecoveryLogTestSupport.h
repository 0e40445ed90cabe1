#pragma once
// What the recovery-log tests share: the application name the expected logs are written with, reading a
// log, and running a test of this program again in a child process.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ApplicationTest {

// The header of every expected log: the logs are written while the application is named "Kinemora".
extern const QByteArray logHeader;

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

} // namespace ApplicationTest
