// The desktop program: the application object, its translations and the event loop, taken down in the
// reverse order.
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Shell/ApplicationIdentity.h"
#include "Kinemora/Shell/DisplayCheck.h"
#include "Kinemora/Shell/Translations.h"

#include "OrbelFoundation/AutoMemoryPool.h"
#include "Platform/CrashLog/CrashLogWriter.h"

#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    Kinemora::Platform::installCrashLogWriter("Kinemora");
    // Qt aborts when it cannot reach a display; say what is missing instead.
    if (!hasDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    QCoreApplication::setOrganizationDomain(QLatin1String(ApplicationIdentity::OrganizationDomain));
    QCoreApplication::setApplicationName(QLatin1String(ApplicationIdentity::ApplicationName));

    int exitCode = 0;
    {
        Orbel::Foundation::AutoMemoryPool pool;
        Application application(argc, argv);
        // Qt set the user's locale for the C library; numbers in files are always read and written with a point.
        std::setlocale(LC_NUMERIC, "C");
        {
            auto translators = installTranslations(translationFolder(), QLocale::system().name());
            application.initialize();
            exitCode = application.exec();
            while (!translators.empty())
                translators.pop_back();
        }
    }
    return exitCode;
}
