#pragma once
// A parameter panel: one editor row per parameter description of a plug-in, showing the values of one
// or several effects of that plug-in, and reporting each edit as candidate values and the parameter's
// key. It never writes an effect: its owner applies a reported edit in its own undo group and inspects
// the panel again. Owners build, connect, then inspect; to replace a panel they take `widget` out of
// their layout (they own it), disconnect and delete the controller, which deletes its editors.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QObject>

#include <functional>
#include <list>
#include <map>

class QWidget;

class ConfigurableEffectParametersController : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<ConfigurableEffectParameterController*(const Orbel::Foundation::Properties&,
                                                                         ConfigurableEffectParametersController*)>;

    // The registry holds every built-in editor kind under its type name.
    explicit ConfigurableEffectParametersController(QObject* parent);
    ~ConfigurableEffectParametersController() override;

    // Makes the panel: one row per description, in order, each with its label (when described) and the
    // editor of its type (when registered). Once per controller. A description without a type, or with a
    // label and no key, throws boost::bad_any_cast; the rows made so far stay.
    void build(const std::list<Orbel::Foundation::Properties>& descriptions);
    // A new editor of the kind registered under the description's type, or null.
    ConfigurableEffectParameterController*
    buildConfigurableEffectParameterController(const Orbel::Foundation::Properties& description);

    virtual void inspect(const ConfigurableEffectList& effects);
    virtual void connectAll();
    virtual void disconnectAll();

    // Emits changeConfigurableEffectParameter; the editors report through it.
    void setConfigurableEffectParameter(const ConfigurableEffectValueArray& values,
                                        const Orbel::Foundation::String& key);

    // An owner's own kind, before build.
    void addControllerFactory(const Orbel::Foundation::String& typeName, const Factory& factory);
    const std::map<Orbel::Foundation::String, Factory>& controllerFactories() const { return m_controller_factories; }
    const std::list<ConfigurableEffectParameterController*>& parameterControllers() const
    {
        return m_parameter_controllers;
    }
    // Null until build.
    QWidget* widget() const { return m_widget; }

signals:
    void changeConfigurableEffectParameter(const ConfigurableEffectValueArray& values,
                                           const Orbel::Foundation::String& key);

private:
    QWidget* m_widget = nullptr;
    std::map<Orbel::Foundation::String, Factory> m_controller_factories;
    std::list<ConfigurableEffectParameterController*> m_parameter_controllers;
};
