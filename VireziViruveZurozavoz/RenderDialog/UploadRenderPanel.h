#pragma once
// The common part of the video-service tabs: Make Movie asks for the movie file, renders it and, only
// after a successful render, uploads it with the panel's upload controller, showing the progress; a
// failed upload shows its error with Retry, a cancelled one gives the dialog its buttons back, and a
// successful one hands the dialog the panel's post action.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/MovieFileRenderPanel.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include <boost/shared_ptr.hpp>

#include <memory>

namespace Orbel::Rendering {

class MovieFormat;
class UploadController;
namespace SharingPanelParts {
class UploadStatusPages;
}

class UploadRenderPanel : public MovieFileRenderPanel {
    Q_OBJECT

public:
    ~UploadRenderPanel() override;

    // Also stops a running upload, and after a failed upload reports the end.
    void cancel() override;

    // The video's title (the save dialog's first name).
    virtual QString title() const = 0;
    virtual bool motionBlur() const = 0;
    // The movie the current choices render.
    virtual boost::shared_ptr<MovieFormat> movieFormat() const = 0;

    QString moviePath() const { return m_movie_path; }
    // Empty until an upload succeeded.
    QString videoId() const { return m_video_id; }
    SharingPanelParts::UploadStatusPages* statusPages() const { return m_pages; }
    UploadController* uploadController() const { return m_upload_controller.get(); }

public slots:
    void setRenderingProgress(float progress_value) override;
    void renderControllerFinished(bool success, QString error_string, QString exception_string) override;

protected:
    // The status pages show the warning text at first.
    UploadRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize,
                      const QString& warningText);

    // The upload of the rendered movie, with the settings read when it starts.
    virtual std::unique_ptr<UploadController> makeUploadController(const SharingSettings& settings) = 0;
    virtual void retryUpload(UploadController& controller) = 0;
    // Those the last upload used.
    const SharingSettings& uploadSettings() const { return m_settings; }
    float totalDuration() const;

    // The title, as a movie.
    QString proposedMovieName() const override;
    std::optional<QString> movieExtension() const override;
    void movieFileChosen(const QString& path) override;

private slots:
    void retry();
    void beginUpload();
    void updateUploadProgress(float progress_value);
    void finishUpload(int status, QString video_id);

private:
    SharingPanelParts::UploadStatusPages* m_pages = nullptr;
    QString m_movie_path;
    QString m_video_id;
    SharingSettings m_settings;
    std::unique_ptr<UploadController> m_upload_controller;
    // An attempt has ended with an error and the panel waits for Retry or Cancel.
    bool m_upload_failed = false;
};

} // namespace Orbel::Rendering
