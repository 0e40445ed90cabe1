#pragma once
// The "iDVD" tab: renders a 720-line movie at the frame rate of NTSC or PAL and, after a successful
// render, hands it to the DVD authoring program, into the open project or a new one named after the
// movie (a free ".dvdproj" name beside it). The dialog hears of success only when the movie was handed
// off; otherwise of a failure that names the saved movie.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/MovieFileRenderPanel.h"
#include "VireziViruveZurozavoz/Sharing/SendMovieToIDVDThread.h"

#include <boost/shared_ptr.hpp>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QStackedWidget;

namespace Orbel::Rendering {

class IDVDUploadController;
class MovieFormat;

class IDVDRenderPanel : public MovieFileRenderPanel {
    Q_OBJECT

public:
    enum VideoStandard { Ntsc = 0, Pal = 1 };
    enum Page { IdlePage = 0, RenderingPage = 1, SendingPage = 2 };

    IDVDRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);
    ~IDVDRenderPanel() override;

    QString identifier() const override { return QStringLiteral("idvd"); }
    QString displayTitle() const override { return m_display_title; }
    bool canStart() const override { return true; }
    // Also closes the save dialog; a hand-off under way is not interrupted.
    void cancel() override;
    // The movie file, with nothing to do.
    RenderPostAction renderPostAction() const override;
    void enableUserInterface() override;
    void disableUserInterface() override;
    void loadFromRenderSettings(const Foundation::Properties& settings) override;
    void saveToRenderSettings(Foundation::Properties& settings) override;
    void viewWillBeSwappedIn() override;

    // The trimmed project name, or "Untitled".
    QString projectName() const;
    void setProjectName(const QString& name);
    QString moviePath() const { return m_movie_path; }
    QString projectPath() const { return m_project_path; }
    bool motionBlur() const;
    void setMotionBlur(bool enabled);
    int videoFormat() const;
    // NTSC or PAL; other indexes are ignored.
    void setVideoFormat(int index);
    bool shouldCreateNewProject() const;
    boost::shared_ptr<MovieFormat> movieFormat() const;

    // "<folder>/<name>.dvdproj" for "<folder>/<name>.<suffix>", or the first of "<name> 1.dvdproj",
    // "<name> 2.dvdproj", ... that does not exist.
    static QString freeProjectPath(const QString& moviePath);

    // The DVD authoring program's scripting and the readiness wait the hand-off uses (the system's by
    // default).
    void setDvdAuthoring(Kinemora::Platform::DvdAuthoringScriptingMaker makeScripting,
                         SendMovieToIDVDThread::Sleeper sleeper);

    // The controls, for those who drive the panel as a user would.
    QRadioButton* newProjectButton() const { return m_new_project; }
    QRadioButton* currentProjectButton() const { return m_current_project; }
    QLineEdit* projectNameField() const { return m_project_name; }
    QComboBox* videoFormatBox() const { return m_video_format; }
    QCheckBox* motionBlurBox() const { return m_motion_blur; }
    QStackedWidget* pages() const { return m_pages; }
    QProgressBar* progressBar() const { return m_progress_bar; }
    IDVDUploadController* handOffController() const { return m_hand_off.get(); }

public slots:
    void setRenderingProgress(float progress_value) override;
    // Hands the movie off after a successful render; otherwise reports the render's result.
    void renderControllerFinished(bool success, QString error_string, QString exception_string) override;

protected:
    // The project name, as a movie.
    QString proposedMovieName() const override;
    std::optional<QString> movieExtension() const override;
    void movieFileChosen(const QString& path) override;

private slots:
    void beginUpload();
    void finishUpload(int status);

private:
    void layOut();
    QString handOffFailure() const;

    QString m_display_title;
    QButtonGroup* m_project_choice = nullptr;
    QRadioButton* m_new_project = nullptr;
    QRadioButton* m_current_project = nullptr;
    QLineEdit* m_project_name = nullptr;
    QComboBox* m_video_format = nullptr;
    QCheckBox* m_motion_blur = nullptr;
    QStackedWidget* m_pages = nullptr;
    QProgressBar* m_progress_bar = nullptr;
    QString m_movie_path;
    QString m_project_path;
    Kinemora::Platform::DvdAuthoringScriptingMaker m_make_scripting;
    SendMovieToIDVDThread::Sleeper m_sleeper;
    std::unique_ptr<IDVDUploadController> m_hand_off;
};

} // namespace Orbel::Rendering
