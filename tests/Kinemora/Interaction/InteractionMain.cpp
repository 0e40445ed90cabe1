// The runner of the interaction checks: brings the program up as its main does, with the movie preferences
// a run of the checks leaves, so that the first document window opens on the 640 x 480 movie and at the size
// the checks assume (the program's own: the photo editor at its smallest, 640 x 480); runs the chosen checks
// inside the event loop and exits with their result. It runs only with a home folder of its own (run-group.sh makes one), so the checks, which
// write preferences, never touch the account's settings.
#include "FixtureCheck.h"
#include "HelperCheck.h"
#include "KinemoraTest.h"
#include "RenderingMaterial.h"
#include "RenderingTest.h"
#include "RenderingTestCheck.h"
#include "RunnerSelfCheck.h"

#include "Kinemora/Shell/Application.h"
#include "Kinemora/Shell/ApplicationIdentity.h"
#include "Kinemora/Shell/DisplayCheck.h"

#include "OrbelApplication/Windows/BaseDocumentWindow.h"
#include "OrbelFoundation/AutoMemoryPool.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// Whether HOME is the account's own home folder (or unset), where the checks must never write.
bool runsInAccountHome()
{
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        return true;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir
        && QDir(QFile::decodeName(home)).canonicalPath() == QDir(QFile::decodeName(account->pw_dir)).canonicalPath();
}

// A first argument "--self-check", "--helper-check" or "--fixture-check" picks the runner's own checks or
// those of the helpers or the fixture instead of the program's; "--rendering-check" the rendering
// comparison, "--rendering-helper-check" its helpers' checks and "--rendering-material" the making of its
// test photos and reference document.
std::unique_ptr<QObject> makeChecks(QStringList& arguments)
{
    const QString choice = arguments.value(1);
    std::unique_ptr<QObject> checks;
    if (choice == QLatin1String("--self-check"))
        checks = std::make_unique<RunnerSelfCheck>();
    else if (choice == QLatin1String("--helper-check"))
        checks = std::make_unique<HelperCheck>();
    else if (choice == QLatin1String("--fixture-check"))
        checks = std::make_unique<FixtureCheck>();
    else if (choice == QLatin1String("--rendering-check"))
        checks = std::make_unique<RenderingTest>();
    else if (choice == QLatin1String("--rendering-helper-check"))
        checks = std::make_unique<RenderingTestCheck>();
    else if (choice == QLatin1String("--rendering-material"))
        checks = std::make_unique<RenderingMaterial>();
    else
        return std::make_unique<KinemoraTest>();
    arguments.removeAt(1);
    return checks;
}

void keepScreenGrab(QWidget* window)
{
    const QString folder = qEnvironmentVariable("KINEMORA_INTERACTION_ARTIFACTS");
    const QString name = qEnvironmentVariable("KINEMORA_INTERACTION_GROUP");
    if (!window || folder.isEmpty() || name.isEmpty())
        return;
    QCoreApplication::processEvents();
    QScreen* screen = window->screen();
    if (!screen)
        return;
    QDir().mkpath(folder);
    screen->grabWindow(window->winId()).save(QDir(folder).filePath(name + ".png"), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (runsInAccountHome()) {
        std::fputs("The interaction checks write preferences: run them with a HOME of their own "
                   "(tests/Kinemora/Interaction/run-group.sh).\n",
                   stderr);
        return 2;
    }
    if (!hasDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 2;
    }
    // Settings and data go below the private HOME's test folders, whatever XDG variables say.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationDomain(QLatin1String(ApplicationIdentity::OrganizationDomain));
    QCoreApplication::setApplicationName(QLatin1String(ApplicationIdentity::ApplicationName));

    int exitCode = 0;
    {
        Orbel::Foundation::AutoMemoryPool pool;
        Application application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        // The application object shows Qt only the program's name; the checks get every argument.
        QStringList arguments;
        for (int index = 0; index < argc; ++index)
            arguments << QString::fromLocal8Bit(argv[index]);
        const std::unique_ptr<QObject> checks = makeChecks(arguments);
        // The update check never runs.
        QSettings().setValue(QStringLiteral("AutoUpdater/Enabled"), false);
        // The first document takes its movie size from these; the checks' frame sizes assume 640 x 480.
        KinemoraTest::writeMoviePreferences();
        application.initialize();

        const QList<BaseDocumentWindow*> windows = application.baseDocumentWindows();
        QWidget* first = windows.isEmpty() ? nullptr : windows.first();
        if (first) {
            // The program's own window size: the checks' positions in the photo editor assume it.
            first->move(0, 0);
            first->show();
            if (!QTest::qWaitForWindowExposed(first))
                std::fputs("The first document window was not shown.\n", stderr);
            first->activateWindow();
        }
        QTimer::singleShot(0, &application, [&] {
            int result = QTest::qExec(checks.get(), arguments);
            // A check must close what it opened: a window left waiting for an answer is a check's fault.
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->windowModality() != Qt::NonModal) {
                    std::fprintf(stderr, "A modal window was left open after the checks: %s \"%s\".\n",
                                 widget->metaObject()->className(), qPrintable(widget->objectName()));
                    result = 1;
                }
            const QList<BaseDocumentWindow*> open = application.baseDocumentWindows();
            keepScreenGrab(open.isEmpty() ? nullptr : open.first());
            QCoreApplication::exit(result);
        });
        exitCode = application.exec();
    }
    return exitCode;
}
