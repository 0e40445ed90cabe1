// The document window's Make Movie: the render dialog for a copy of the movie, the settings it reports
// and what follows its end.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Shell/DesktopHandOffMessage.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelFoundation/AspectRatio.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderFormatEnum.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderPostAction.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using Orbel::Rendering::RenderDialog;
using Orbel::Rendering::RenderPostAction;

namespace {

// The formats the window offers, in the order of their tabs.
const Orbel::Rendering::RenderFormatEnum OfferedFormats[] = {
    Orbel::Rendering::AVRenderFormat, Orbel::Rendering::IDVDRenderFormat, Orbel::Rendering::YouTubeRenderFormat};

bool applicationFoundCrash()
{
    auto* application = qobject_cast<BaseApplication*>(QCoreApplication::instance());
    if (!application)
        return false;
    const std::shared_ptr<Orbel::Application::CrashReporter> reporter = application->crashReporter();
    return reporter && reporter->checkForCrash(application->baseDocumentWindows());
}

} // namespace

MovieHandOff::MovieHandOff()
    : checkForCrash(applicationFoundCrash)
{
}

MovieHandOff& DocumentWindow::movieHandOff()
{
    if (!m_movie_hand_off)
        m_movie_hand_off = std::make_shared<MovieHandOff>();
    return *m_movie_hand_off;
}

void DocumentWindow::continueMakeMovie()
{
    const std::shared_ptr<DocumentModel> document = documentModel();
    // Only the copy is rendered: the document stays free for editing meanwhile.
    const std::shared_ptr<Orbel::MotionFramework::NewMotionModel> movie = document->motionModel()->copy(true);

    const auto width = static_cast<unsigned int>(document->movieSize().width);
    const auto height = static_cast<unsigned int>(document->movieSize().height);
    Orbel::MotionFramework::AspectRatio ratio(width, height);
    if (movie->isWidescreen())
        ratio = Orbel::MotionFramework::AspectRatio(16, 9);
    else if (movie->isStandard())
        ratio = Orbel::MotionFramework::AspectRatio(4, 3);

    auto* dialog = new RenderDialog(this, ratio, Orbel::geometry::Size(float(width), float(height)));
    // A finished or cancelled dialog goes with its copy of the movie.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    for (const Orbel::Rendering::RenderFormatEnum format : OfferedFormats)
        dialog->registerRenderFormatWithOptions(format, 0, nullptr);
    connect(dialog, &RenderDialog::renderDialogDidChangeSettings, this, &DocumentWindow::renderDialogDidChangeSettings);
    connect(dialog, &RenderDialog::renderDialogDidFinish, this, &DocumentWindow::renderDialogDidFinish);
    dialog->showDialog(movie, windowName(), document->exportSettings(), nullptr);
}

void DocumentWindow::renderDialogDidChangeSettings(const Orbel::Foundation::Properties& render_settings)
{
    documentModel()->setRenderSettings(render_settings);
    Preferences::instance()->setRenderSettings(render_settings);
}

void DocumentWindow::handMovieToDesktop(const RenderPostAction& render_post_action)
{
    MediaFileHandOff& desktop = movieHandOff().desktop;
    const QString title = tr("Make Movie");
    const QString path = QDir::toNativeSeparators(render_post_action.filePath());
    switch (render_post_action.kind()) {
    case RenderPostAction::OpenUrl:
        if (!desktop.openUrl(render_post_action.url()))
            showDesktopHandOffMessage(this, title,
                                      tr("No web browser was found to open \"%1\".")
                                          .arg(render_post_action.url().toString(QUrl::FullyEncoded)),
                                      tr("This desktop has no web browser set up."));
        break;
    case RenderPostAction::OpenMovieFile:
        if (!desktop.openUrl(QUrl::fromLocalFile(render_post_action.filePath())))
            showDesktopHandOffMessage(this, title, tr("No program was found to open \"%1\".").arg(path),
                                      tr("The movie is saved there, but this desktop has no movie player set "
                                         "up."));
        break;
    case RenderPostAction::ShowMovieFile:
        desktop.revealFile(
            render_post_action.filePath(), [window = QPointer<DocumentWindow>(this), title, path](bool shown) {
                if (!shown && window)
                    showDesktopHandOffMessage(window, title, tr("No file manager was found to show \"%1\".").arg(path),
                                              tr("The movie is saved there, but neither a file manager nor a program "
                                                 "that opens folders is set up on this desktop."));
            });
        break;
    default:
        break;
    }
}

void DocumentWindow::renderDialogDidFinish(bool success, const QString& error_string, const QString& exception_string,
                                           const RenderPostAction& render_post_action)
{
    // The dialog reports once.
    if (auto* dialog = qobject_cast<RenderDialog*>(sender())) {
        disconnect(dialog, &RenderDialog::renderDialogDidChangeSettings, this,
                   &DocumentWindow::renderDialogDidChangeSettings);
        disconnect(dialog, &RenderDialog::renderDialogDidFinish, this, &DocumentWindow::renderDialogDidFinish);
    }
    MovieHandOff& handOff = movieHandOff();
    if (success) {
        handMovieToDesktop(render_post_action);
        Orbel::Application::Metrics().increaseMetric(QString::fromLatin1(Orbel::Application::MetricKeys::MoviesMade));
        return;
    }
    // A cancel is the one failure without a text; it needs no report.
    if (error_string.isEmpty())
        return;
    // The wait gives a crashed render tool time to leave its log; the window keeps working meanwhile. A
    // precise timer: a coarse one (Qt's choice from 2 s on) may end the wait up to 5 % early.
    QTimer::singleShot(handOff.failureReportDelayMs, Qt::PreciseTimer, this, [this, error_string, exception_string] {
        // A crash report is an offer to send the log; the movie's failure is said all the same.
        const QPointer<DocumentWindow> window(this);
        movieHandOff().checkForCrash();
        if (!window)
            return;
        auto* box =
            new QMessageBox(QMessageBox::Warning, tr("Problem Making Movie"), error_string, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        if (!exception_string.isEmpty())
            box->setDetailedText(exception_string);
        box->open();
        box->setFocus(Qt::OtherFocusReason);
    });
}
