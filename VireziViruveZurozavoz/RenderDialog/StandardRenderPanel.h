#pragma once
// The render panel that writes a movie file: the movie format and its preset, the pixel size, the codec
// options, motion blur and what happens when the movie is done; Make Movie asks for the file and runs
// a render controller on the selected format.
// Thread contract: main thread only.
#include <boost/signals2/connection.hpp>

#include <memory>
#include <vector>

#include "VireziViruveZurozavoz/RenderDialog/MovieFileRenderPanel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace Orbel::Rendering {

class MovieFormatController;

class StandardRenderPanel : public MovieFileRenderPanel {
    Q_OBJECT

public:
    StandardRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize,
                        const QString& identifier, const QString& displayTitle);

    QString identifier() const override { return m_identifier; }
    QString displayTitle() const override { return m_display_title; }
    bool canStart() const override { return true; }
    // The written movie file with the when-finished choice.
    RenderPostAction renderPostAction() const override;
    void enableUserInterface() override;
    void disableUserInterface() override;
    void loadFromRenderSettings(const Foundation::Properties& settings) override;
    void saveToRenderSettings(Foundation::Properties& settings) override;
    void viewWillBeSwappedIn() override;
    void viewWillBeSwappedOut() override;

    void buildMovieFormats(const std::vector<std::shared_ptr<MovieFormatController>>& controllers);
    const std::vector<std::shared_ptr<MovieFormatController>>& movieFormatControllers() const { return m_controllers; }
    // The controller of the format popup's item; null without one.
    std::shared_ptr<MovieFormatController> selectedMovieFormatController() const;

    void setMotionBlur(bool enabled);
    bool motionBlur() const;

    // The controls, for those who drive the panel as a user would.
    QComboBox* formatPopup() const { return m_format_popup; }
    QComboBox* settingsPopup() const { return m_settings_popup; }
    QLineEdit* widthField() const { return m_width_field; }
    QLineEdit* heightField() const { return m_height_field; }
    QPushButton* optionsButton() const { return m_options_button; }
    QTextEdit* summary() const { return m_summary; }
    QCheckBox* motionBlurBox() const { return m_motion_blur_box; }
    QComboBox* whenFinishedPopup() const { return m_when_finished_popup; }
    QProgressBar* progressBar() const { return m_progress_bar; }

public slots:
    void setRenderingProgress(float progress_value) override;

protected:
    // The document's name, in the selected format; no extension without a format.
    QString proposedMovieName() const override;
    std::optional<QString> movieExtension() const override;
    void movieFileChosen(const QString& file) override;

private slots:
    void optionsClicked();
    void widthFieldChanged();
    void heightFieldChanged();
    void movieFormatItemChanged(int index);
    void movieSettingsItemChanged(int index);
    void movieSettingsChanged();

private:
    void buildMovieSettings();

    QString m_identifier;
    QString m_display_title;
    QComboBox* m_format_popup = nullptr;
    QComboBox* m_settings_popup = nullptr;
    QLineEdit* m_width_field = nullptr;
    QLineEdit* m_height_field = nullptr;
    QPushButton* m_options_button = nullptr;
    QTextEdit* m_summary = nullptr;
    QCheckBox* m_motion_blur_box = nullptr;
    QComboBox* m_when_finished_popup = nullptr;
    QProgressBar* m_progress_bar = nullptr;
    boost::signals2::scoped_connection m_subscription;
    std::vector<std::shared_ptr<MovieFormatController>> m_controllers;
    // The file the last render writes.
    QString m_chosen_file;
};

} // namespace Orbel::Rendering
