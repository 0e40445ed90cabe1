/*
 * Shows the parameters of one fixed plug-in and turns the user's edits into signals, without
 * storing a value itself. A rebuild makes the controller and its panel, hooks up the sliders, asks
 * the owner for values and then shows the panel. An edit is reported with the plug-in's
 * identifier, and the argument-free `inspect` signal that follows asks the owner to call `inspect`
 * with its effects. Signals sent while the constructor runs come before the owner has connected,
 * so the owner has to do the first inspection itself.
 */
#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/DisclosureView.h"
#include "Kinemora/Inspector/Effects/EffectSectionPanel.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Exception.h"
#include "UILibrary/Widgets/SliderDragEnding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr char EffectSectionSource[] = "Kinemora/EffectSectionWidget2";

// Equal minimum and maximum widths make fixed columns, so the rows line up. The `#label` and
// `#units` rules reach only labels with those object names; the plug-in's name in the header has
// none and keeps its natural width.
const char* const EffectSectionStyleSheet =
    "* QLabel { font-size: 11px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

const char* const RestoreButtonStyle = "QPushButton { border: none; image: url(:/images/RestoreControl.png); } "
                                       "QPushButton:pressed { image: url(:/images/RestorePressedControl.png); }";

} // namespace

EffectSectionWidget2::EffectSectionWidget2(const Orbel::Foundation::String& identifier, QWidget* parent)
    : QWidget(parent)
    , m_identifier(identifier)
    , m_clock(calendarClock())
{
    setStyleSheet(QLatin1String(EffectSectionStyleSheet));
    // The header and the view join the section first, so a failed check leaves nothing without an owner.
    QHBoxLayout* headerRow = effectSectionColumn(this, &m_disclosure_view);
    headerRow->setSpacing(6);

    rebuildContent();

    m_disclosure_view->hide();
    connect(m_disclosure_view, &DisclosureView::resized, this, &EffectSectionWidget2::resized);
    // The button gets the header as its parent at once because the check below can still fail. The
    // name label and the restore button are made after the check and get theirs from the layout.
    m_disclosure_button = effectSectionDisclosureButton(m_disclosure_view, headerRow->parentWidget());

    const auto clip_effect_plug_in =
        Orbel::MotionFramework::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(m_identifier);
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
    // The name is both a two-argument slot and a three-argument signal; the template's parameter
    // type selects the slot.
    rebuildEffectSectionPanel(this, m_disclosure_view, m_controller, m_identifier,
                              &Self::setConfigurableEffectParameterForKey);
    // The sliders belong to the panel and are new after each rebuild, so they are connected here
    // and not once in the constructor.
    for (QSlider* slider : m_controller->widget()->findChildren<QSlider*>()) {
        endDragWhenWindowBlocked(slider);
        connect(slider, &QSlider::sliderPressed, this, &Self::editDragStarted);
        connect(slider, &QSlider::sliderReleased, this, &Self::editDragFinished);
    }

    // This is the signal without arguments, not the method that takes effects. It is sent before
    // the panel is shown, so a directly connected owner fills in the values first.
    emit inspect();
    showEffectSectionPanel(m_disclosure_view, m_controller);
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
    // Three arguments select the signal, so the slot does not call itself.
    emit setConfigurableEffectParameterForKey(m_identifier, values.at(draws.indexBelow(values.size())), key);
    emit inspect();
}

void EffectSectionWidget2::restoreClicked()
{
    emit restore(m_identifier);
}
