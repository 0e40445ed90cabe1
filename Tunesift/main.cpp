/*
 * Prepares the process, then runs the event loop until it exits.
 */
#include "Platform/CrashLog/CrashLogWriter.h"
#include "Platform/Display/HeadlessPlatform.h"
#include "Tunesift/TunesiftApplication.h"

int main(int argc, char** argv)
{
    Kinemora::Platform::installCrashLogWriter("Tunesift");
    // Qt chooses its platform while the application object is constructed, so this must come
    // first.
    Kinemora::Platform::chooseOffscreenPlatformWithoutDisplay();
    TunesiftApplication application(argc, argv, false);
    return application.exec();
}
