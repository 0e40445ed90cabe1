#include "VireziViruveZurozavoz/RenderDialog/UploadRenderPanel.h"

#include <QFileInfo>
#include <QPushButton>

#include "MotionFramework/Composition/MotionModel.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

namespace Orbel::Rendering {

using SharingPanelParts::UploadStatusPages;

namespace {

const QString MovieExtension = QStringLiteral("mov");

} // namespace

UploadRenderPanel::UploadRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize,
                                     const QString& warningText)
    : MovieFileRenderPanel(aspectRatio, movieSize)
    , m_pages(new UploadStatusPages(warningText))
{
    connect(m_pages->retryButton(), &QPushButton::clicked, this, &UploadRenderPanel::retry);
}

UploadRenderPanel::~UploadRenderPanel() = default;

float UploadRenderPanel::totalDuration() const
{
    return motionModel() ? motionModel()->totalDuration() : 0.0f;
}

QString UploadRenderPanel::proposedMovieName() const
{
    return title();
}

std::optional<QString> UploadRenderPanel::movieExtension() const
{
    return MovieExtension;
}

void UploadRenderPanel::movieFileChosen(const QString& path)
{
    if (path.isEmpty()) {
        emit continueRender(0);
        return;
    }
    setDefaultDirectory(QFileInfo(path).absolutePath());
    m_movie_path = RenderController::outputPathFor(path, MovieExtension);
    m_video_id.clear();
    m_upload_failed = false;
    m_pages->showProgress(tr("Rendering..."));
    startRenderController(new RenderController(movieFormat(), m_movie_path, motionBlur()));
    emit continueRender(1);
}

void UploadRenderPanel::setRenderingProgress(float progress_value)
{
    m_pages->setProgress(progress_value);
}

void UploadRenderPanel::renderControllerFinished(bool success, QString error_string, QString exception_string)
{
    if (!success) {
        // A missing, partial or earlier movie is never published.
        m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
        BaseRenderPanel::renderControllerFinished(success, error_string, exception_string);
        return;
    }
    finishRenderController();
    m_settings = SharingSettings::read();
    m_upload_controller = makeUploadController(m_settings);
    connect(m_upload_controller.get(), &UploadController::beginUpload, this, &UploadRenderPanel::beginUpload);
    connect(m_upload_controller.get(), &UploadController::finishUpload, this, &UploadRenderPanel::finishUpload);
    connect(m_upload_controller.get(), &UploadController::updateUploadProgress, this,
            &UploadRenderPanel::updateUploadProgress);
    m_upload_controller->start();
}

void UploadRenderPanel::cancel()
{
    MovieFileRenderPanel::cancel();
    if (!m_upload_controller)
        return;
    // After a failed attempt nothing runs that could report the cancel.
    if (m_upload_failed) {
        m_upload_failed = false;
        m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
        emit renderPanelFinished(false, QString(), QString(), RenderPostAction());
        return;
    }
    m_upload_controller->cancel();
}

void UploadRenderPanel::retry()
{
    if (!m_upload_controller)
        return;
    m_upload_failed = false;
    retryUpload(*m_upload_controller);
}

void UploadRenderPanel::beginUpload()
{
    m_pages->showProgress(tr("Uploading..."));
}

void UploadRenderPanel::updateUploadProgress(float progress_value)
{
    m_pages->setProgress(progress_value);
}

void UploadRenderPanel::finishUpload(int status, QString video_id)
{
    m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
    switch (status) {
    case 0:
        m_video_id = video_id;
        emit renderPanelFinished(true, QString(), QString(), renderPostAction());
        break;
    case 1:
    case 2:
        m_upload_failed = true;
        emit reenableCancelButton();
        m_pages->showError(status == 1 ? tr("There was a problem logging in.")
                                       : tr("There was a problem uploading the video."));
        enableUserInterface();
        break;
    default:
        // Cancelled: the dialog gets its buttons back.
        emit renderPanelFinished(false, QString(), QString(), RenderPostAction());
        break;
    }
}

} // namespace Orbel::Rendering
