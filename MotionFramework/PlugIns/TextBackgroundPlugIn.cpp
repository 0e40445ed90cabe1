/*
 * Keeps copies of a plug-in's identifier and display name, which have no setters and so stay
 * fixed.
 */
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"

namespace Orbel::MotionFramework {

TextBackgroundPlugIn::TextBackgroundPlugIn(const Foundation::String& identifier, const Foundation::String& displayName)
    : m_identifier(identifier)
    , m_display_name(displayName)
{
}

TextBackgroundPlugIn::~TextBackgroundPlugIn() = default;

} // namespace Orbel::MotionFramework
