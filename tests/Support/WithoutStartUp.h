#pragma once
// Tests of what a process does before the programs' start-up call. The test main of suites above the
// foundation makes that call, so such a test runs itself again in a child process that leaves it out.
#include <QByteArray>

namespace Kinemora::Testing {

// True in the child process, which runs without the start-up call.
bool startUpLeftOut();

// Runs the current test again in a child process without the start-up call; true when it passed there.
// The child's output goes to output when given.
bool passesWithoutStartUp(QByteArray* output = nullptr);

} // namespace Kinemora::Testing
