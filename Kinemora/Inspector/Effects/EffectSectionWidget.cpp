#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>
#include <random>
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

EffectSectionWidget::EffectSectionWidget(const Orbel::MotionFramework::ConfigurableEffectPtr& effect,
                                         EffectListModel* effects, QWidget* parent)
    : QGroupBox(parent)
    , m_effect(effect)
    , m_clock([] { return std::time(nullptr); })
{
    setMinimumWidth(EffectSectionMinimumWidth);
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    m_disclosure_button = new DisclosureButton;
    m_disclosure_button->setStyleSheet(QStringLiteral("border: none;"));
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

    m_disclosure_view = new DisclosureView;
    m_disclosure_view->contentLayout()->addStretch(0);
    m_disclosure_view->contentLayout()->addStretch(0);
    section->addWidget(header);
    section->addWidget(m_disclosure_view);

    rebuildContent();
    m_disclosure_view->hide();
    connect(m_disclosure_view, &DisclosureView::resized, this, &EffectSectionWidget::resized);
    connect(m_disclosure_button, &DisclosureButton::opened, m_disclosure_view, &DisclosureView::slideIn);
    connect(m_disclosure_button, &DisclosureButton::closed, m_disclosure_view, &DisclosureView::slideOut);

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
    using Self = EffectSectionWidget;
    const auto onEdit = QOverload<const ConfigurableEffectValueArray&, const Orbel::Foundation::String&>::of(
        &Self::setConfigurableEffectParameterForKey);
    if (m_controller) {
        QWidget* panel = m_controller->widget();
        m_disclosure_view->contentLayout()->removeWidget(panel);
        delete panel;
        m_controller->disconnectAll();
        disconnect(m_controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this,
                   onEdit);
        delete m_controller;
        m_controller = nullptr;
    }

    const auto plugIn = Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(
        m_effect->identifier());
    const std::list<Orbel::Foundation::Properties> descriptions =
        plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>{};
    m_controller = new ConfigurableEffectParametersController(this);
    m_controller->build(descriptions);
    m_controller->connectAll();
    connect(m_controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this, onEdit);

    inspect();
    m_disclosure_view->contentLayout()->insertWidget(1, m_controller->widget());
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
    std::mt19937 generator(static_cast<std::mt19937::result_type>(m_clock()));
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    m_effect->setParameterForKey(values.at(pick(generator)), key);
    inspect();
}
