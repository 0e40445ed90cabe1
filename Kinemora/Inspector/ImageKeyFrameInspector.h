#pragma once
// The inspector pane of selected key frames on photos: the frame's centre and size in photo pixels, a zoom
// slider over the same size, the rotation, the path's curve and smooth flags at the key frame, whether the
// motion stops there, and where the photo lives. A field shows a value only when every selected key frame
// has it ("-" otherwise); an edit applies to every selected key frame on a photo in one undo step. The
// widgets are connected only while the pane is filled, so filling or emptying it edits nothing.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"

#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSlider;
class QTextEdit;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewMotionPath;
} // namespace Orbel::MotionFramework

class ImageKeyFrameInspector : public Inspector {
    Q_OBJECT

public:
    explicit ImageKeyFrameInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one key frame, each on a photo.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    // The zoom value (0 to 1000) given to every selected key frame on a photo, in one undo step.
    void updateSelectionWithFrameZoomValue(int value);

    QLineEdit* xField() const { return m_x_field; }
    QLineEdit* yField() const { return m_y_field; }
    QLineEdit* widthField() const { return m_w_field; }
    QLineEdit* heightField() const { return m_h_field; }
    QSlider* zoomSlider() const { return m_zoom_slider; }
    QCheckBox* curveBox() const { return m_curve_box; }
    QCheckBox* smoothBox() const { return m_smooth_box; }
    QCheckBox* stopMotionBox() const { return m_stop_motion_box; }
    QDoubleSpinBox* angleBox() const { return m_angle_box; }
    QTextEdit* whereBox() const { return m_where_box; }
    bool isSliderDragging() const { return m_slider_dragging; }

private slots:
    void xFieldEditingFinished();
    void yFieldEditingFinished();
    void widthFieldEditingFinished();
    void heightFieldEditingFinished();
    void frameZoomSliderPressed();
    void frameZoomSliderMoved(int position);
    void frameZoomSliderReleased();
    void frameZoomSliderValueChanged(int value);
    void bezierCheckboxStateChanged(int state);
    void smoothCheckboxStateChanged(int state);
    void isEndpointCheckboxStateChanged(int state);
    void rotationAngleSpinBoxValueChanged();

private:
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

    struct Collected;

    void buildLayout();
    void connectAll();
    void disconnectAll();
    void enableFrameFields(const Collected& values);
    // A whole number typed into the field, or nothing; the field's text is selected when it has focus.
    void editFrameFromField(QLineEdit* field,
                            Orbel::geometry::Rectangle (*newFrame)(const Orbel::geometry::Rectangle& frame, int value,
                                                                   const Orbel::geometry::Size& minimum, float ratio));
    // Runs the edit on every selected key frame whose path shows a photo, in one undo group.
    template <typename Edit>
    void editPhotoKeyFrames(Edit edit);
    // The single selected key frame; null unless exactly one is selected.
    KeyFramePtr singleKeyFrame() const;

    QLineEdit* m_x_field = nullptr;
    QLineEdit* m_y_field = nullptr;
    QLineEdit* m_w_field = nullptr;
    QLineEdit* m_h_field = nullptr;
    QSlider* m_zoom_slider = nullptr;
    QCheckBox* m_curve_box = nullptr;
    QCheckBox* m_smooth_box = nullptr;
    QCheckBox* m_stop_motion_box = nullptr;
    QDoubleSpinBox* m_angle_box = nullptr;
    QTextEdit* m_where_box = nullptr;
    bool m_slider_dragging = false;
    Orbel::geometry::Rectangle m_saved_frame;
};
