#pragma once
// The section of one effect in the effects dialog: a disclosure triangle, a selector of the plug-in over
// the dialog's list of all clip effects, remove and add buttons, and over them the plug-in's parameter
// panel. It changes its effect at once (plug-in choice, parameter edits); adding and removing sections is
// its owner's, told through `addPressed` and `removePressed` with the section's own effect.
// Thread contract: main thread only.
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/String.h"

#include <QGroupBox>

class ConfigurableEffectParametersController;
class DisclosureButton;
class DisclosureView;
class EffectListModel;
class QComboBox;
class QHBoxLayout;
class QPushButton;

class EffectSectionWidget : public QGroupBox {
    Q_OBJECT

public:
    using Clock = PaneClock;

    EffectSectionWidget(const Orbel::MotionFramework::ConfigurableEffectPtr& effect, EffectListModel* effects,
                        QWidget* parent = nullptr);

    const Orbel::MotionFramework::ConfigurableEffectPtr& effect() const { return m_effect; }
    // Replaces the parameter panel by one for the effect's plug-in (an empty one for an unknown plug-in).
    void rebuildContent();
    // Shows the effect's values in the panel.
    void inspect();

    DisclosureButton* disclosureButton() const { return m_disclosure_button; }
    DisclosureView* disclosureView() const { return m_disclosure_view; }
    QComboBox* selector() const { return m_selector; }
    QPushButton* addButton() const { return m_add_button; }
    QPushButton* removeButton() const { return m_remove_button; }
    ConfigurableEffectParametersController* controller() const { return m_controller; }
    // The time whose whole seconds seed the pick among several values; the calendar time by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }

public slots:
    // The plug-in at that place of the registered clip effects becomes the effect's; an index outside
    // them throws std::out_of_range before the effect changes.
    void selectorIndexChanged(int index);
    void addButtonPressed();
    void removeButtonPressed();
    // An edit of the panel: one of the values (none for an empty list) is set on the effect.
    void setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                              const Orbel::Foundation::String& key);

signals:
    void addPressed(Orbel::MotionFramework::ConfigurableEffectPtr effect);
    void removePressed(Orbel::MotionFramework::ConfigurableEffectPtr effect);
    void resized();

private:
    Orbel::MotionFramework::ConfigurableEffectPtr m_effect;
    ConfigurableEffectParametersController* m_controller = nullptr;
    DisclosureButton* m_disclosure_button = nullptr;
    DisclosureView* m_disclosure_view = nullptr;
    QComboBox* m_selector = nullptr;
    QPushButton* m_add_button = nullptr;
    QPushButton* m_remove_button = nullptr;
    Clock m_clock;
};
