/*
 * Stores the new time before announcing it, so listeners reading value() see it.
 */
#include "MotionFramework/Playback/MediaTimeValue.h"

namespace Orbel::MotionFramework {

void MediaTimeValue::setValue(const MediaTime& time)
{
    if (time == m_value)
        return;
    m_value = time;
    valueChanged(shared_from_this());
}

} // namespace Orbel::MotionFramework
