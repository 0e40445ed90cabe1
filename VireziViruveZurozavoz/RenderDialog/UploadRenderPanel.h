#pragma once
// The common part of the video-service tabs: the title, video format and motion blur inputs (each tab
// lays them out with its own), the movie each format makes, and the length limit. Make Movie asks for the
// movie file, renders it and, only after a successful render, uploads it with the panel's upload
// controller, showing the progress; a failed upload shows its error with Retry, a cancelled one gives the
// dialog its buttons back, and a successful one hands the dialog the panel's post action.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/MovieFileRenderPanel.h"
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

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
    // The title, video format and motion blur inputs.
    void enableUserInterface() override;
    void disableUserInterface() override;
    // Motion blur and the video format, under the panel's identifier.
    void loadFromRenderSettings(const Foundation::Properties& settings) override;
    void saveToRenderSettings(Foundation::Properties& settings) override;
    // The warning page at rest (saying the length limit when the movie is over it), and the document's name
    // as the title.
    void viewWillBeSwappedIn() override;

    // The video's title (the save dialog's first name): the trimmed text, or "Untitled".
    QString title() const;
    void setTitle(const QString& title);
    int videoFormat() const;
    // An index outside the three choices is ignored.
    void setVideoFormat(int index);
    bool motionBlur() const;
    void setMotionBlur(bool enabled);
    // The movie the current choices render.
    boost::shared_ptr<MovieFormat> movieFormat() const;

    QString moviePath() const { return m_movie_path; }
    // Empty until an upload succeeded.
    QString videoId() const { return m_video_id; }
    SharingPanelParts::UploadStatusPages* statusPages() const { return m_pages; }
    UploadController* uploadController() const { return m_upload_controller.get(); }

    // The controls, for those who drive the panel as a user would.
    QLineEdit* titleField() const { return m_title; }
    QComboBox* videoFormatBox() const { return m_video_format; }
    QCheckBox* motionBlurBox() const { return m_motion_blur; }

public slots:
    void setRenderingProgress(float progress_value) override;
    void renderControllerFinished(bool success, QString error_string, QString exception_string) override;

protected:
    // The status pages show the warning text at first. Movies of lengthLimitSeconds or longer cannot be
    // made, and lengthLimitText tells so; the standard definition has the given video bit rate.
    UploadRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize,
                      const QString& warningText, std::uint32_t standardVideoBitRate, float lengthLimitSeconds,
                      const QString& lengthLimitText);

    // The upload of the rendered movie, with the settings read when it starts.
    virtual std::unique_ptr<UploadController> makeUploadController(const SharingSettings& settings) = 0;
    virtual void retryUpload(UploadController& controller) = 0;
    // Those the last upload used.
    const SharingSettings& uploadSettings() const { return m_settings; }
    float totalDuration() const;
    // A model shorter than the limit.
    bool withinLengthLimit() const;
    // The length limit's text when the movie is longer than the limit, else nothing.
    QString lengthLimitWarning() const;
    // Once uploaded, the video's page on the web host: the path with the video's identifier under the query
    // key; else the movie file, with nothing to do.
    RenderPostAction videoPagePostAction(const QString& webHost, const QString& path, const QString& queryKey) const;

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
    QLineEdit* m_title = nullptr;
    QComboBox* m_video_format = nullptr;
    QCheckBox* m_motion_blur = nullptr;
    std::uint32_t m_standard_video_bit_rate;
    float m_length_limit_seconds;
    QString m_length_limit_text;
    QString m_movie_path;
    QString m_video_id;
    SharingSettings m_settings;
    std::unique_ptr<UploadController> m_upload_controller;
    // An attempt has ended with an error and the panel waits for Retry or Cancel.
    bool m_upload_failed = false;
};

} // namespace Orbel::Rendering
