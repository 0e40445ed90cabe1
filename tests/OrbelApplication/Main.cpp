// The framework's suite runs with a BaseApplication as the one application object, as the program does.
#include "Support/TestRun.h"
#include "TestBaseApplication.h"

#include "Imaging/InitializeSharedCore.h"

int main(int argc, char** argv)
{
    return Kinemora::Testing::runTests(
        argc, argv,
        [](int& count, char** arguments) {
            return std::unique_ptr<QApplication>(new ApplicationTest::TestBaseApplication(count, arguments));
        },
        [] { Orbel::Imaging::InitializeSharedCore(); });
}
