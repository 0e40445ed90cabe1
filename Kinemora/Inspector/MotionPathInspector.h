#pragma once
// The inspector pane of selected paths of photos (a path runs from one key frame to the next motion
// endpoint: a pause before, the travel, a pause after, with its eases). Tab "Motion" edits their timing in
// seconds, tab "Photo" the title, aspect ratio and adaptive blur of their photos, tab "Effects" the one
// photo's effect groups (added, edited and removed through the window's effect commands, their timing set
// here) above one section per adjustment effect, editing that effect in the photos' primary effect group
// (made on first use); the "Where" box shows the photo's file. A field shows a value when every selected
// path has it ("-" otherwise); each edit is one undo step over every selected path. The widgets are
// connected only while the pane is filled, so filling or emptying it edits nothing.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"
#include "OrbelFoundation/String.h"

#include <boost/any.hpp>

#include <memory>
#include <set>
#include <vector>

class EffectSectionWidget2;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace Orbel::MotionFramework {
class ClipEffectGroup;
class NewClip;
class NewMotionPath;
class Path;
} // namespace Orbel::MotionFramework

class MotionPathInspector : public Inspector {
    Q_OBJECT

public:
    explicit MotionPathInspector(DocumentWindowServices* window);

    QString identifier() const override;
    void disableAllFields() override;
    // At least one selected segment, every one a path, none of a blank slide.
    bool handlesSelection(std::shared_ptr<Selection> selection) const override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    // The width over the height of the one aspect-ratio fraction the inspected photos share; 0 when they
    // differ or nothing is inspected. The "Edit..." dialog starts from it.
    float fixedAspectRatio() const { return m_fixed_aspect_ratio; }

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* durationField() const { return m_duration_field; }
    QCheckBox* pauseBeforeBox() const { return m_pause_before_box; }
    QLineEdit* pauseBeforeField() const { return m_pause_before_field; }
    QCheckBox* pauseAfterBox() const { return m_pause_after_box; }
    QLineEdit* pauseAfterField() const { return m_pause_after_field; }
    QCheckBox* easeInBox() const { return m_ease_in_box; }
    QLineEdit* easeInField() const { return m_ease_in_field; }
    QCheckBox* easeOutBox() const { return m_ease_out_box; }
    QLineEdit* easeOutField() const { return m_ease_out_field; }
    QPushButton* motionTemplatesButton() const { return m_motion_templates_button; }
    QPushButton* transitionButton() const { return m_transition_button; }
    QLineEdit* titleField() const { return m_title_field; }
    QComboBox* adaptiveBlurMenu() const { return m_adaptive_blur_menu; }
    QComboBox* aspectRatioMenu() const { return m_aspect_ratio_menu; }
    QLabel* aspectRatioLabel() const { return m_aspect_ratio_label; }
    QPushButton* aspectRatioEditButton() const { return m_aspect_ratio_edit_button; }
    QTextEdit* whereBox() const { return m_where_box; }

    // The effect group the user picked on the one selected photo, while the Effects tab is current; else
    // none.
    std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup> selectedClipEffectGroup() const;
    // Fills the group panel from the photo (none: the page for several photos).
    void enableEffectFields(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip);

    // The Effects tab's sections, one per adjustment effect, in the order of their identifiers.
    const std::vector<EffectSectionWidget2*>& effectSections() const { return m_effect_sections_list; }
    // The group panel on the Effects tab (MotionPathInspectorEffects.cpp): page 0 without groups, 1 for
    // several photos, 2 with groups.
    QStackedWidget* effectGroupPages() const { return m_effect_group_pages; }
    QPushButton* addEffectButton() const { return m_add_effect_button; }
    QPushButton* editEffectsButton() const { return m_edit_effects_button; }
    QComboBox* effectGroupMenu() const { return m_effect_group_menu; }
    QComboBox* effectTimingMenu() const { return m_effect_timing_menu; }
    QWidget* effectStartRow() const { return m_effect_start_row; }
    QWidget* effectEndRow() const { return m_effect_end_row; }
    QWidget* effectDurationRow() const { return m_effect_duration_row; }
    QLineEdit* effectStartField() const { return m_effect_start_field; }
    QLineEdit* effectEndField() const { return m_effect_end_field; }
    QLineEdit* effectDurationField() const { return m_effect_duration_field; }
    QLabel* effectComponentsLabel() const { return m_effect_components_label; }

public slots:
    // Lets pending events run, then the effects page take its new size.
    void betterAdjustSize();
    // Shows each section the selected photos' effects of its plug-in: those of their primary groups, and
    // the plug-in's defaults for a photo without one.
    void reinspectEffects();
    // A section's edit: every selected photo's primary group gets the value for the key on its effect of
    // the plug-in; the group and the effect are made where missing. One undo step.
    void setConfigurableEffectParameterForKey(const Orbel::Foundation::String& identifier, const boost::any& value,
                                              const Orbel::Foundation::String& key);
    // The defaults back on the plug-in's effects of the selected photos' primary groups; one undo step.
    void restoreConfigurableEffect(const Orbel::Foundation::String& identifier);

private slots:
    // The edits (MotionPathInspectorEdits.cpp).
    void durationFieldEditingFinished();
    void pauseBeforeFieldEditingFinished();
    void pauseAfterFieldEditingFinished();
    void easeInFieldEditingFinished();
    void easeOutFieldEditingFinished();
    void pauseBeforeCheckboxStateChanged(int state);
    void pauseAfterCheckboxStateChanged(int state);
    void easeInCheckboxStateChanged(int state);
    void easeOutCheckboxStateChanged(int state);
    void titleFieldEditingFinished();
    void adaptiveBlurChanged(int index);
    void aspectRatioChanged(int menu_index);
    void aspectRatioEdit();
    void motionTemplatesPressed();
    void editTransitionPressed();
    // The group panel (MotionPathInspectorEffects.cpp).
    void addEffectPressed();
    void effectSelectionChanged(int index);
    void effectTimingChanged(int index);
    void effectStartFieldEditingFinished();
    void effectEndFieldEditingFinished();
    void effectDurationFieldEditingFinished();
    // A slider drag in a section: its edits join one undo group.
    void effectDragStarted();
    void effectDragFinished();

private:
    using PathPtr = std::shared_ptr<Orbel::MotionFramework::Path>;
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

    struct Collected;

    QWidget* buildMotionPage();
    QWidget* buildPhotoPage();
    QWidget* buildEffectsPage();
    QWidget* buildWhereBox();
    void buildEffectGroupPanel();
    QWidget* buildEffectGroupPage();
    void showEffectGroupPage(int index);
    void connectEffects();
    void disconnectEffects();
    void disableEffectFields();
    // The field's seconds as a fraction of the one selected photo, given to the picked group in one undo
    // group; nothing without such a photo and group, or when the field was left without typing.
    template <typename Set>
    void editPickedGroup(QLineEdit* field, Set set);
    void connectAll();
    void disconnectAll();
    void enableMotionFields(const Collected& values);
    void enableImageFields(const Collected& values);

    // The window's selected paths in their sorted order.
    std::vector<PathPtr> selectedPaths() const;
    // Their motion paths, each once, in that order.
    std::vector<MotionPathPtr> selectedMotionPaths() const;
    // The number the field holds in the system locale, or nothing; the field's text is selected when it
    // has the focus. With a number, the edit runs on the selected paths in one undo group that ends with
    // the pane filled again.
    template <typename Edit>
    void editFromField(QLineEdit* field, Edit edit);
    // The field's pending edit is dropped; then the edit runs on the selected paths in one undo group.
    template <typename Edit>
    void editFromBox(QLineEdit* field, Edit edit);

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_duration_field = nullptr;
    QCheckBox* m_pause_before_box = nullptr;
    QLineEdit* m_pause_before_field = nullptr;
    QCheckBox* m_pause_after_box = nullptr;
    QLineEdit* m_pause_after_field = nullptr;
    QCheckBox* m_ease_in_box = nullptr;
    QLineEdit* m_ease_in_field = nullptr;
    QCheckBox* m_ease_out_box = nullptr;
    QLineEdit* m_ease_out_field = nullptr;
    QPushButton* m_motion_templates_button = nullptr;
    QPushButton* m_transition_button = nullptr;
    QLineEdit* m_title_field = nullptr;
    QComboBox* m_adaptive_blur_menu = nullptr;
    QComboBox* m_aspect_ratio_menu = nullptr;
    QLabel* m_aspect_ratio_label = nullptr;
    QPushButton* m_aspect_ratio_edit_button = nullptr;
    QTextEdit* m_where_box = nullptr;
    QWidget* m_effect_sections = nullptr;
    std::vector<EffectSectionWidget2*> m_effect_sections_list;
    QWidget* m_effect_group_panel = nullptr;
    QStackedWidget* m_effect_group_pages = nullptr;
    QPushButton* m_add_effect_button = nullptr;
    QPushButton* m_edit_effects_button = nullptr;
    QComboBox* m_effect_group_menu = nullptr;
    QComboBox* m_effect_timing_menu = nullptr;
    QWidget* m_effect_start_row = nullptr;
    QWidget* m_effect_end_row = nullptr;
    QWidget* m_effect_duration_row = nullptr;
    QLineEdit* m_effect_start_field = nullptr;
    QLineEdit* m_effect_end_field = nullptr;
    QLineEdit* m_effect_duration_field = nullptr;
    QLabel* m_effect_components_label = nullptr;
    bool m_effect_drag_open = false;
    float m_fixed_aspect_ratio = 0;
};
