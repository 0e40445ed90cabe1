#pragma once
// "Motion Templates": the user's motion template, the preset under "user-": the kind of camera motion,
// zoom and rotation, whether they are drawn at random, and whether the motion stays within the photo.
// The controls show working values; a zoom within 0.005 or a rotation within 0.05 degrees of the working
// one changes nothing. OK commits typed text and writes the preset; Cancel writes nothing. The dialog
// changes only the preset: its window applies it to the selected photos. The zoom is read in plain
// digits, the rotation in the system locale's form.
// Thread contract: main thread only.
#include <QDialog>
#include <QString>

#include <memory>

class MotionPreset;
class MotionPresetFields;

class MotionTemplatesDialog : public QDialog {
    Q_OBJECT

public:
    MotionTemplatesDialog(QWidget* parent, std::shared_ptr<MotionPreset> preset);
    ~MotionTemplatesDialog() override;

    // Zoom within [0, 2] and rotation within [0, 90] degrees, shown in their controls without their
    // signals; nothing happens within the threshold of the working value.
    void setZoomValue(float zoom);
    void setRotationValue(float degrees);

    float zoomValue() const { return m_zoom; }
    float rotationValue() const { return m_rotation; }
    MotionPresetFields* fields() const { return m_fields; }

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
    void accept() override;

private:
    std::shared_ptr<MotionPreset> m_preset;
    MotionPresetFields* m_fields = nullptr;
    // Below every value, so the first setting always takes.
    float m_zoom = -1;
    float m_rotation = -1;
};
