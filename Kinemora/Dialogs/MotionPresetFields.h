#pragma once
// The controls of a motion preset as the preferences' Motion tab and the motion templates dialog lay them
// out: "Motion for new photos:" over the motion menu, the zoom and the rotation rows (label, slider,
// field), each over its Random box, and "Keep motion within photo". Layout only: each dialog fills and
// reads the controls by its own rules. The zoom slider spans 700 to 1000 (thousandths), the rotation
// slider 0 to 400 (hundredths of a degree).
// Thread contract: main thread only.
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

class MotionPresetFields : public QWidget {
    Q_OBJECT

public:
    explicit MotionPresetFields(QWidget* parent = nullptr);
    ~MotionPresetFields() override;

    QComboBox* motionMenu() const { return m_motion_menu; }
    QSlider* zoomSlider() const { return m_zoom_slider; }
    QLineEdit* zoomField() const { return m_zoom_field; }
    QCheckBox* randomZoomBox() const { return m_random_zoom_box; }
    QSlider* rotationSlider() const { return m_rotation_slider; }
    QLineEdit* rotationField() const { return m_rotation_field; }
    QCheckBox* randomRotationBox() const { return m_random_rotation_box; }
    QCheckBox* keepInsideBox() const { return m_keep_inside_box; }

    // The zoom's whole percent, truncated, in plain digits: 0.85 gives "85%".
    static QString zoomText(float zoom);
    // The slider position of a zoom (thousandths, truncated) and of a rotation (hundredths, truncated);
    // the sliders keep them within their ranges.
    static int zoomSliderPosition(float zoom);
    static int rotationSliderPosition(float degrees);
    // The zoom field's text without its "%" signs as a whole number in plain digits, divided by 100;
    // false for any other text ("70.5", letters).
    static bool readZoomText(const QString& text, float* zoom);

private:
    // The row of a label, a slider and a field over its Random box, centred.
    QLayout* buildSection(const QString& label, QSlider* slider, QLineEdit* field, QCheckBox* randomBox);

    QComboBox* m_motion_menu = nullptr;
    QSlider* m_zoom_slider = nullptr;
    QLineEdit* m_zoom_field = nullptr;
    QCheckBox* m_random_zoom_box = nullptr;
    QSlider* m_rotation_slider = nullptr;
    QLineEdit* m_rotation_field = nullptr;
    QCheckBox* m_random_rotation_box = nullptr;
    QCheckBox* m_keep_inside_box = nullptr;
};
