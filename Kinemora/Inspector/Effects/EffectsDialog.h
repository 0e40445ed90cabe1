#pragma once
// The "Apply Effect" dialog: an effect name, one timing common to a set of clips (where in each clip,
// start, end and duration in seconds of the longest clip or in per cent of each clip) and one section per
// effect. Its caller passes the clips, a name and the group to start from (or none), and after OK reads
// `effectName()` and `effects()` and writes the timing into each clip's group with
// `writeToClipEffectGroup`. The sections change their effects at once; Cancel undoes none of that, so a
// caller that must leave a group alone passes a copy.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Effects/TimingController.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class EffectListModel;
class EffectSectionWidget;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QVBoxLayout;

namespace Orbel::MotionFramework {
class ClipEffectGroup;
class NewClip;
} // namespace Orbel::MotionFramework

class EffectsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr wchar_t NewEffectIdentifier[] = L"com.orbelworks.motion.effect.Tile";

    EffectsDialog(const std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>& clips, const QString& name,
                  const std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>& group, QWidget* parent = nullptr);

    // The name field's text with its blanks simplified.
    QString effectName() const;
    // Stores the timing into the group for a clip of that many seconds (positive); the group's effects stay.
    void writeToClipEffectGroup(const std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>& group,
                                float clipDuration) const;
    // The longest clip's length, at least 1 second.
    float maxDuration() const;
    void accept() override;

    // The effects of the sections, in section order.
    const std::vector<Orbel::MotionFramework::ConfigurableEffectPtr>& effects() const { return m_effects; }
    const TimingController& timing() const { return m_timing; }
    EffectListModel* allEffects() const { return m_all_effects; }
    std::vector<EffectSectionWidget*> sections() const;
    EffectSectionWidget* buildSection(const Orbel::MotionFramework::ConfigurableEffectPtr& effect);
    // Rewrites the three fields and the units pop-ups from the timing.
    void enableTimingSection();

    QLineEdit* nameField() const { return m_name_field; }
    QComboBox* styleMenu() const { return m_style_menu; }
    QWidget* startRow() const { return m_start_row; }
    QWidget* endRow() const { return m_end_row; }
    QWidget* durationRow() const { return m_duration_row; }
    QLineEdit* startField() const { return m_start_field; }
    QLineEdit* endField() const { return m_end_field; }
    QLineEdit* durationField() const { return m_duration_field; }
    QComboBox* startUnitsMenu() const { return m_start_units; }
    QComboBox* endUnitsMenu() const { return m_end_units; }
    QComboBox* durationUnitsMenu() const { return m_duration_units; }
    QDialogButtonBox* buttonBox() const { return m_button_box; }

public slots:
    void timingStyleChanged(int index, bool force = false);
    void timingStartFieldEditingFinished();
    void timingEndFieldEditingFinished();
    void timingDurationFieldEditingFinished();
    void startUnitsChanged(int index);
    void endUnitsChanged(int index);
    void durationUnitsChanged(int index);
    // A new section after the one of the effect; nothing when no section has it.
    void addEffectSectionAfter(Orbel::MotionFramework::ConfigurableEffectPtr effect);
    void removeEffect(Orbel::MotionFramework::ConfigurableEffectPtr effect);
    void betterAdjustSize();

private:
    QWidget* buildTimingSection();
    QWidget* buildTimingRow(const QString& label, QLineEdit*& field, QComboBox*& units, QList<QWidget*>& labels);
    // The fraction a field's text gives in its units; nothing for text that does not read.
    std::optional<float> readTimingField(const QLineEdit* field, int units) const;
    QString timingFieldText(float fraction, int units) const;
    int indexOfEffect(const Orbel::MotionFramework::ConfigurableEffectPtr& effect) const;

    std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup> m_group;
    EffectListModel* m_all_effects = nullptr;
    // The clips' distinct lengths in seconds; two within 0.001 s of each other count as one.
    std::vector<float> m_durations;
    TimingController m_timing;
    std::vector<Orbel::MotionFramework::ConfigurableEffectPtr> m_effects;

    QLineEdit* m_name_field = nullptr;
    QComboBox* m_style_menu = nullptr;
    QWidget* m_start_row = nullptr;
    QWidget* m_end_row = nullptr;
    QWidget* m_duration_row = nullptr;
    QLineEdit* m_start_field = nullptr;
    QLineEdit* m_end_field = nullptr;
    QLineEdit* m_duration_field = nullptr;
    QComboBox* m_start_units = nullptr;
    QComboBox* m_end_units = nullptr;
    QComboBox* m_duration_units = nullptr;
    QVBoxLayout* m_sections_layout = nullptr;
    QDialogButtonBox* m_button_box = nullptr;
};
