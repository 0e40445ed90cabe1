/*
 * The environment variable carries the choice between the two processes: the parent sets it for
 * the child run, and the child reads it back.
 */
#include "Support/WithoutStartUp.h"

#include "Support/ChildRun.h"

namespace Kinemora::Testing {

namespace {
constexpr char leaveOutStartUp[] = "KINEMORA_TEST_SKIP_START_UP";
}

bool startUpLeftOut()
{
    return !qEnvironmentVariableIsEmpty(leaveOutStartUp);
}

bool passesWithoutStartUp(QByteArray* output)
{
    ChildRun run;
    run.environment.insert(leaveOutStartUp, "1");
    return passesInChildProcess(run, output);
}

} // namespace Kinemora::Testing
