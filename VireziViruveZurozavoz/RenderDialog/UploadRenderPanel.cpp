/*
 * Takes one movie from the chosen file through render and upload to a final result for the dialog.
 * movieFileChosen starts the render, a successful renderControllerFinished builds and starts the
 * upload controller, and finishUpload turns its status into a result or a wait for Retry. The
 * steps share the movie path, the video identifier, the failed flag and the upload controller,
 * which is kept after an attempt so that retry and cancel can reach it. A subclass supplies the
 * controller and the retry, and lays out the inputs created here.
 */
#include "VireziViruveZurozavoz/RenderDialog/UploadRenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>

#include "MotionFramework/Composition/MotionModel.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

// Used for both the save dialog and the rendered path, so the two agree.
const QString MovieExtension = QStringLiteral("mov");

} // namespace

// The inputs and the status pages are created without a parent; the subclass has to put them into
// its layout.
UploadRenderPanel::UploadRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize,
                                     const QString& warningText, std::uint32_t standardVideoBitRate,
                                     float lengthLimitSeconds, const QString& lengthLimitText)
    : MovieFileRenderPanel(aspectRatio, movieSize)
    , m_pages(new UploadStatusPages(warningText))
    , m_title(new QLineEdit)
    , m_video_format(new QComboBox)
    , m_motion_blur(new QCheckBox(tr("Motion Blur Enabled")))
    , m_standard_video_bit_rate(standardVideoBitRate)
    , m_length_limit_seconds(lengthLimitSeconds)
    , m_length_limit_text(lengthLimitText)
{
    // The selectors go by object name, so a control gets its width only if its name matches, here
    // "title" and in a subclass "username" or "password".
    setStyleSheet("* QLabel#label { min-width: 180px; max-width: 180px; }"
                  "* QLabel#warning { color: red; font-weight: bold; }"
                  "* QLabel#error { color: red; font-weight: bold; }"
                  "* QProgressBar { min-width: 200px; max-width: 200px; }"
                  "* QLineEdit#username { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#password { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#title { min-width: 200px; max-width: 200px; }");
    m_title->setObjectName("title");
    // The order is the meaning of videoFormat(): index 0 is 360p, 1 is 720p and 2 is 1080p, and
    // movieFormat() passes that index on.
    m_video_format->addItems(
        {tr("Standard Definition (360p)"), tr("High Definition (720p)"), tr("High Definition (1080p)")});
    setMotionBlur(false);
    setVideoFormat(StandardDefinition);
    connect(m_pages->retryButton(), &QPushButton::clicked, this, &UploadRenderPanel::retry);
}

UploadRenderPanel::~UploadRenderPanel() = default;

QString UploadRenderPanel::title() const
{
    const QString title = m_title->text().trimmed();
    return title.isEmpty() ? tr("Untitled") : title;
}

void UploadRenderPanel::setTitle(const QString& title)
{
    m_title->setText(title.trimmed());
}

int UploadRenderPanel::videoFormat() const
{
    return m_video_format->currentIndex();
}

void UploadRenderPanel::setVideoFormat(int index)
{
    selectChoice(m_video_format, index);
}

bool UploadRenderPanel::motionBlur() const
{
    return m_motion_blur->isChecked();
}

void UploadRenderPanel::setMotionBlur(bool enabled)
{
    m_motion_blur->setChecked(enabled);
}

// Reads the inputs at the moment of the call. movieFileChosen calls it once when the render
// starts, so a later change of the inputs needs a new render.
boost::shared_ptr<MovieFormat> UploadRenderPanel::movieFormat() const
{
    return videoServiceMovieFormat(aspectRatio(), videoFormat(), m_standard_video_bit_rate);
}

void UploadRenderPanel::enableUserInterface()
{
    setInputsEnabled({m_title, m_video_format, m_motion_blur}, true);
}

void UploadRenderPanel::disableUserInterface()
{
    setInputsEnabled({m_title, m_video_format, m_motion_blur}, false);
}

void UploadRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    MovieFileRenderPanel::loadFromRenderSettings(settings);
    loadMovieChoices(settings, identifier(), m_motion_blur, m_video_format);
}

void UploadRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    MovieFileRenderPanel::saveToRenderSettings(settings);
    saveMovieChoices(settings, identifier(), m_motion_blur, m_video_format);
}

// Replaces a typed title with the document's name each time the panel is shown.
void UploadRenderPanel::viewWillBeSwappedIn()
{
    const QString warning = lengthLimitWarning();
    if (!warning.isEmpty())
        m_pages->warningLabel()->setText(warning);
    m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
    m_pages->setProgress(0);
    setTitle(defaultFilename());
}

// The model is checked first because totalDuration() gives 0 without one, which would pass as a
// short movie. With a limit of 900 seconds, 899.5 passes and 900 does not.
bool UploadRenderPanel::withinLengthLimit() const
{
    return motionModel() && totalDuration() < m_length_limit_seconds;
}

QString UploadRenderPanel::lengthLimitWarning() const
{
    return totalDuration() > m_length_limit_seconds ? m_length_limit_text : QString();
}

// For the path "/my_videos_edit", the key "video_id" and the identifier "abc", the page ends in
// "/my_videos_edit?video_id=abc". A host that gives no valid address falls through to the movie
// file, as does a missing identifier.
RenderPostAction UploadRenderPanel::videoPagePostAction(const QString& webHost, const QString& path,
                                                        const QString& queryKey) const
{
    if (!videoId().isEmpty()) {
        QUrl page = SharingSettings::secureAddress(webHost, path);
        if (page.isValid()) {
            QUrlQuery query;
            query.addQueryItem(queryKey, videoId());
            page.setQuery(query);
            return RenderPostAction(page, RenderPostAction::OpenUrl);
        }
    }
    return RenderPostAction(moviePath(), RenderPostAction::DoNothing);
}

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

// An empty path answers continueRender(0) and leaves the state of the last movie as it was.
// Otherwise the results of the last upload are cleared before the render starts, so that its video
// page is not offered for the new movie.
void UploadRenderPanel::movieFileChosen(const QString& path)
{
    if (path.isEmpty()) {
        emit continueRender(0);
        return;
    }
    setDefaultDirectory(QFileInfo(path).absolutePath());
    // The resolved path is kept, so the render, the upload and the post action name the same file.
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

// On success the base handler is not called, since the panel's work goes on with the upload;
// renderPanelFinished then comes from finishUpload or cancel.
void UploadRenderPanel::renderControllerFinished(bool success, QString error_string, QString exception_string)
{
    if (!success) {
        // A missing, partial or earlier movie is never published.
        m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
        BaseRenderPanel::renderControllerFinished(success, error_string, exception_string);
        return;
    }
    finishRenderController();
    // Read afresh for each upload and kept, so that a post action built from uploadSettings() uses
    // the same hosts as the upload, even if the stored settings change meanwhile.
    m_settings = SharingSettings::read();
    // The assignment destroys the controller of an earlier upload, and its signal connections go
    // with it.
    m_upload_controller = makeUploadController(m_settings);
    // The signals are connected before start(), so none sent from inside it is missed.
    connect(m_upload_controller.get(), &UploadController::beginUpload, this, &UploadRenderPanel::beginUpload);
    connect(m_upload_controller.get(), &UploadController::finishUpload, this, &UploadRenderPanel::finishUpload);
    connect(m_upload_controller.get(), &UploadController::updateUploadProgress, this,
            &UploadRenderPanel::updateUploadProgress);
    m_upload_controller->start();
}

// A running upload is only asked to stop here; its end is reported when the controller sends
// finishUpload.
void UploadRenderPanel::cancel()
{
    MovieFileRenderPanel::cancel();
    if (!m_upload_controller)
        return;
    // After a failed attempt nothing runs that could report the cancel.
    if (m_upload_failed) {
        // Cleared before the signal, so a further cancel does not report the same end again.
        m_upload_failed = false;
        m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
        emit renderPanelFinished(false, QString(), QString(), RenderPostAction());
        return;
    }
    m_upload_controller->cancel();
}

// Uses the same controller and the movie already rendered. The flag is cleared first, so a cancel
// during the new attempt goes to the controller instead of ending the panel at once.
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

// Writes to the same progress display as the render, which has ended before the upload starts.
void UploadRenderPanel::updateUploadProgress(float progress_value)
{
    m_pages->setProgress(progress_value);
}

// Status 0 is success, 1 a failed login, 2 a failed upload, and other values count as cancelled.
// The resting page is set first, and the two failures then put their error in its place.
void UploadRenderPanel::finishUpload(int status, QString video_id)
{
    m_pages->setCurrentIndex(UploadStatusPages::WarningPage);
    switch (status) {
    case 0:
        // Stored before renderPostAction() is called, because videoPagePostAction offers the web
        // page only when an identifier is set.
        m_video_id = video_id;
        emit renderPanelFinished(true, QString(), QString(), renderPostAction());
        break;
    case 1:
    case 2:
        // A failure sends no renderPanelFinished: the panel stays in use, with its inputs and the
        // Cancel button enabled, until Retry or Cancel.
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
