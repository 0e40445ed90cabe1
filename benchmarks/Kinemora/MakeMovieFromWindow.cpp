// Makes a movie from the desktop program's window as a user does: brings the program up as its main does,
// puts the photos of a folder (*.jpg, in name order) into the first document at 16:9, opens Make Movie,
// keeps the QuickTime tab's preset (720p for a wide movie) or types a width, presses Make Movie and names
// the file. Prints the seconds from the press to the progress bar's first move, the program's own CPU
// time while the dialog showed progress, the render tool's CPU time
// (the program's waited-for children), the wall time from the press to the end, and the program's CPU
// time per second in a quiet moment before the press, and the peak resident memory of the program and of
// the tool, one "key value" a line.
//   MakeMovieFromWindow <photo folder> <movie path> [--width N] [--view-tab N] [--motion-blur on|off]
//   (the preview is tab 2; motion blur is off unless asked for)
// It writes preferences: run it with a HOME of its own (scripts/bench-window-render.sh does).
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/Application.h"
#include "Kinemora/Shell/ApplicationIdentity.h"
#include "Kinemora/Shell/DisplayCheck.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MovieHandOff.h"
#include "OrbelApplication/Actions/BaseActionManager.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/MovieSaveDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Orbel::Rendering::RenderDialog;

double cpuSecondsOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Waits in the event loop as the program's own loop does (a poll that never blocks would cost CPU time
// of its own), looking every 50 ms.
bool pollUntil(const std::function<bool()>& done, int milliseconds)
{
    QTimer tick;
    tick.start(50);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void pauseFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    pollUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
}

bool runsInAccountHome()
{
    const QByteArray home = qgetenv("HOME");
    const passwd* account = getpwuid(getuid());
    return home.isEmpty()
        || (account && account->pw_dir
            && QDir(QFile::decodeName(home)).canonicalPath()
                == QDir(QFile::decodeName(account->pw_dir)).canonicalPath());
}

int fail(const char* what)
{
    std::fprintf(stderr, "MakeMovieFromWindow: %s\n", what);
    return 1;
}

RenderDialog* shownRenderDialog(DocumentWindow& window)
{
    for (RenderDialog* dialog : window.findChildren<RenderDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

struct MakeMovieChoices {
    // Typed into the width field when not empty.
    QString width;
    // The window's view tab while the movie is made (the preview is 2); -1 keeps the window's own.
    int viewTab = -1;
    // The panel's "Motion Blur Enabled" box.
    bool motionBlur = false;
};

int makeMovie(Application& application, const QStringList& photos, const QString& movie,
              const MakeMovieChoices& choices)
{
    const QList<BaseDocumentWindow*> windows = application.baseDocumentWindows();
    auto* window = windows.isEmpty() ? nullptr : qobject_cast<DocumentWindow*>(windows.first());
    if (!window)
        return fail("no document window");
    window->show();
    window->activateWindow();
    window->movieHandOff().revealFile = [](const QString&) {};
    window->movieHandOff().openUrl = [](const QUrl&) {};

    window->processFiles(photos, nullptr, 0);
    const auto clips = [window] {
        const auto track = window->documentModel()->firstPhotoTrack();
        return track ? int(track->sequenceClipCount()) : 0;
    };
    if (!pollUntil([&] { return clips() >= photos.size(); }, 600000))
        return fail("the photos were not imported");
    if (choices.viewTab >= 0) {
        window->setViewTab(choices.viewTab);
        window->setPlayTime(1.0f);
    }
    // What the window does on its own once the photos are in.
    pauseFor(1000);
    const double quietStart = cpuSecondsOf(RUSAGE_SELF);
    pauseFor(3000);
    const double quietPerSecond = (cpuSecondsOf(RUSAGE_SELF) - quietStart) / 3.0;

    QAction* action = application.actionManager() ? application.actionManager()->action("makeMovie") : nullptr;
    if (!action || !action->isEnabled())
        return fail("Make Movie is not available");
    action->trigger();
    RenderDialog* dialog = nullptr;
    if (!pollUntil([&] { return (dialog = shownRenderDialog(*window)) != nullptr; }, 60000))
        return fail("the render dialog did not show");
    Orbel::Rendering::AVRenderPanel* panel = nullptr;
    for (int index = 0; index < dialog->renderPanels().size(); ++index) {
        if (auto* candidate = dynamic_cast<Orbel::Rendering::AVRenderPanel*>(dialog->renderPanels()[index])) {
            dialog->tabWidget()->setCurrentIndex(index);
            panel = candidate;
        }
    }
    if (!panel)
        return fail("no QuickTime panel");
    if (!choices.width.isEmpty()) {
        panel->widthField()->setText(choices.width);
        emit panel->widthField()->editingFinished();
    }
    panel->motionBlurBox()->setChecked(choices.motionBlur);
    bool ended = false, succeeded = false;
    QString error;
    QObject::connect(dialog, &RenderDialog::renderDialogDidFinish, dialog,
                     [&](bool success, QString errorText, QString, Orbel::Rendering::RenderPostAction) {
                         ended = true;
                         succeeded = success;
                         error = errorText;
                     });

    dialog->makeMovieButton()->click();
    Orbel::Rendering::MovieSaveDialog* save = nullptr;
    if (!pollUntil([&] { return (save = panel->findChild<Orbel::Rendering::MovieSaveDialog*>()) && save->isVisible(); },
                   60000))
        return fail("the save dialog did not show");
    for (QLineEdit* field : save->findChildren<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->clearFocus();
    save->selectFile(movie);
    QElapsedTimer wall;
    const double ownStart = cpuSecondsOf(RUSAGE_SELF);
    const double toolStart = cpuSecondsOf(RUSAGE_CHILDREN);
    wall.start();
    save->accept();
    QProgressBar* progress = panel->progressBar();
    double firstProgress = -1;
    if (!pollUntil(
            [&] {
                if (firstProgress < 0 && progress->value() > 0)
                    firstProgress = double(wall.elapsed()) / 1000.0;
                return ended;
            },
            24 * 3600 * 1000))
        return fail("the render did not end");
    const double seconds = double(wall.elapsed()) / 1000.0;
    const double own = cpuSecondsOf(RUSAGE_SELF) - ownStart;
    const double tool = cpuSecondsOf(RUSAGE_CHILDREN) - toolStart;
    if (!succeeded)
        return fail(qPrintable(QStringLiteral("the render failed: ") + error));
    std::printf("first_progress_seconds %.2f\n", firstProgress);
    std::printf("wall_seconds %.2f\nwindow_cpu_seconds %.2f\ntool_cpu_seconds %.2f\nquiet_window_cpu_per_second %.3f\n",
                seconds, own, tool, quietPerSecond);
    rusage window_usage{}, tool_usage{};
    getrusage(RUSAGE_SELF, &window_usage);
    getrusage(RUSAGE_CHILDREN, &tool_usage);
    std::printf("window_peak_mb %ld\ntool_peak_mb %ld\n", window_usage.ru_maxrss / 1024, tool_usage.ru_maxrss / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return fail(
            "usage: MakeMovieFromWindow <photo folder> <movie path> [--width N] [--view-tab N] [--motion-blur on|off]");
    if (runsInAccountHome())
        return fail("it writes preferences: run it with a HOME of its own");
    if (!hasDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString movie = QDir(QDir::currentPath()).absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    MakeMovieChoices choices;
    for (int index = 3; index + 1 < argc; index += 2) {
        const QByteArray option(argv[index]);
        if (option == "--width")
            choices.width = QString::fromLocal8Bit(argv[index + 1]);
        else if (option == "--motion-blur")
            choices.motionBlur = QByteArray(argv[index + 1]) == "on";
        else if (option == "--view-tab")
            choices.viewTab = QByteArray(argv[index + 1]).toInt();
        else
            return fail("unknown option");
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationDomain(QLatin1String(ApplicationIdentity::OrganizationDomain));
    QCoreApplication::setApplicationName(QLatin1String(ApplicationIdentity::ApplicationName));

    int exitCode = 0;
    {
        Orbel::Foundation::AutoMemoryPool pool;
        Application application(1, argv);
        std::setlocale(LC_NUMERIC, "C");
        QSettings().setValue(QStringLiteral("AutoUpdater/Enabled"), false);
        Preferences::instance()->setAspectRatio(16.0f / 9.0f);
        Preferences::instance()->setMovieSize(Orbel::geometry::Size(1280, 720));
        Preferences::instance()->setFrameRate(30);
        application.initialize();

        QStringList photos;
        const QDir photoFolder(folder);
        for (const QString& name : photoFolder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            photos << photoFolder.absoluteFilePath(name);
        if (photos.isEmpty())
            return fail("no photos in the folder");
        QTimer::singleShot(0, &application,
                           [&] { QCoreApplication::exit(makeMovie(application, photos, movie, choices)); });
        exitCode = application.exec();
    }
    return exitCode;
}
