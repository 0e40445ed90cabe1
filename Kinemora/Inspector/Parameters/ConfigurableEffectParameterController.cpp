/*
 * Holds what the parameter editors share: the description each was made from, the way back to the
 * panel, and the notice about values they cannot show. The key is read from the description at
 * each use, and an edit goes to the panel together with it. The set of reported keys is common to
 * all panels, so refilling a pane does not repeat a notice.
 */
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include <boost/core/demangle.hpp>

#include <QString>

#include <iostream>
#include <set>

namespace {

// The keys whose unreadable value has been reported in this process.
std::set<Orbel::Foundation::String>& reportedUnreadableParameterKeys()
{
    static std::set<Orbel::Foundation::String> keys;
    return keys;
}

} // namespace

ConfigurableEffectParameterController::ConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : QObject(parametersController)
    , m_parameters_controller(parametersController)
    , m_description(description)
{
}

ConfigurableEffectParameterController::~ConfigurableEffectParameterController() = default;

Orbel::Foundation::String ConfigurableEffectParameterController::key() const
{
    return boost::any_cast<Orbel::Foundation::String>(
        m_description.propertyForKey(Orbel::Imaging::TRANSITION_DESCRIPTION_KEY));
}

void ConfigurableEffectParameterController::reportValues(const ConfigurableEffectValueArray& values)
{
    m_parameters_controller->setConfigurableEffectParameter(values, key());
}

void ConfigurableEffectParameterController::reportUnreadableValue(const boost::any& value) const
{
    const Orbel::Foundation::String parameter = key();
    // insert gives false in second when the key is already in the set, so one call both tests and
    // records it.
    if (!reportedUnreadableParameterKeys().insert(parameter).second)
        return;
    // An empty boost::any reports the type void, so it is named separately.
    const std::string type = value.empty() ? std::string("nothing") : boost::core::demangle(value.type().name());
    std::cerr << "Kinemora: the effect parameter \"" << Orbel::Foundation::getQString(parameter).toStdString()
              << "\" holds " << type << ", which its editor cannot show; it is shown as mixed and kept as stored"
              << std::endl;
}
