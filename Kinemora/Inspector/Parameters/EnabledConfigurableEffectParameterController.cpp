/*
 * Shows one boolean parameter of the inspected effects as a three-state check box and reports a
 * change of the box as a single bool. inspect fills the box with its signals blocked, so that
 * showing values does not come back as an edit. The box exists from build on, and the other
 * methods work on it.
 */
#include "Kinemora/Inspector/Parameters/EnabledConfigurableEffectParameterController.h"

#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <set>
#include <vector>

void EnabledConfigurableEffectParameterController::build(QVBoxLayout* row)
{
    m_check_box = new QCheckBox;
    m_check_box->setTristate(true);
    row->addWidget(m_check_box, -1, Qt::AlignLeft);
}

void EnabledConfigurableEffectParameterController::inspect(const ConfigurableEffectList& effects)
{
    std::vector<bool> values;
    const bool readable = distinctValues(effects, readParameterExactly<bool>, std::equal_to<bool>(), &values);
    // One entry when the effects agree, two when they differ, none when the values cannot be read
    // as bool.
    const std::set<bool> flags = readable ? std::set<bool>(values.begin(), values.end()) : std::set<bool>();
    const QSignalBlocker blocker(m_check_box);
    fillTriState(m_check_box, flags);
}

void EnabledConfigurableEffectParameterController::connectAll()
{
    connect(m_check_box, &QCheckBox::stateChanged, this, &EnabledConfigurableEffectParameterController::stateChanged,
            Qt::UniqueConnection);
}

void EnabledConfigurableEffectParameterController::disconnectAll()
{
    disconnect(m_check_box, &QCheckBox::stateChanged, this,
               &EnabledConfigurableEffectParameterController::stateChanged);
}

void EnabledConfigurableEffectParameterController::stateChanged(int state)
{
    // A click takes a three-state box from unchecked to partly checked, so the partial state has
    // to count as on: otherwise switching on would report false.
    reportValues({state != Qt::Unchecked});
}
