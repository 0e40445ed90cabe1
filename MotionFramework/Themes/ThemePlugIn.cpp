/*
 * Stores the identifier and display name that every theme carries; the building is left to derived
 * classes.
 */
#include "MotionFramework/Themes/ThemePlugIn.h"

namespace Orbel::MotionFramework {

ThemePlugIn::ThemePlugIn(const Foundation::String& identifier, const Foundation::String& displayName)
    : m_identifier(identifier)
    , m_display_name(displayName)
{
}

ThemePlugIn::~ThemePlugIn() = default;

} // namespace Orbel::MotionFramework
