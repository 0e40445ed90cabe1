#pragma once
// Running the current test again in a child process with a changed environment, for what must be
// decided when a process starts (the start-up call, the system locale, the session bus).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Kinemora::Testing {

struct ChildRun {
    // Variables set in the child's environment.
    QMap<QString, QString> environment;
    // A program and its arguments that the test executable runs under ("dbus-run-session", "--").
    QStringList wrapper;
    // The screens of the child's own X server, as Xvfb arguments ("+xinerama", "-screen", "0", ...); empty
    // for one 1920 x 1200 screen.
    QStringList displayScreens{};
};

// Runs the current test in a child process; true when it passed there. The child's output goes to
// output when given.
bool passesInChildProcess(const ChildRun& run, QByteArray* output = nullptr);

} // namespace Kinemora::Testing
