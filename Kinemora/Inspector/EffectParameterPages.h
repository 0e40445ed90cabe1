#pragma once
// The parameter area of a pane whose items all carry an effect of one plug-in kind: a stack whose page 0
// is empty and whose other pages are parameter panels, one per effect identifier, each made on first need
// and kept for the pane's lifetime. It knows which panel is current, the one whose editors reach the
// pane's items; it never edits an effect. The panels are Qt children of the pane.
// Thread contract: main thread only.
#include "OrbelFoundation/Properties.h"

#include <QMap>
#include <QString>

#include <functional>
#include <list>

class ConfigurableEffectParametersController;
class QStackedWidget;
class QWidget;

class EffectParameterPages {
public:
    using Lookup = QMap<QString, ConfigurableEffectParametersController*>;
    // The parameter descriptions of the plug-in of an identifier; an empty list when none has it.
    using Descriptions = std::function<std::list<Orbel::Foundation::Properties>(const QString& identifier)>;
    // Readies a new panel before it is built (an owner's own editor kinds).
    using Prepare = std::function<void(ConfigurableEffectParametersController& panel)>;

    EffectParameterPages(QWidget* pane, Descriptions descriptions, Prepare prepare = nullptr);

    QStackedWidget* stack() const { return m_stack; }
    // The panel of the identifier, made on first need, becomes current and is shown.
    ConfigurableEffectParametersController* showPanel(const QString& identifier);
    // The empty page; no panel is current.
    void showEmptyPage();
    ConfigurableEffectParametersController* current() const { return m_current; }
    // No panel is current; the page shown stays.
    void clearCurrent() { m_current = nullptr; }
    const Lookup& panels() const { return m_configurable_effect_parameters_controller_lookup; }

private:
    QWidget* const m_pane;
    const Descriptions m_descriptions;
    const Prepare m_prepare;
    QStackedWidget* const m_stack;
    ConfigurableEffectParametersController* m_current = nullptr;
    Lookup m_configurable_effect_parameters_controller_lookup;
};
