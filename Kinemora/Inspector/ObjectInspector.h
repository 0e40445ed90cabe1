#pragma once
// The common base of the panes of object clips (titles and graphics): a "Timing" tab (whether the clips
// follow their photo, their start, end and duration on the object track) and an "Effect" tab (the lengths
// of the in and out effects, which of the two is edited, its type and a parameter panel of that type).
// A kind adds its own first tab, picks the clips it handles and may add effect types. Every edit applies
// to all selected object clips in one undo group and fills the pane again; typed text that is no time
// changes nothing. Filling the pane never edits the document: the widgets are connected only while it is
// filled. Thread contract: main thread only.
#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "Kinemora/Selection/Selection.h"

#include "OrbelFoundation/String.h"

#include <QMap>
#include <QString>

#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <utility>

class ConfigurableEffectParametersController;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTextStream;

namespace Orbel::MotionFramework {
class ConfigurableEffect;
class NewObjectClip;
} // namespace Orbel::MotionFramework

class ObjectInspector : public Inspector {
    Q_OBJECT

public:
    using ObjectClipPtr = std::shared_ptr<Orbel::MotionFramework::NewObjectClip>;
    using ObjectClipSet = Selection::ObjectClipSet;
    // (display text, effect identifier) of the effect types offered.
    using EffectTypeList = std::list<std::pair<QString, Orbel::Foundation::String>>;
    // The seconds since the epoch that seed the random draws of one edit.
    using Clock = std::function<std::time_t()>;

    // Builds nothing: the owner calls build() once, right after construction.
    explicit ObjectInspector(DocumentWindowServices* window);
    ~ObjectInspector() override;

    void disableAllFields() override;
    void inspectSelection(std::shared_ptr<Selection> selection) override;

    // The style sheet, the tab widget and the "Timing" and "Effect" tabs; a kind calls this first and then
    // adds its own tab.
    virtual void build();
    virtual void buildStyle(QTextStream& stream);
    // Fills the menu with the valid effect types, a separator and "Random" (data "random"), silently.
    void populateEffectTypeMenu(QComboBox* menu);
    virtual void populateValidEffects(EffectTypeList& effects);
    virtual void connectAll();
    virtual void disconnectAll();

    void setClock(Clock clock) { m_clock = std::move(clock); }

    QTabWidget* tabs() const { return m_tabs; }
    QCheckBox* linkBox() const { return m_link_box; }
    QLineEdit* startField() const { return m_start_field; }
    QLineEdit* endField() const { return m_end_field; }
    QLineEdit* durationField() const { return m_duration_field; }
    QCheckBox* effectInBox() const { return m_effect_in_box; }
    QCheckBox* effectOutBox() const { return m_effect_out_box; }
    QLineEdit* effectInField() const { return m_effect_in_field; }
    QLineEdit* effectOutField() const { return m_effect_out_field; }
    QComboBox* inOutMenu() const { return m_in_out_menu; }
    QComboBox* effectTypeMenu() const { return m_effect_type_menu; }
    QStackedWidget* parameterStack() const { return m_parameter_stack; }
    // The panel of the effect type shown; null while none is.
    ConfigurableEffectParametersController* currentController() const { return m_current_controller; }
    // The panel made for an effect type, or null before its first showing.
    ConfigurableEffectParametersController* controllerForEffect(const QString& identifier) const;

public slots:
    void linkedCheckboxStateChanged(int new_state);
    void startFieldEditingFinished();
    void endFieldEditingFinished();
    void durationFieldEditingFinished();
    void effectInFieldEditingFinished();
    void effectOutFieldEditingFinished();
    void effectInCheckboxStateChanged(int new_state);
    void effectOutCheckboxStateChanged(int new_state);
    void effectInOutChanged(int index);
    void effectTypeChanged(int index);
    void setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                              const Orbel::Foundation::String& key);

protected:
    // A hook after each filling; empty here.
    virtual void updateSelection();
    // Whether the pane shows and edits the clip; every object clip here.
    virtual bool filteredObjectClip(const ObjectClipPtr& clip) const;
    // A hook with the shown clips during each filling; empty here.
    virtual void inspectObjectClips(const ObjectClipSet& clips);

    // The selected object clips the pane edits.
    ObjectClipSet filteredSelectedObjectClips(const Selection& selection) const;
    // Runs the edit on every selected object clip in one undo group and fills the pane again inside it.
    void editObjectClips(const std::function<void(Orbel::MotionFramework::NewObjectClip&)>& edit);
    // The effect the in/out menu names: the in effect at index 0, else the out effect.
    std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect>
    chosenEffect(const Orbel::MotionFramework::NewObjectClip& clip) const;
    // The seconds that seed the draws of the current edit.
    std::time_t now() const { return m_clock(); }

private:
    void showParameterPanel(const QString& identifier);
    void hideParameterPanel();
    // The typed time given to every clip by `apply`; text that is no time only fills the pane again.
    void editFromTimeField(QLineEdit* field,
                           const std::function<void(Orbel::MotionFramework::NewObjectClip&, float)>& apply);
    void switchEffect(QLineEdit* field, int state, bool inEffect);

    QTabWidget* m_tabs = nullptr;
    QCheckBox* m_link_box = nullptr;
    QLineEdit* m_start_field = nullptr;
    QLineEdit* m_end_field = nullptr;
    QLineEdit* m_duration_field = nullptr;
    QCheckBox* m_effect_in_box = nullptr;
    QCheckBox* m_effect_out_box = nullptr;
    QLineEdit* m_effect_in_field = nullptr;
    QLineEdit* m_effect_out_field = nullptr;
    QComboBox* m_in_out_menu = nullptr;
    QComboBox* m_effect_type_menu = nullptr;
    QStackedWidget* m_parameter_stack = nullptr;
    ConfigurableEffectParametersController* m_current_controller = nullptr;
    QMap<QString, ConfigurableEffectParametersController*> m_configurable_effect_parameters_controller_lookup;
    Clock m_clock;
};
