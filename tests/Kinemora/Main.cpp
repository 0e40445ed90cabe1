// The program's suite runs with a BaseApplication whose action manager is the program's, as the program
// attaches it at start-up.
#include "Kinemora/Shell/ActionManager.h"

#include "Support/TestRun.h"
#include "TestBaseApplication.h"

#include "Imaging/InitializeSharedCore.h"

int main(int argc, char** argv)
{
    return Kinemora::Testing::runTests(
        argc, argv,
        [](int& count, char** arguments) {
            auto* application = new ApplicationTest::TestBaseApplication(count, arguments);
            // Replaces the framework's plain manager, whose menus no window shows from here on.
            application->attachActionManager(new ActionManager(application));
            return std::unique_ptr<QApplication>(application);
        },
        [] { Orbel::Imaging::InitializeSharedCore(); });
}
