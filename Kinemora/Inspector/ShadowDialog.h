#pragma once
// The floating panel of a title's drop shadow: on or off, its offset (distance and angle dial), blur and
// colour. Every change the user makes is sent at once with all five values; loading values sends nothing
// while the panel's signals are blocked. Thread contract: main thread only.
#include <QColor>
#include <QDialog>

class ColorWell;
class QCheckBox;
class QDial;
class QSlider;

// The angle in radians, from 0 up to 2 pi, a dial position (0 to 360) stands for: 270 - position degrees.
float shadowAngleRadiansForDial(int position);
// The dial position that shows an angle in radians, in whole degrees.
int shadowDialForAngleRadians(float radians);

class ShadowDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShadowDialog(QWidget* parent);

    void setCurrentShadow(bool enabled, float angle_radians, float distance, float blur, const QColor& color);
    void sendShadowChanged();

    QCheckBox* enabledBox() const { return m_enabled_box; }
    QSlider* distanceSlider() const { return m_distance_slider; }
    QDial* angleDial() const { return m_angle_dial; }
    QSlider* blurSlider() const { return m_blur_slider; }
    ColorWell* colorWell() const { return m_color_well; }

signals:
    void currentShadowChanged(bool enabled, float angle_radians, float distance, float blur, QColor color);

public slots:
    void enabledStateChanged(int state);
    void distanceValueChanged(int value);
    void angleRadiansValueChanged(int value);
    void blurValueChanged(int value);
    void colorChanged(QColor color);

private:
    QCheckBox* m_enabled_box = nullptr;
    QSlider* m_distance_slider = nullptr;
    QDial* m_angle_dial = nullptr;
    QSlider* m_blur_slider = nullptr;
    ColorWell* m_color_well = nullptr;
};
