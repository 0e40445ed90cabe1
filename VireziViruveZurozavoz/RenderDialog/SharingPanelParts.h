#pragma once
// What the sharing panels (video services and DVD) have in common: their captioned rows, the status pages
// of an upload, the movie formats they render, and their reads of the render settings.
// Thread contract: main thread only.
#include <QStackedWidget>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <initializer_list>

#include "OrbelFoundation/AspectRatio.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::Rendering {

class MovieFormat;

namespace SharingPanelParts {

// The indexes of the video format box of the video-service panels.
enum VideoFormatChoice { StandardDefinition = 0, HighDefinition720 = 1, HighDefinition1080 = 2 };
inline constexpr int VideoFormatChoices = 3;
inline constexpr int ProgressSteps = 1000;

// A right-aligned caption with the object name "label".
QLabel* caption(const QString& text);
// A row of `parent`: the caption, the input and a stretch, 8 pixels apart, with the top and bottom margin.
void addRow(QBoxLayout* parent, const QString& captionText, QWidget* input, int verticalMargin);

// The upload's pages: 0 the warning (centred), 1 the status text and a progress bar (0 to 1000), 2 the
// error text with a Retry button under it.
class UploadStatusPages : public QStackedWidget {
    Q_OBJECT

public:
    enum Page { WarningPage = 0, ProgressPage = 1, ErrorPage = 2 };

    explicit UploadStatusPages(const QString& warningText);

    QLabel* warningLabel() const { return m_warning; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* retryButton() const { return m_retry; }

    // Page 1 with the text and the progress at 0.
    void showProgress(const QString& text);
    void showError(const QString& text);
    // A fraction 0 to 1.
    void setProgress(float progress);

private:
    QLabel* m_warning;
    QLabel* m_status;
    QProgressBar* m_progress;
    QLabel* m_error;
    QPushButton* m_retry;
};

// The video services' H.264 and AAC movie for a choice of the video format box: "av-large" (360 lines,
// 24 fps, the given video bit rate) for the first choice and every choice of a movie that is not 16:9;
// "av-720p" (720 lines) and "av-1080p" (1080 lines), both 29.97 fps at an automatic bit rate, for the others.
boost::shared_ptr<MovieFormat> videoServiceMovieFormat(const MotionFramework::AspectRatio& aspectRatio, int choice,
                                                       std::uint32_t standardVideoBitRate);

// Enables or disables each of the inputs.
void setInputsEnabled(std::initializer_list<QWidget*> inputs, bool enabled);
// Selects the box's item; an index the box does not offer is ignored.
void selectChoice(QComboBox* box, int index);

// A key of RenderSettingsKeys with the panel's identifier.
QString settingsKey(const char* pattern, const QString& panel);
// The motion blur flag and the video format index stored under the panel's keys, read into the box and the
// choice (one absent or of another type leaves its input as it is), and written from them.
void loadMovieChoices(const Foundation::Properties& settings, const QString& panel, QCheckBox* motionBlur,
                      QComboBox* videoFormat);
void saveMovieChoices(Foundation::Properties& settings, const QString& panel, const QCheckBox* motionBlur,
                      const QComboBox* videoFormat);

// A bool stored under the key; false when it is absent or of another type.
bool storedFlag(const Foundation::Properties& settings, const QString& key, bool& value);
// A whole number stored under the key, of any integer type; false when absent or of another type.
bool storedIndex(const Foundation::Properties& settings, const QString& key, int& value);

} // namespace SharingPanelParts

} // namespace Orbel::Rendering
