// The main of every test executable whose suite has no main of its own: a plain application object.
// Suites above the foundation also make the programs' start-up call; KINEMORA_TEST_SKIP_START_UP=1
// leaves it out, for the tests of what happens before it. See TestRun.h.
#include "Support/TestRun.h"

#ifdef KINEMORA_TEST_MAIN_STARTS_SHARED_CORE
#include "Imaging/InitializeSharedCore.h"
#endif

int main(int argc, char** argv)
{
    std::function<void()> startUp;
#ifdef KINEMORA_TEST_MAIN_STARTS_SHARED_CORE
    startUp = [] { Orbel::Imaging::InitializeSharedCore(); };
#endif
    return Kinemora::Testing::runTests(
        argc, argv, [](int& count, char** arguments) { return std::make_unique<QApplication>(count, arguments); },
        startUp);
}
