// The suite runs with the program's own application object, brought up as main does.
#include "Kinemora/Shell/Application.h"

#include "ProgramStartUp.h"
#include "Support/TestRun.h"

#include "OrbelApplication/Windows/BaseDocumentWindow.h"

int main(int argc, char** argv)
{
    return Kinemora::Testing::runTests(
        argc, argv,
        [](int& count, char** arguments) { return std::unique_ptr<QApplication>(new Application(count, arguments)); },
        [] {
            auto* application = static_cast<Application*>(QCoreApplication::instance());
            application->initialize();
            for (BaseDocumentWindow* window : application->baseDocumentWindows())
                ProgramTest::windowsAfterStartUp() << window->windowTitle();
        });
}
