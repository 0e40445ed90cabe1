/*
 * Stores a float and signals its listeners when a different value is set.
 */
#include "OrbelFoundation/FloatNumberValue.h"

namespace Orbel::Foundation {

FloatNumberValue::FloatNumberValue()
    : m_float_value(0.0f)
{
}

float FloatNumberValue::value() const
{
    return m_float_value;
}

void FloatNumberValue::setValue(float value)
{
    if (value == m_float_value)
        return;
    // Stored before the signal goes out, so a listener that calls value() reads the new number.
    m_float_value = value;
    m_value_changed_signal(shared_from_this());
}

FloatNumberValue::ValueChangedSignal& FloatNumberValue::valueChangedSignal()
{
    return m_value_changed_signal;
}

} // namespace Orbel::Foundation
