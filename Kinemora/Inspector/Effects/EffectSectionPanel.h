#pragma once
// What the effects dialog's sections and the Effects tab's sections share: a column of a header over a
// disclosure view, the disclosure button that opens and closes the view, and the parameter panel of a
// clip-effect plug-in between the view's two stretches, made anew whenever the section rebuilds it.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <list>

class DisclosureButton;
class DisclosureView;
class QHBoxLayout;
class QObject;
class QWidget;

// The section's column (margins and spacing 0) of a header over a new disclosure view, whose content
// holds the two stretches the panel goes between. Returns the header's row (margins 0).
QHBoxLayout* effectSectionColumn(QWidget* section, DisclosureView** view);
// A borderless disclosure button that opens and closes the view.
DisclosureButton* effectSectionDisclosureButton(DisclosureView* view, QWidget* parent = nullptr);

// The parameter descriptions of the clip-effect plug-in of the identifier; none for an unknown one.
std::list<Orbel::Foundation::Properties>
effectSectionParameterDescriptions(const Orbel::Foundation::String& identifier);
// The panel taken out of the view and deleted, its controller disconnected from the section and deleted;
// the controller is null afterwards. Nothing for a null controller.
void removeEffectSectionPanel(DisclosureView* view, ConfigurableEffectParametersController*& controller,
                              QObject* section);
// The panel shown between the view's stretches.
void showEffectSectionPanel(DisclosureView* view, ConfigurableEffectParametersController* controller);

// The section's panel replaced by a new one for the plug-in of the identifier (an empty one for an unknown
// plug-in): its controller a child of the section, its editors connected and its edits going to the
// section's slot. The section inspects it, then shows it.
template <typename Section>
void rebuildEffectSectionPanel(Section* section, DisclosureView* view,
                               ConfigurableEffectParametersController*& controller,
                               const Orbel::Foundation::String& identifier,
                               void (Section::*onEdit)(const ConfigurableEffectValueArray&,
                                                       const Orbel::Foundation::String&))
{
    removeEffectSectionPanel(view, controller, section);
    const std::list<Orbel::Foundation::Properties> descriptions = effectSectionParameterDescriptions(identifier);
    controller = new ConfigurableEffectParametersController(section);
    controller->build(descriptions);
    controller->connectAll();
    QObject::connect(controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, section,
                     onEdit);
}
