// The title shadow panel: its widgets and the dial's angle arithmetic.
#include "Kinemora/Inspector/ShadowDialog.h"

#include "UILibrary/Wells/ColorWell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDial>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>

#include <cmath>

namespace {

constexpr double ShadowTwoPi = 6.283185307179586;
// The distance and blur sliders hold hundredths.
constexpr float ShadowSliderSteps = 100.0f;
// Single precision leaves whole degrees a hair short (315 degrees read as 314.99999): that much is let
// through before truncating, so an angle loaded and sent again keeps its degree.
constexpr double ShadowDegreeTolerance = 1e-3;

QHBoxLayout* shadowDialogRow(QWidget* row, int spacing)
{
    auto* box = new QHBoxLayout(row);
    box->setSpacing(spacing);
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

QLabel* shadowDialogLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("shadow-label"));
    return label;
}

QSlider* shadowDialogSlider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 1000);
    slider->setValue(200);
    return slider;
}

void addShadowRowSpacer(QHBoxLayout* row)
{
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

float shadowAngleRadiansForDial(int position)
{
    auto radians = static_cast<float>((270 - position) * ShadowTwoPi / 360.0);
    if (radians < 0)
        radians = static_cast<float>(radians + ShadowTwoPi);
    if (radians > ShadowTwoPi)
        radians = static_cast<float>(radians - ShadowTwoPi);
    return radians;
}

int shadowDialForAngleRadians(float radians)
{
    const float scaled = radians * 360.0f;
    const auto degrees = static_cast<int>(std::trunc(scaled / ShadowTwoPi + ShadowDegreeTolerance));
    int position = 270 - degrees;
    if (position > 360)
        position -= 360;
    if (position < 0)
        position += 360;
    return position;
}

ShadowDialog::ShadowDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Select Shadow"));
    setWindowFlags(Qt::Dialog);
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("* QLabel#label { min-width: 96px; max-width: 96px; padding-left: 18px; }"
                                 "* QLabel#shadow-label { min-width: 120px; max-width: 120px; }"
                                 "* QDial { max-width: 30px; max-height: 30px; }"
                                 "* QSlider { min-width: 100px; max-width: 100px; }"));
    setContentsMargins(4, 8, 4, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setSpacing(4);
    column->setContentsMargins(0, 4, 0, 0);

    m_enabled_box = new QCheckBox(tr("Shadow Enabled"));
    m_enabled_box->setChecked(false);
    column->addWidget(m_enabled_box);

    auto* offsetRow = new QWidget;
    QHBoxLayout* offset = shadowDialogRow(offsetRow, 8);
    m_distance_slider = shadowDialogSlider();
    m_angle_dial = new QDial;
    m_angle_dial->setWrapping(true);
    m_angle_dial->setRange(0, 360);
    m_angle_dial->setValue(315);
    offset->addWidget(shadowDialogLabel(tr("Offset")));
    offset->addWidget(m_distance_slider);
    offset->addWidget(m_angle_dial);
    addShadowRowSpacer(offset);
    column->addWidget(offsetRow);

    auto* blurRow = new QWidget;
    QHBoxLayout* blur = shadowDialogRow(blurRow, 8);
    m_blur_slider = shadowDialogSlider();
    blur->addWidget(shadowDialogLabel(tr("Blur")));
    blur->addWidget(m_blur_slider);
    addShadowRowSpacer(blur);
    column->addWidget(blurRow);

    auto* colorRow = new QWidget;
    QHBoxLayout* colorBox = shadowDialogRow(colorRow, 0);
    m_color_well = new ColorWell(tr("Shadow Color"));
    m_color_well->setColor(QColor(0, 0, 0, 255));
    colorBox->addWidget(shadowDialogLabel(tr("Color")));
    colorBox->addWidget(m_color_well);
    addShadowRowSpacer(colorBox);
    column->addWidget(colorRow);

    layout->addWidget(inner);
    layout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_enabled_box, &QCheckBox::stateChanged, this, &ShadowDialog::enabledStateChanged);
    connect(m_distance_slider, &QSlider::valueChanged, this, &ShadowDialog::distanceValueChanged);
    connect(m_angle_dial, &QDial::valueChanged, this, &ShadowDialog::angleRadiansValueChanged);
    connect(m_blur_slider, &QSlider::valueChanged, this, &ShadowDialog::blurValueChanged);
    connect(m_color_well, &ColorWell::colorChanged, this, &ShadowDialog::colorChanged);
    setFocus(Qt::OtherFocusReason);
}

void ShadowDialog::setCurrentShadow(bool enabled, float angle_radians, float distance, float blur, const QColor& color)
{
    m_enabled_box->setChecked(enabled);
    m_angle_dial->setValue(shadowDialForAngleRadians(angle_radians));
    m_distance_slider->setValue(static_cast<int>(std::trunc(distance * ShadowSliderSteps)));
    m_blur_slider->setValue(static_cast<int>(std::trunc(blur * ShadowSliderSteps)));
    m_color_well->setColor(color);
}

void ShadowDialog::sendShadowChanged()
{
    emit currentShadowChanged(m_enabled_box->isChecked(), shadowAngleRadiansForDial(m_angle_dial->value()),
                              m_distance_slider->value() / ShadowSliderSteps,
                              m_blur_slider->value() / ShadowSliderSteps, m_color_well->color());
}

void ShadowDialog::enabledStateChanged(int)
{
    sendShadowChanged();
}

void ShadowDialog::distanceValueChanged(int)
{
    sendShadowChanged();
}

void ShadowDialog::angleRadiansValueChanged(int)
{
    sendShadowChanged();
}

void ShadowDialog::blurValueChanged(int)
{
    sendShadowChanged();
}

void ShadowDialog::colorChanged(QColor)
{
    sendShadowChanged();
}
