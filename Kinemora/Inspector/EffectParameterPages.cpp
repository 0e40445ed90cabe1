// The cached parameter panels of a pane, one page each.
#include "Kinemora/Inspector/EffectParameterPages.h"

#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"

#include <QStackedWidget>

#include <utility>

EffectParameterPages::EffectParameterPages(QWidget* pane, Descriptions descriptions, Prepare prepare)
    : m_pane(pane)
    , m_descriptions(std::move(descriptions))
    , m_prepare(std::move(prepare))
    , m_stack(new QStackedWidget)
{
    // This blank page must be added first: showEmptyPage relies on it having index 0.
    m_stack->addWidget(new QWidget);
}

// The former current panel is replaced without being disconnected, so a pane has to call
// disconnectCurrentPanel before this, while that panel can still be reached as the current one.
ConfigurableEffectParametersController* EffectParameterPages::showPanel(const QString& identifier)
{
    Lookup& lookup = m_configurable_effect_parameters_controller_lookup;
    if (!lookup.contains(identifier)) {
        auto* controller = new ConfigurableEffectParametersController(m_pane);
        if (m_prepare)
            m_prepare(*controller);
        controller->build(m_descriptions(identifier));
        // Stored only after it is built, so an exception while building leaves no half-made panel
        // in the lookup.
        lookup.insert(identifier, controller);
        m_stack->addWidget(controller->widget());
    }
    DoThrowCheck(lookup.count(identifier) == 1);
    m_current = lookup.value(identifier);
    m_stack->setCurrentWidget(m_current->widget());
    return m_current;
}

void EffectParameterPages::showEmptyPage()
{
    m_current = nullptr;
    m_stack->setCurrentIndex(0);
}
