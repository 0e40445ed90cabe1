#pragma once
// The time text of the interface ("1:05.2"), with the system locale's decimal point. Thread-safe.
#include <QString>

#include <optional>

namespace Orbel::UI::TimeConversion {

// h:mm:ss, m:ss or whole seconds (only the last with secondsOnly), then with `fraction` the decimal
// point and `fractionDigits` digits, truncated. Without `sign` a negative time reads as zero ("0:00").
QString stringForSeconds(float seconds, bool fraction, int fractionDigits, bool sign, bool secondsOnly);

// Parses "h:m:s", "m:s" or "s" (locale decimal point; fields that do not parse count as 0). The sign
// of the first field is the sign of the time.
float secondsForString(const QString& text);
// The same reading, but nothing when the text is empty or one of its fields is not a number.
std::optional<float> readSecondsForString(const QString& text);

} // namespace Orbel::UI::TimeConversion
