#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Exception.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr char EffectSectionSource[] = "Kinemora/EffectSectionWidget2";

const char* const EffectSectionStyleSheet =
    "* QLabel { font-size: 11px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

const char* const RestoreButtonStyle = "QPushButton { border: none; image: url(:/images/RestoreControl.png); } "
                                       "QPushButton:pressed { image: url(:/images/RestorePressedControl.png); }";

std::shared_ptr<Orbel::MotionFramework::ClipEffectPlugIn> sectionPlugIn(const Orbel::Foundation::String& identifier)
{
    return Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(identifier);
}

} // namespace

EffectSectionWidget2::EffectSectionWidget2(const Orbel::Foundation::String& identifier, QWidget* parent)
    : QWidget(parent)
    , m_identifier(identifier)
    , m_clock(calendarClock())
{
    setStyleSheet(QLatin1String(EffectSectionStyleSheet));
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(6);
    m_disclosure_view = new DisclosureView;
    m_disclosure_view->contentLayout()->addStretch(0);
    m_disclosure_view->contentLayout()->addStretch(0);
    // The header and the view join the section first, so a failed check leaves nothing without an owner.
    section->addWidget(header);
    section->addWidget(m_disclosure_view);

    rebuildContent();

    m_disclosure_view->hide();
    connect(m_disclosure_view, &DisclosureView::resized, this, &EffectSectionWidget2::resized);
    m_disclosure_button = new DisclosureButton(header);
    m_disclosure_button->setStyleSheet(QStringLiteral("border: none;"));
    connect(m_disclosure_button, &DisclosureButton::opened, m_disclosure_view, &DisclosureView::slideIn);
    connect(m_disclosure_button, &DisclosureButton::closed, m_disclosure_view, &DisclosureView::slideOut);

    const auto clip_effect_plug_in = sectionPlugIn(m_identifier);
    DoThrowIn(EffectSectionSource, clip_effect_plug_in != NULL);

    m_name_label = new QLabel(Orbel::Foundation::getQString(clip_effect_plug_in->displayName()));
    m_name_label->setStyleSheet(QStringLiteral("font-size: 11px"));
    m_restore_button = new QPushButton;
    m_restore_button->setStyleSheet(QLatin1String(RestoreButtonStyle));
    connect(m_restore_button, &QPushButton::clicked, this, &EffectSectionWidget2::restoreClicked);

    headerRow->addWidget(m_disclosure_button);
    headerRow->addWidget(m_name_label);
    headerRow->addStretch(0);
    headerRow->addWidget(m_restore_button);
}

void EffectSectionWidget2::inspect(const ConfigurableEffectList& effects)
{
    m_controller->inspect(effects);
}

void EffectSectionWidget2::rebuildContent()
{
    using Self = EffectSectionWidget2;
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

    const auto plugIn = sectionPlugIn(m_identifier);
    const std::list<Orbel::Foundation::Properties> descriptions =
        plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>{};
    m_controller = new ConfigurableEffectParametersController(this);
    m_controller->build(descriptions);
    m_controller->connectAll();
    connect(m_controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this, onEdit);
    for (QSlider* slider : m_controller->widget()->findChildren<QSlider*>()) {
        connect(slider, &QSlider::sliderPressed, this, &Self::editDragStarted);
        connect(slider, &QSlider::sliderReleased, this, &Self::editDragFinished);
    }

    emit inspect();
    m_disclosure_view->contentLayout()->insertWidget(1, m_controller->widget());
    m_controller->widget()->adjustSize();
    emit resized();
}

void EffectSectionWidget2::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                                const Orbel::Foundation::String& key)
{
    // Nothing was chosen: there is nothing to apply.
    if (values.empty())
        return;
    PaneRandomDraws draws(m_clock);
    emit setConfigurableEffectParameterForKey(m_identifier, values.at(draws.indexBelow(values.size())), key);
    emit inspect();
}

void EffectSectionWidget2::restoreClicked()
{
    emit restore(m_identifier);
}
