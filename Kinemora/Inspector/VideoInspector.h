#pragma once
// The inspector pane of selected video clips: the in and out points inside the video file and the length
// between them, the whole video's length, "Zoom to Fit", the volume and where the file lies. A field shows
// a value only when every selected clip has it ("-" otherwise); an edit applies to every selected clip in
// one undo step, keeps each clip at least half a second long and within its video, and typed text that is
// no time or number changes nothing. The widgets are connected only while the pane is filled.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"

class QCheckBox;
class QLineEdit;
class QSlider;
class QTextEdit;
class QWidget;

namespace Orbel::MotionFramework {
class VideoClip;
}

class VideoInspector : public Inspector {
    Q_OBJECT

public:
    explicit VideoInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // Selected segments that are all video segments.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    void connectAll();
    void disconnectAll();

    QLineEdit* inField() const { return m_in_field; }
    QLineEdit* outField() const { return m_out_field; }
    QLineEdit* durationField() const { return m_duration_field; }
    QLineEdit* maxDurationField() const { return m_max_duration_field; }
    QCheckBox* zoomBox() const { return m_zoom_box; }
    QSlider* volumeSlider() const { return m_volume_slider; }
    QLineEdit* volumeField() const { return m_volume_field; }
    QTextEdit* whereBox() const { return m_where_box; }

private slots:
    void inFieldEditingFinished();
    void outFieldEditingFinished();
    void durationFieldEditingFinished();
    void zoomCheckboxStateChanged(int state);
    void volumeSliderPressed();
    void volumeSliderMoved(int position);
    void volumeSliderReleased();
    void volumeSliderValueChanged(int value);
    void volumeFieldEditingFinished();

private:
    void buildLayout();
    QWidget* buildTimingBox();
    QWidget* buildVideoBox();
    // Runs the edit on every selected video clip in one undo group; `refill` fills the pane again inside it.
    template <typename Edit>
    void editVideoClips(Edit edit, bool refill = true);
    // The typed time given to every selected clip by `retime` (which returns the clip's new in and out), the
    // clip's transitions fitted to the new length first; text that is no time only fills the pane again.
    template <typename Retime>
    void retimeFromField(QLineEdit* field, Retime retime);

    QLineEdit* m_in_field = nullptr;
    QLineEdit* m_out_field = nullptr;
    QLineEdit* m_duration_field = nullptr;
    QLineEdit* m_max_duration_field = nullptr;
    QCheckBox* m_zoom_box = nullptr;
    QSlider* m_volume_slider = nullptr;
    QLineEdit* m_volume_field = nullptr;
    QTextEdit* m_where_box = nullptr;
};
