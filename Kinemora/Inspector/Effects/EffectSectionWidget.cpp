/*
 * Lets the user pick the plug-in of one effect and edit its parameters, writing straight into the
 * shared effect object. A choice in the selector changes the effect's identifier and rebuilds the
 * panel; an edit in the panel sets one parameter and shows the effect again. Each rebuild makes a
 * new controller, fills it from the effect, puts its panel into the disclosure view and then
 * reports the change of size.
 */
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "Kinemora/Inspector/Effects/EffectSectionPanel.h"
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

#include <iterator>
#include <stdexcept>

namespace {

constexpr int EffectSectionMinimumWidth = 240;

QPushButton* effectSectionIconButton(const char* resource)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(QLatin1String(resource)));
    button->setStyleSheet(QStringLiteral("border: none;"));
    return button;
}

} // namespace

// `effect` must not be null: the first rebuild already reads its identifier.
EffectSectionWidget::EffectSectionWidget(const Orbel::MotionFramework::ConfigurableEffectPtr& effect,
                                         EffectListModel* effects, QWidget* parent)
    : QGroupBox(parent)
    , m_effect(effect)
    , m_clock(calendarClock())
{
    setMinimumWidth(EffectSectionMinimumWidth);
    QHBoxLayout* headerRow = effectSectionColumn(this, &m_disclosure_view);
    m_disclosure_button = effectSectionDisclosureButton(m_disclosure_view);
    m_selector = new QComboBox;
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_remove_button = effectSectionIconButton(":/images/SubtractControl.png");
    m_add_button = effectSectionIconButton(":/images/AddControl.png");
    buttonRow->addWidget(m_remove_button);
    buttonRow->addWidget(m_add_button);
    headerRow->addWidget(m_disclosure_button);
    headerRow->addWidget(m_selector, 1);
    headerRow->addWidget(buttons);

    // The view must exist by now, since the panel goes into it.
    rebuildContent();
    m_disclosure_view->hide();
    connect(m_disclosure_view, &DisclosureView::resized, this, &EffectSectionWidget::resized);

    // Setting a model makes the combo box select its first row. The change handler is connected
    // only after the effect's own row is chosen; otherwise building a section would give its
    // effect the first plug-in.
    m_selector->setModel(effects);
    m_selector->setCurrentIndex(
        effects ? effects->indexOfEffectWithIdentifier(Orbel::Foundation::getQString(m_effect->identifier())) : -1);
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EffectSectionWidget::selectorIndexChanged);
    connect(m_add_button, &QPushButton::pressed, this, &EffectSectionWidget::addButtonPressed);
    connect(m_remove_button, &QPushButton::pressed, this, &EffectSectionWidget::removeButtonPressed);
}

void EffectSectionWidget::selectorIndexChanged(int index)
{
    // The selector's row is used as a place among the manager's plug-ins, so the model must list
    // the same plug-ins in the same order. With 5 of them, 0 to 4 pass; 5 and the -1 of no
    // selection throw.
    const auto plugIns = Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugIns();
    if (index < 0 || std::size_t(index) >= plugIns.size())
        throw std::out_of_range("EffectSectionWidget: no clip-effect plug-in at the selector's index");
    m_effect->setIdentifier((*std::next(plugIns.begin(), index))->identifier());
    rebuildContent();
}

void EffectSectionWidget::addButtonPressed()
{
    emit addPressed(m_effect);
}

void EffectSectionWidget::removeButtonPressed()
{
    emit removePressed(m_effect);
}

void EffectSectionWidget::rebuildContent()
{
    rebuildEffectSectionPanel(this, m_disclosure_view, m_controller, m_effect->identifier(),
                              &EffectSectionWidget::setConfigurableEffectParameterForKey);
    // This needs the controller just made; `resized` comes last so that listeners measure the new
    // panel.
    inspect();
    showEffectSectionPanel(m_disclosure_view, m_controller);
    emit resized();
}

void EffectSectionWidget::inspect()
{
    m_controller->inspect({m_effect});
}

void EffectSectionWidget::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                               const Orbel::Foundation::String& key)
{
    // Nothing was chosen: there is nothing to set.
    if (values.empty())
        return;
    PaneRandomDraws draws(m_clock);
    // With a single value, index 0 is the only one `at` accepts. Inspecting afterwards makes the
    // panel show the value drawn.
    m_effect->setParameterForKey(values.at(draws.indexBelow(values.size())), key);
    inspect();
}
