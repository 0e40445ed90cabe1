// The title shadow panel: its widgets and the dial's angle arithmetic.
#include "Kinemora/Inspector/ShadowDialog.h"

#include "Kinemora/Inspector/TitleStyleDialogFrame.h"
#include "UILibrary/Wells/ColorWell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDial>
#include <QSlider>

#include <cmath>

namespace {

constexpr double ShadowTwoPi = 6.283185307179586;
// The distance and blur sliders hold hundredths.
constexpr float ShadowSliderSteps = 100.0f;
// Single precision leaves whole degrees a hair short (315 degrees read as 314.99999): that much is let
// through before truncating, so an angle loaded and sent again keeps its degree.
constexpr double ShadowDegreeTolerance = 1e-3;

const char* const ShadowDialogLabelName = "shadow-label";

// The range stands for 0.00 to 10.00 in hundredths, and the starting position for 2.00.
QSlider* shadowDialogSlider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 1000);
    slider->setValue(200);
    return slider;
}

} // namespace

float shadowAngleRadiansForDial(int position)
{
    // The dial turns against the angle, with angle zero at position 270. Positions 0 to 360 give
    // 270 down to -90 degrees, and the negative ones are lifted by one turn: position 315 gives
    // -45 degrees, which becomes 315 degrees, about 5.498 radians.
    auto radians = static_cast<float>((270 - position) * ShadowTwoPi / 360.0);
    if (radians < 0)
        radians = static_cast<float>(radians + ShadowTwoPi);
    if (radians > ShadowTwoPi)
        radians = static_cast<float>(radians - ShadowTwoPi);
    return radians;
}

// The reverse of shadowAngleRadiansForDial for whole degrees: 225 degrees gives 270 - 225 = 45,
// and 315 degrees gives -45, which becomes 315. Position 360 comes back as 0, since both stand for
// 270 degrees. One turn at most is added or taken, so an angle above 630 degrees would not land on
// the dial.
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
    QVBoxLayout* column =
        titleStyleDialogColumn(this, tr("Select Shadow"),
                               QStringLiteral("* QLabel#label { min-width: 96px; max-width: 96px; padding-left: 18px; }"
                                              "* QLabel#shadow-label { min-width: 120px; max-width: 120px; }"
                                              "* QDial { max-width: 30px; max-height: 30px; }"
                                              "* QSlider { min-width: 100px; max-width: 100px; }"),
                               4);

    m_enabled_box = new QCheckBox(tr("Shadow Enabled"));
    m_enabled_box->setChecked(false);
    column->addWidget(m_enabled_box);

    m_distance_slider = shadowDialogSlider();
    m_angle_dial = new QDial;
    // The dial is a full circle whose two ends, 0 and 360, meet in the same direction.
    m_angle_dial->setWrapping(true);
    m_angle_dial->setRange(0, 360);
    m_angle_dial->setValue(315);
    column->addWidget(
        titleStyleDialogRow(ShadowDialogLabelName, tr("Offset"), {m_distance_slider, m_angle_dial}, 8, true));

    m_blur_slider = shadowDialogSlider();
    column->addWidget(titleStyleDialogRow(ShadowDialogLabelName, tr("Blur"), {m_blur_slider}, 8, true));

    m_color_well = new ColorWell(tr("Shadow Color"));
    m_color_well->setColor(QColor(0, 0, 0, 255));
    column->addWidget(titleStyleDialogRow(ShadowDialogLabelName, tr("Color"), {m_color_well}, 0, true));

    // The slots are connected after the starting values are set, so building the panel sends no
    // shadow. Connecting earlier would announce half-built states read from widgets that do not
    // exist yet.
    connect(m_enabled_box, &QCheckBox::stateChanged, this, &ShadowDialog::enabledStateChanged);
    connect(m_distance_slider, &QSlider::valueChanged, this, &ShadowDialog::distanceValueChanged);
    connect(m_angle_dial, &QDial::valueChanged, this, &ShadowDialog::angleRadiansValueChanged);
    connect(m_blur_slider, &QSlider::valueChanged, this, &ShadowDialog::blurValueChanged);
    connect(m_color_well, &ColorWell::colorChanged, this, &ShadowDialog::colorChanged);
    setFocus(Qt::OtherFocusReason);
}

// Each setter that changes its widget runs a slot, which would send a mix of new and old values.
// The caller has to block this dialog's signals meanwhile: the slots still run, but what they emit
// is dropped.
void ShadowDialog::setCurrentShadow(bool enabled, float angle_radians, float distance, float blur, const QColor& color)
{
    m_enabled_box->setChecked(enabled);
    m_angle_dial->setValue(shadowDialForAngleRadians(angle_radians));
    // A distance of 2.5 becomes position 250. The slider holds anything beyond its range at the
    // nearest end, so 12 shows as 1000 and would be sent on as 10.
    m_distance_slider->setValue(static_cast<int>(std::trunc(distance * ShadowSliderSteps)));
    m_blur_slider->setValue(static_cast<int>(std::trunc(blur * ShadowSliderSteps)));
    m_color_well->setColor(color);
}

// The widgets are the only store of the shadow's values, so all five are read back from them each
// time, with the slider positions divided down again: 250 is sent as 2.5.
void ShadowDialog::sendShadowChanged()
{
    emit currentShadowChanged(m_enabled_box->isChecked(), shadowAngleRadiansForDial(m_angle_dial->value()),
                              m_distance_slider->value() / ShadowSliderSteps,
                              m_blur_slider->value() / ShadowSliderSteps, m_color_well->color());
}

// The new value passed by the signal is ignored here and in the slots below, because
// sendShadowChanged reads the widgets, which already hold it.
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
