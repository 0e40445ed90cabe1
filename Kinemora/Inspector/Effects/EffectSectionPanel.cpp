// The frame, disclosure and parameter panel of an effect section.
#include "Kinemora/Inspector/Effects/EffectSectionPanel.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// The header and the view have no parent until the column takes them in, which makes both children
// of `section`. The two stretches are the view's items 0 and 1, and the panel's place counts on
// them.
QHBoxLayout* effectSectionColumn(QWidget* section, DisclosureView** view)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    *view = new DisclosureView;
    (*view)->contentLayout()->addStretch(0);
    (*view)->contentLayout()->addStretch(0);
    column->addWidget(header);
    column->addWidget(*view);
    return headerRow;
}

// With a null parent the button has no owner until a layout takes it in.
DisclosureButton* effectSectionDisclosureButton(DisclosureView* view, QWidget* parent)
{
    auto* button = new DisclosureButton(parent);
    button->setStyleSheet(QStringLiteral("border: none;"));
    QObject::connect(button, &DisclosureButton::opened, view, &DisclosureView::slideIn);
    QObject::connect(button, &DisclosureButton::closed, view, &DisclosureView::slideOut);
    return button;
}

std::list<Orbel::Foundation::Properties> effectSectionParameterDescriptions(const Orbel::Foundation::String& identifier)
{
    const auto plugIn =
        Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(identifier);
    return plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>{};
}

// Every rebuild starts here; on a section's first one the controller is still null and nothing
// happens. Clearing the caller's own pointer keeps a second call from deleting twice.
void removeEffectSectionPanel(DisclosureView* view, ConfigurableEffectParametersController*& controller,
                              QObject* section)
{
    if (!controller)
        return;
    QWidget* panel = controller->widget();
    view->contentLayout()->removeWidget(panel);
    delete panel;
    controller->disconnectAll();
    QObject::disconnect(controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, section,
                        nullptr);
    delete controller;
    controller = nullptr;
}

// Place 1 lies between the stretches only while no panel is there: stretch, stretch becomes
// stretch, panel, stretch. An old panel left in would be pushed to place 2 and stay beside the new
// one.
void showEffectSectionPanel(DisclosureView* view, ConfigurableEffectParametersController* controller)
{
    view->contentLayout()->insertWidget(1, controller->widget());
}
