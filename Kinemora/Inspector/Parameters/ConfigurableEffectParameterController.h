#pragma once
// The editor of one row of a parameter panel, the base of every editor kind: it builds its widgets into
// the row, shows the values the inspected effects hold for its parameter, and reports the user's edits
// through the panel. Showing values never reports an edit. Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QObject>

#include <algorithm>
#include <list>
#include <vector>

class ConfigurableEffectParametersController;
class QVBoxLayout;

using ConfigurableEffectList = std::list<Orbel::MotionFramework::ConfigurableEffectPtr>;

class ConfigurableEffectParameterController : public QObject {
    Q_OBJECT

public:
    // The panel is also the Qt parent.
    ConfigurableEffectParameterController(const Orbel::Foundation::Properties& description,
                                          ConfigurableEffectParametersController* parametersController);
    ~ConfigurableEffectParameterController() override;

    // Creates the editor widgets without a parent and adds them to the row.
    virtual void build(QVBoxLayout* row) = 0;
    // Shows the one value the effects agree on, else the kind's mixed state (also for no effects).
    virtual void inspect(const ConfigurableEffectList& effects) = 0;
    virtual void connectAll() = 0;
    virtual void disconnectAll() = 0;

    ConfigurableEffectParametersController* parametersController() const { return m_parameters_controller; }
    const Orbel::Foundation::Properties& description() const { return m_description; }
    // The parameter's key; a description without one throws boost::bad_any_cast.
    Orbel::Foundation::String key() const;

protected:
    // The panel reports the edit of this parameter.
    void reportValues(const ConfigurableEffectValueArray& values);

    // The distinct values the effects hold for the key, in the order met, each read by `read` (bool(const
    // boost::any&, T&)) and joining unless `same` finds it among those met. False when some effect's value
    // cannot be read: the row then shows its mixed state, the value stays as stored, and the first such
    // value of each key in this process is reported on standard error.
    template <typename T, typename Read, typename Same>
    bool distinctValues(const ConfigurableEffectList& effects, Read read, Same same, std::vector<T>* distinct) const
    {
        const Orbel::Foundation::String parameter = key();
        for (const auto& effect : effects) {
            const boost::any value = effect->parameterForKey(parameter);
            T converted{};
            if (!read(value, converted)) {
                reportUnreadableValue(value);
                return false;
            }
            const auto known = [&](const T& met) { return same(met, converted); };
            if (std::none_of(distinct->begin(), distinct->end(), known))
                distinct->push_back(converted);
        }
        return true;
    }

private:
    void reportUnreadableValue(const boost::any& value) const;

    ConfigurableEffectParametersController* m_parameters_controller;
    Orbel::Foundation::Properties m_description;
};
