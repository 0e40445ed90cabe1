/*
 * Edits one number shared by a list of effects with a slider and, for some kinds, a text field.
 * The scale passed to the constructor drives it all: build takes the widget settings from it, and
 * positionOfValue and valueOfPosition convert between values and slider positions. build must run
 * before the other methods, which use the slider it creates. inspect reads the effects and fills
 * the widgets through show, with their signals blocked so that filling reports nothing. Edits
 * travel the other way, through valueChanged or editingFinished to reportValues.
 */
#include "Kinemora/Inspector/Parameters/SliderConfigurableEffectParameterController.h"

#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// clang-format off
// Range; slider minimum width and horizontal policy; text field and its minimum width; slider offset and
// factor; text factor and decimals; mixed position; tolerance.
constexpr SliderParameterScale AngleSliderScale            {0, 360,  120, QSizePolicy::Minimum,   true, 0,   0, 1,    1,   0, 180, 0.001f};
// Offset 0 and factor 1 make the slider position the value itself. A value of 10 lies below the
// range and puts the slider at 20.
constexpr SliderParameterScale RadiusSliderScale           {20, 120, 120, QSizePolicy::Minimum,   true, 0,   0, 1,    1,   0, 100, 0.001f};
// A value of 0.25 stands at position 250 and reads "25" in the text field.
constexpr SliderParameterScale PercentageSliderScale       {0, 1000, 0,   QSizePolicy::Expanding, true, 0,   0, 1000, 100, 0, 500, 0.001f};
// The 50 is the text field's minimum width, not an offset. A value of 0.25 stands at position 250
// and reads "0.25".
constexpr SliderParameterScale MotionConcurrencySliderScale{0, 1000, 120, QSizePolicy::Minimum,   true, 50,  0, 1000, 1,   2, 500, 0.001f};
// With offset 1 and factor 500, -1 maps to 0, 0 to 500 and 1 to 1000. The mixed position is
// therefore also where the value 0 stands.
constexpr SliderParameterScale BalanceSliderScale          {0, 1000, 0,   QSizePolicy::Expanding, false, 0,  1, 500,  1,   0, 500, 0.001f};
constexpr SliderParameterScale OverlapSliderScale          {0, 1000, 0,   QSizePolicy::Expanding, false, 0,  0, 1000, 1,   0, 500, 0.1f};
// clang-format on

} // namespace

// The scale is copied into the controller and is const there, so a kind cannot change after
// construction.
SliderConfigurableEffectParameterController::SliderConfigurableEffectParameterController(
    const SliderParameterScale& scale, const Orbel::Foundation::Properties& description,
    ConfigurableEffectParametersController* parametersController)
    : ConfigurableEffectParameterController(description, parametersController)
    , m_scale(scale)
{
}

void SliderConfigurableEffectParameterController::build(QVBoxLayout* row)
{
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(m_scale.minimum, m_scale.maximum);
    if (m_scale.sliderMinimumWidth > 0)
        m_slider->setMinimumWidth(m_scale.sliderMinimumWidth);
    m_slider->setSizePolicy(m_scale.sliderHorizontalPolicy, QSizePolicy::Minimum);
    // Kinds without a text field leave here with m_line_edit still null, which show, connectAll
    // and disconnectAll test for.
    if (!m_scale.hasTextField) {
        row->addWidget(m_slider, -1, Qt::AlignLeft);
        return;
    }
    // The container makes slider and field a single item of the row, so the left alignment applies
    // to the pair.
    auto* container = new QWidget;
    container->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    m_line_edit = new QLineEdit;
    m_line_edit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    if (m_scale.textFieldMinimumWidth > 0)
        m_line_edit->setMinimumWidth(m_scale.textFieldMinimumWidth);
    layout->addWidget(m_slider, 0);
    layout->addWidget(m_line_edit, 0);
    row->addWidget(container, -1, Qt::AlignLeft);
}

int SliderConfigurableEffectParameterController::positionOfValue(float value) const
{
    const double position = (static_cast<double>(value) + m_scale.sliderOffset) * m_scale.sliderFactor;
    // Written so that NaN, like everything below the range, goes to the minimum.
    if (!(position >= m_scale.minimum))
        return m_scale.minimum;
    if (position > m_scale.maximum)
        return m_scale.maximum;
    // Both bounds are checked by now, which the conversion needs: turning NaN or a double beyond
    // int's range into an int is undefined. The fraction is dropped, so 256.7 gives 256.
    return static_cast<int>(position);
}

double SliderConfigurableEffectParameterController::valueOfPosition(int position) const
{
    // Undoes positionOfValue except for its truncation and clamping. The factor is a double, so
    // nothing is lost to integer division: 250 / 1000 gives 0.25, and 750 / 500 - 1 gives 0.5.
    return position / m_scale.sliderFactor - m_scale.sliderOffset;
}

boost::any SliderConfigurableEffectParameterController::sliderValue(int position) const
{
    // The type inside the any matters, because boost::any_cast succeeds only for the exact type
    // stored.
    return static_cast<float>(valueOfPosition(position));
}

void SliderConfigurableEffectParameterController::inspect(const ConfigurableEffectList& effects)
{
    std::vector<float> values;
    const float tolerance = m_scale.tolerance;
    // A difference equal to the tolerance still counts as the same value. NaN is close to nothing,
    // itself included.
    const auto close = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
    const bool readable = distinctValues(effects, readParameterReal, close, &values);
    // An empty list of values also ends in the mixed display. The pointer refers to the local
    // vector, so show may use it only during the call.
    show(readable && values.size() == 1 ? &values.front() : nullptr);
}

void SliderConfigurableEffectParameterController::show(const float* value)
{
    {
        // Without the blocker, setValue would emit valueChanged and report the truncated, clamped
        // position as if the user had moved the slider.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(value ? positionOfValue(*value) : m_scale.mixedPosition);
    }
    if (!m_line_edit)
        return;
    // The text comes from the value, not from the slider position, so a radius of 300 reads "300"
    // while its slider stops at 120.
    m_shown_text = value
        ? QLocale::system().toString(static_cast<double>(*value) * m_scale.textFactor, 'f', m_scale.textDecimals)
        : nullString();
    const QSignalBlocker blocker(m_line_edit);
    // setText also clears the field's modified flag, so editingFinished takes the filled text for
    // unedited.
    m_line_edit->setText(m_shown_text);
}

void SliderConfigurableEffectParameterController::connectAll()
{
    // The unique connection keeps a repeated connectAll from reporting each change twice.
    connect(m_slider, &QSlider::valueChanged, this, &SliderConfigurableEffectParameterController::valueChanged,
            Qt::UniqueConnection);
    if (m_line_edit)
        connect(m_line_edit, &QLineEdit::editingFinished, this,
                &SliderConfigurableEffectParameterController::editingFinished, Qt::UniqueConnection);
}

void SliderConfigurableEffectParameterController::disconnectAll()
{
    disconnect(m_slider, &QSlider::valueChanged, this, &SliderConfigurableEffectParameterController::valueChanged);
    if (m_line_edit)
        disconnect(m_line_edit, &QLineEdit::editingFinished, this,
                   &SliderConfigurableEffectParameterController::editingFinished);
}

void SliderConfigurableEffectParameterController::valueChanged(int index)
{
    // sliderValue is virtual, so a kind can choose the type it reports.
    reportValues({sliderValue(index)});
}

void SliderConfigurableEffectParameterController::editingFinished()
{
    // Leaving a field unedited stores nothing: its text is rounded, and would round the value.
    if (m_line_edit->isModified()) {
        // Cleared before the report because Return and the later loss of focus both emit
        // editingFinished; the second one must not report the same text again.
        m_line_edit->setModified(false);
        bool parsed = false;
        const float typed = QLocale::system().toFloat(m_line_edit->text(), &parsed);
        if (parsed && !std::isnan(typed)) {
            // The owner may replace the panel while it takes the report.
            const QPointer<SliderConfigurableEffectParameterController> alive(this);
            // Takes back the text factor: 25 typed into a percentage field reports 0.25. The value
            // is not clamped to the slider's range.
            reportValues({static_cast<float>(static_cast<double>(typed) / m_scale.textFactor)});
            if (!alive)
                return;
        } else {
            const QSignalBlocker blocker(m_line_edit);
            m_line_edit->setText(m_shown_text);
        }
    }
    m_line_edit->selectAll();
}

AngleConfigurableEffectParameterController::AngleConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(AngleSliderScale, description, parametersController)
{
}

RadiusConfigurableEffectParameterController::RadiusConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(RadiusSliderScale, description, parametersController)
{
}

PercentageConfigurableEffectParameterController::PercentageConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(PercentageSliderScale, description, parametersController)
{
}

MotionConcurrencyConfigurableEffectParameterController::MotionConcurrencyConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(MotionConcurrencySliderScale, description, parametersController)
{
}

boost::any MotionConcurrencyConfigurableEffectParameterController::sliderValue(int position) const
{
    // Leaves out the float conversion of the base class, so position 333 is reported as the double
    // 0.333.
    return valueOfPosition(position);
}

BalanceConfigurableEffectParameterController::BalanceConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(BalanceSliderScale, description, parametersController)
{
}

OverlapConfigurableEffectParameterController::OverlapConfigurableEffectParameterController(
    const Orbel::Foundation::Properties& description, ConfigurableEffectParametersController* parametersController)
    : SliderConfigurableEffectParameterController(OverlapSliderScale, description, parametersController)
{
}
