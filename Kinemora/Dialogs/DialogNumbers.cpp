/*
 * Two readers, one by locale and one plain, share a final check that writes the caller's value
 * only on success.
 */
#include "Kinemora/Dialogs/DialogNumbers.h"

#include <cmath>

namespace {

bool keptIfFinite(bool read, float number, float* value)
{
    if (!read || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

} // namespace

bool readFiniteFloat(const QLocale& locale, const QString& text, float* value)
{
    bool read = false;
    // A failed toFloat returns 0, so only the flag tells bad text from a typed 0.
    const float number = locale.toFloat(text, &read);
    return keptIfFinite(read, number, value);
}

bool readPlainFiniteFloat(const QString& text, float* value)
{
    bool read = false;
    const float number = text.toFloat(&read);
    return keptIfFinite(read, number, value);
}
