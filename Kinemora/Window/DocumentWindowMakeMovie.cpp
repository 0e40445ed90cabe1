// The document window's Make Movie: the render dialog for a copy of the movie, the settings it reports
// and what follows its end.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "OrbelApplication/CrashReports/CrashReporter.h"
#include "OrbelApplication/Metrics/MetricKeys.h"
#include "OrbelApplication/Metrics/Metrics.h"
#include "OrbelApplication/Services/ShowFile.h"
#include "OrbelFoundation/AspectRatio.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderFormatEnum.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderPostAction.h"

#include <QDesktopServices>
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
    : revealFile([](const QString& path) { Orbel::Application::Services::ShowFile(path); })
    , openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , checkForCrash(applicationFoundCrash)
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
        switch (render_post_action.kind()) {
        case RenderPostAction::OpenUrl:
            handOff.openUrl(render_post_action.url());
            break;
        case RenderPostAction::OpenMovieFile:
            handOff.openUrl(QUrl::fromLocalFile(render_post_action.filePath()));
            break;
        case RenderPostAction::ShowMovieFile:
            handOff.revealFile(render_post_action.filePath());
            break;
        default:
            break;
        }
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
