/*
 * Converts a time in seconds to text and back, by h:m:s fields and the system locale's decimal
 * point. Formatting splits the absolute time into fields and truncates the fraction. Both readers
 * share one parser that adds up at most three fields: one takes whatever could be read, the other
 * refuses text with an unreadable field or a result that is not finite.
 */
#include "UILibrary/Time/TimeConversion.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Orbel::UI::TimeConversion {

namespace {

// The largest float below 2^31: whole seconds, minutes and hours of any time up to it fit an int.
constexpr float largestTime = 2147483520.0f;

int fractionScale(bool fraction, int fractionDigits)
{
    if (!fraction)
        return 1;
    switch (fractionDigits) {
    case 1:
        return 10;
    case 2:
        return 100;
    case 3:
        return 1000;
    default:
        return 1;
    }
}

QString fractionText(long long value, int fractionDigits, const QLocale& locale)
{
    // The zero padding keeps digits in their place: 5.0625 with two digits has the scaled value 6,
    // which must read "06" to give 5.06.
    return locale.decimalPoint() + QString("%1").arg(value, std::max(fractionDigits, 0), 10, QChar('0'));
}

QString twoDigits(int value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

QString stringForSeconds(float seconds, bool fraction, int fractionDigits, bool sign, bool secondsOnly)
{
    const QLocale locale = QLocale::system();
    // NaN must go before the casts below, as converting it to an int is undefined.
    if (std::isnan(seconds))
        seconds = 0;
    if (seconds < 0 && !sign) {
        QString zero = secondsOnly ? "0" : "0:00";
        if (fraction)
            zero += fractionText(0, fractionDigits, locale);
        return zero;
    }
    QString text = seconds < 0 ? "-" : "";
    // The limit also catches infinity, which no int could hold. The sign is already in the text,
    // so the fields work on the absolute value.
    const float t = std::min(std::abs(seconds), largestTime);
    const int hours = static_cast<int>(t / 3600.0f);
    const float rest = t - 3600.0f * static_cast<float>(hours);
    const int minutes = static_cast<int>(rest / 60.0f);
    const int wholeSeconds = static_cast<int>(std::floor(rest - 60.0f * static_cast<float>(minutes)));

    // 3661.5 has the fields 1, 1 and 1 and reads "1:01:01"; 65.25 reads "1:05", or "65" with
    // secondsOnly. The leading field is not padded.
    if (hours >= 1 && !secondsOnly)
        text += QString::number(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(wholeSeconds);
    else if (minutes >= 1 && !secondsOnly)
        text += QString::number(minutes) + ":" + twoDigits(wholeSeconds);
    else
        text += QString::number(static_cast<int>(t));

    if (fraction) {
        // The fraction is cut, not rounded, so it never carries into the seconds already written:
        // 59.96 with one digit gives "59.9".
        const double exact = t;
        const auto scaled =
            static_cast<long long>(std::floor(fractionScale(fraction, fractionDigits) * (exact - std::floor(exact))));
        text += fractionText(scaled, fractionDigits, locale);
    }
    return text;
}

namespace {

// The seconds of "h:m:s", "m:s" or "s"; `allRead` says whether every field was a number.
float readTimeFields(const QString& text, bool& allRead)
{
    const QLocale locale = QLocale::system();
    // Empty parts are kept so that fields hold their position: "1::5" is one hour and five
    // seconds, with allRead false. Empty text likewise gives one unreadable field.
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    double numbers[3] = {0, 0, 0};
    const int count = std::min(static_cast<int>(parts.size()), 3);
    // A fourth field is left out of the sum but makes allRead false.
    allRead = parts.size() <= 3;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const float value = locale.toFloat(parts[i], &ok);
        numbers[i] = ok ? value : 0;
        allRead = allRead && ok;
    }
    // The sign is taken off the first field and applied to the whole sum, so "-1:30" is -90 and
    // not -30. Signs on later fields are dropped.
    const double sign = numbers[0] < 0 ? -1 : 1;
    double total = 0;
    if (count >= 3)
        total = std::abs(numbers[0]) * 3600 + std::abs(numbers[1]) * 60 + std::abs(numbers[2]);
    else if (count == 2)
        total = std::abs(numbers[0]) * 60 + std::abs(numbers[1]);
    else
        total = std::abs(numbers[0]);
    return static_cast<float>(sign * total);
}

} // namespace

float secondsForString(const QString& text)
{
    bool allRead = false;
    return readTimeFields(text, allRead);
}

std::optional<float> readSecondsForString(const QString& text)
{
    bool allRead = false;
    const float seconds = readTimeFields(text, allRead);
    // Fields can each be numbers and the result still be infinite or NaN, so the sum is checked as
    // well.
    if (!allRead || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

} // namespace Orbel::UI::TimeConversion
