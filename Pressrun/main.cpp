// The render tool: renders one archived movie into a movie file without any window, reporting on its
// standard streams to the program that started it.
#include <boost/make_shared.hpp>

#include <QDebug>
#include <QDir>

#include "Imaging/Images/ImageMemory.h"
#include "Imaging/InitializeSharedCore.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "Platform/CrashLog/CrashLogWriter.h"
#include "Platform/Display/HeadlessPlatform.h"
#include "Platform/GL/SoftwareRasterizerThreads.h"
#include "Pressrun/Job/RenderApplication.h"
#include "Pressrun/Protocol/DiagnosticLog.h"
#include "Pressrun/Protocol/PressrunExceptionHandler.h"
#include "Transitions/Registration/RegisterTransitions.h"
#include "Transitions/Resources/TransitionResources.h"

int main(int argc, char** argv)
{
    Kinemora::Platform::installCrashLogWriter("Pressrun");
    // Before any thread or large block: the encoder's huge pages would hold more than they serve.
    Orbel::Imaging::keepMemoryInSmallPages();
    int exitCode = 1;
    {
        Orbel::Foundation::AutoMemoryPool pool;
        Pressrun::installDiagnosticLog();
        Kinemora::Platform::chooseOffscreenPlatformWithoutDisplay();
        // Frames are drawn on render threads of their own beside the encoder's.
        Kinemora::Platform::useRenderToolRasterizerThreads();
        Pressrun::RenderApplication application(argc, argv, true);

        // The programs' shared plug-in folder, beside the folder of the executables.
        qDebug() << QCoreApplication::applicationFilePath();
        const QString plugIns = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../PlugIns");
        qDebug() << QDir::cleanPath(plugIns);
        Pressrun::addPlugInFolder(plugIns);

        Orbel::Transitions::initializeTransitionsResources();
        Orbel::Imaging::InitializeSharedCore();
        // The 3-D transitions wait for the job: only a movie that has them needs the OpenGL driver.
        Orbel::Transitions::registerTransitionsWithoutScenes();
        Orbel::Foundation::ExceptionManager::instance().handlers.push_back(
            boost::make_shared<Pressrun::PressrunExceptionHandler>());

        exitCode = application.exec();
    }
    return exitCode;
}
