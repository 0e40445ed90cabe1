#pragma once
// "Preferences": the defaults of new material in six tabs. Motion: the import motion preset; Timing,
// Titles and Blanks: the durations of new photos, transitions, titles and blank images and the blank
// colour; Full Screen: the display full-screen playback uses; Updates: the automatic update check. Every
// field shows a working value kept by the dialog; OK commits typed text, then stores everything and
// remembers the tab shown; Cancel stores nothing, not even the tab. Run application-modal by the
// application object. Zoom, rotation and durations are read without a locale (a point before the
// decimals); rotation and durations are shown in the system locale's form with one decimal.
// Thread contract: main thread only.
#include <QDialog>
#include <QString>

#include <initializer_list>

class ColorWell;
class MotionPresetFields;
class Preferences;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    // The tabs, in their order.
    enum Tab { MotionTab = 0, TimingTab, TitlesTab, BlanksTab, FullScreenTab, UpdatesTab, TabCount };

    explicit PreferencesDialog(Preferences* preferences, QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // Zoom within [0, 2], rotation within [0, 90] degrees, durations within [0, 30000] seconds; each
    // shows the corrected value in its controls without their signals.
    void setZoomValue(float zoom);
    void setRotationValue(float degrees);
    void setMotionDurationValue(float seconds);
    void setPauseDurationValue(float seconds);
    void setEaseInValue(float seconds);
    void setEaseOutValue(float seconds);
    void setTransitionDurationValue(float seconds);
    void setTitleDurationValue(float seconds);
    void setTitleFadeInValue(float seconds);
    void setTitleFadeOutValue(float seconds);
    void setBlankDurationValue(float seconds);

    float zoomValue() const { return m_zoom; }
    float rotationValue() const { return m_rotation; }

    QTabWidget* tabs() const { return m_tabs; }
    MotionPresetFields* motionFields() const { return m_motion_fields; }
    QLineEdit* motionDurationField() const;
    QLineEdit* pauseDurationField() const;
    QLineEdit* easeInField() const;
    QLineEdit* easeOutField() const;
    QLineEdit* transitionDurationField() const;
    QLineEdit* titleDurationField() const;
    QLineEdit* titleFadeInField() const;
    QLineEdit* titleFadeOutField() const;
    QLineEdit* blankDurationField() const;
    ColorWell* blankColorWell() const { return m_blank_color_well; }
    QRadioButton* primaryDisplayButton() const { return m_primary_display_button; }
    QRadioButton* secondaryDisplayButton() const { return m_secondary_display_button; }
    QCheckBox* updateCheckBox() const { return m_update_check_box; }

    // The number in the system locale with exactly one decimal: 5.0, 0.5, 7.5.
    static QString secondsString(float seconds);

signals:
    // Move a working value into its controls.
    void zoomSliderValueChanged(int value);
    void zoomFieldValueChanged(const QString& text);
    void rotationSliderValueChanged(int value);
    void rotationFieldValueChanged(const QString& text);

public slots:
    void zoomSliderMoved(int value);
    void rotationSliderMoved(int value);
    // A text that does not read leaves the working value and is rewritten from it.
    void zoomTextEditingFinished();
    void rotationTextEditingFinished();
    void motionDurationTextEditingFinished();
    void pauseDurationTextEditingFinished();
    void easeInTextEditingFinished();
    void easeOutTextEditingFinished();
    void transitionDurationTextEditingFinished();
    void titleDurationTextEditingFinished();
    void titleFadeInTextEditingFinished();
    void titleFadeOutTextEditingFinished();
    void blankDurationTextEditingFinished();
    // The other display's button is unchecked.
    void fullScreenRadioClicked();
    void accept() override;

private:
    // The nine duration fields, in the order OK commits them.
    enum Duration {
        MotionDuration = 0,
        PauseDuration,
        EaseInDuration,
        EaseOutDuration,
        TransitionDuration,
        TitleDuration,
        TitleFadeIn,
        TitleFadeOut,
        BlankDuration,
        DurationCount
    };
    struct DurationField {
        QLineEdit* field = nullptr;
        float value = 0;
    };

    QWidget* buildMotionTab();
    QWidget* buildTimingTab();
    QWidget* buildTitlesTab();
    QWidget* buildBlanksTab();
    QWidget* buildFullScreenTab();
    QWidget* buildUpdatesTab();
    // A centred row: label, the duration's field, "seconds".
    void addDurationRow(QVBoxLayout* layout, const QString& label, Duration duration, Qt::Alignment labelAlignment,
                        bool alignUnits);
    void connectDurationFields(std::initializer_list<Duration> durations);
    void setDurationValue(Duration duration, float seconds);
    void durationTextEditingFinished(Duration duration);

    Preferences* const m_preferences;
    QTabWidget* m_tabs = nullptr;
    MotionPresetFields* m_motion_fields = nullptr;
    DurationField m_durations[DurationCount];
    ColorWell* m_blank_color_well = nullptr;
    QRadioButton* m_primary_display_button = nullptr;
    QRadioButton* m_secondary_display_button = nullptr;
    QCheckBox* m_update_check_box = nullptr;
    float m_zoom = 0;
    float m_rotation = 0;
};
