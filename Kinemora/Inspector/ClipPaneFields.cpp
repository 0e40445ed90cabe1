/*
 * Turns the text of time and volume fields into numbers and back, and fills the volume slider
 * together with its field. Both takeTyped functions run one template with a different reader, so
 * they treat untouched, valid and unreadable text alike. Nothing here blocks signals: filling the
 * controls announces the change to whatever is connected at that moment.
 */
#include "Kinemora/Inspector/ClipPaneFields.h"

#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QLineEdit>
#include <QLocale>
#include <QSlider>

#include <cmath>

namespace {

constexpr int clipPaneMiddleVolume = 500;

// The end of editing in a field whose text `read` turns into a value; see takeTypedSeconds.
template <typename Read>
void takeClipPaneTypedValue(QLineEdit* field, Read read, const std::function<void(float)>& apply,
                            const std::function<void()>& refill)
{
    if (!field->isModified())
        return;
    // The test is for a value being present, so a typed 0 is applied and not taken for unreadable
    // text.
    if (const auto typed = read(field->text()))
        apply(static_cast<float>(*typed));
    else
        refill();
    selectTypedTextWhenFocused(field);
}

} // namespace

QString stringForPercentage(float fraction)
{
    const float percent = fraction * 100.0f;
    // Truncating after adding a half sends ties upward: 12.5 becomes 13, but -12.5 becomes -12.
    const double rounded = static_cast<double>(percent) + 0.5;
    return QStringLiteral("%1%").arg(static_cast<long long>(std::trunc(rounded)));
}

std::optional<float> readTypedNumber(const QString& text)
{
    bool ok = false;
    const float number = QLocale::system().toFloat(text, &ok);
    // A parse can succeed with infinity or NaN, so finiteness is tested too.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> readVolumeFraction(const QString& text)
{
    QString number = text;
    number.remove(QLatin1Char('%'));
    const std::optional<float> percent = readTypedNumber(number);
    if (!percent)
        return std::nullopt;
    // No range is imposed here: "150%" gives 1.5.
    return *percent / 100.0;
}

std::optional<float> readTypedSeconds(const QString& text)
{
    return Orbel::UI::TimeConversion::readSecondsForString(text);
}

void takeTypedSeconds(QLineEdit* field, const std::function<void(float)>& apply, const std::function<void()>& refill)
{
    takeClipPaneTypedValue(field, readTypedSeconds, apply, refill);
}

void takeTypedVolume(QLineEdit* field, const std::function<void(float)>& apply, const std::function<void()>& refill)
{
    takeClipPaneTypedValue(field, readVolumeFraction, apply, refill);
}

QString fieldTimeText(float seconds, bool sign)
{
    return Orbel::UI::TimeConversion::stringForSeconds(seconds, true, 1, sign, false);
}

void fillVolumeControls(QSlider* slider, QLineEdit* field, const std::set<float>& volumes)
{
    const bool single = volumes.size() == 1;
    slider->setEnabled(single);
    // A volume of 0.25 puts the slider at 250; one above 1.0 stops at the slider's maximum while
    // the field shows the full figure, such as 150%.
    slider->setValue(single ? static_cast<int>(std::trunc(*volumes.begin() * 1000.0)) : clipPaneMiddleVolume);
    field->setEnabled(true);
    field->setText(single ? stringForPercentage(*volumes.begin()) : nullString());
}

void clearVolumeControls(QSlider* slider, QLineEdit* field)
{
    slider->setEnabled(false);
    slider->setValue(clipPaneMiddleVolume);
    field->setEnabled(false);
    field->clear();
}

QSlider* newVolumeSlider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setTracking(true);
    slider->setRange(0, 1000);
    return slider;
}

void selectTypedTextWhenFocused(QLineEdit* field)
{
    if (field->hasFocus())
        field->selectAll();
}
