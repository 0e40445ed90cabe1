#pragma once
// The inspector pane of selected audio clips: where each starts on its track, its in and out points, its
// fades and volume as fields, and the tags, length, rates and location of its audio file as text. A field
// shows a value only when every selected clip has it ("-" otherwise); an edit applies to every selected
// clip in one undo step, and typed text that is no time or number changes nothing. The widgets are
// connected only while the pane is filled, so filling or emptying it edits nothing.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTextEdit;
class QWidget;

class AudioInspector : public Inspector {
    Q_OBJECT

public:
    // The information lines, top to bottom.
    enum InfoLine { TitleLine, ArtistLine, AlbumLine, KindLine, DurationLine, BitRateLine, SampleRateLine };
    static constexpr int InfoLineCount = 7;

    explicit AudioInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one audio clip.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    void connectAll();
    void disconnectAll();
    // A row of a bold label and a "-" text; the text's label is stored through `field`.
    static QWidget* buildAudioInfoLine(const QString& label, QLabel*& field);

    QLineEdit* startField() const { return m_start_field; }
    QLineEdit* inField() const { return m_in_field; }
    QLineEdit* outField() const { return m_out_field; }
    QCheckBox* fadeInBox() const { return m_fade_in_box; }
    QCheckBox* fadeOutBox() const { return m_fade_out_box; }
    QLineEdit* fadeInField() const { return m_fade_in_field; }
    QLineEdit* fadeOutField() const { return m_fade_out_field; }
    QSlider* volumeSlider() const { return m_volume_slider; }
    QLineEdit* volumeField() const { return m_volume_field; }
    QLabel* infoLabel(InfoLine line) const { return m_info[line]; }
    QTextEdit* whereBox() const { return m_where_box; }

private slots:
    void startFieldEditingFinished();
    void inFieldEditingFinished();
    void outFieldEditingFinished();
    void fadeInFieldEditingFinished();
    void fadeOutFieldEditingFinished();
    void fadeInCheckboxStateChanged(int state);
    void fadeOutCheckboxStateChanged(int state);
    void volumeSliderPressed();
    void volumeSliderMoved(int position);
    void volumeSliderReleased();
    void volumeSliderValueChanged(int value);
    void volumeFieldEditingFinished();

private:
    void buildLayout();
    QWidget* buildTimingBox();
    QWidget* buildAudioBox();
    // The time typed into the field given to every selected clip by `apply`, in one undo group, and the
    // pane filled again; text that is no time only fills the pane again.
    template <typename Apply>
    void editFromTimeField(QLineEdit* field, Apply apply);
    // Runs the edit on every selected audio clip in one undo group, then fills the pane again.
    template <typename Edit>
    void editAudioClips(Edit edit);
    void switchFade(QLineEdit* field, int state, bool fadeIn);

    QLineEdit* m_start_field = nullptr;
    QLineEdit* m_in_field = nullptr;
    QLineEdit* m_out_field = nullptr;
    QCheckBox* m_fade_in_box = nullptr;
    QCheckBox* m_fade_out_box = nullptr;
    QLineEdit* m_fade_in_field = nullptr;
    QLineEdit* m_fade_out_field = nullptr;
    QSlider* m_volume_slider = nullptr;
    QLineEdit* m_volume_field = nullptr;
    std::array<QLabel*, InfoLineCount> m_info{};
    QTextEdit* m_where_box = nullptr;
};
