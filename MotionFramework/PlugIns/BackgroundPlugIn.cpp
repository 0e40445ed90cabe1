/*
 * Keeps the identifier and the name given at construction; what a background draws is left to
 * derived classes.
 */
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"

namespace Orbel::MotionFramework {

BackgroundPlugIn::BackgroundPlugIn(const Foundation::String& identifier, const Foundation::String& displayName)
    : m_identifier(identifier)
    , m_display_name(displayName)
{
}

BackgroundPlugIn::~BackgroundPlugIn() = default;

} // namespace Orbel::MotionFramework
