/*
 * Holds a clip effect's names and works out its strength over its range from the timing style.
 */
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"

#include "MotionFramework/Effects/EffectParameterKeys.h"

#include <cmath>

namespace Orbel::MotionFramework {

ClipEffectPlugIn::ClipEffectPlugIn(const Foundation::String& identifier, const Foundation::String& displayName)
    : m_identifier(identifier)
    , m_display_name(displayName)
{
}

float ClipEffectPlugIn::modulatedWeight(const Foundation::Properties& properties, float x) const
{
    const int style = Foundation::loose_int_cast<int>(properties.propertyForKey(EffectParameterKeys::TimingStyle));
    switch (style) {
    case 0:
        return 1.0f - x;
    case 2:
        return 1.0f;
    case 3:
        // Rises from 0 to 1 at the middle and falls again: x = 0.25 gives 1 - 2 * 0.25 = 0.5, as
        // does 0.75.
        return static_cast<float>(1.0 - 2.0 * std::fabs(double(x) - 0.5));
    default:
        return x;
    }
}

} // namespace Orbel::MotionFramework
