/*
 * Shows one effect parameter in a colour well and hands a colour chosen there to the panel. The
 * well is filled with its signals blocked, so showing a value does not come back through
 * colorChanged as an edit.
 */
#include "Kinemora/Inspector/Parameters/ColorConfigurableEffectParameterController.h"

#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"
#include "OrbelFoundation/Color.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <vector>

void ColorConfigurableEffectParameterController::build(QVBoxLayout* row)
{
    m_color_well = new ColorWell(tr("Color"));
    row->addWidget(m_color_well, -1, Qt::AlignLeft);
}

void ColorConfigurableEffectParameterController::inspect(const ConfigurableEffectList& effects)
{
    using Orbel::Graphics::Color;
    std::vector<Color> values;
    const bool readable = distinctValues(effects, readParameterExactly<Color>, std::equal_to<Color>(), &values);
    // Setting a colour makes the well signal.
    const QSignalBlocker blocker(m_color_well);
    // Two effects that are both red leave one distinct value and show red; red and blue leave two,
    // and an empty list leaves none, so both show gray.
    m_color_well->setColor(getQColor(readable && values.size() == 1 ? values.front() : Color::gray()));
}

void ColorConfigurableEffectParameterController::connectAll()
{
    // A repeated call adds no second connection, so one choice is reported once.
    connect(m_color_well, &ColorWell::colorChanged, this, &ColorConfigurableEffectParameterController::colorChanged,
            Qt::UniqueConnection);
}

void ColorConfigurableEffectParameterController::disconnectAll()
{
    disconnect(m_color_well, &ColorWell::colorChanged, this, &ColorConfigurableEffectParameterController::colorChanged);
}

void ColorConfigurableEffectParameterController::colorChanged(const QColor& color)
{
    reportValues({Orbel::Graphics::makeColor(color)});
}
