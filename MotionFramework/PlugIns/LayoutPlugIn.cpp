/*
 * Stores a layout's identifier and display name and supplies the defaults for plug-ins that do not
 * shape their clips.
 */
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"

namespace Orbel::MotionFramework {

LayoutPlugIn::LayoutPlugIn(const Foundation::String& identifier, const Foundation::String& displayName)
    : m_identifier(identifier)
    , m_display_name(displayName)
{
}

LayoutPlugIn::~LayoutPlugIn() = default;

void LayoutPlugIn::initializeProperties(std::list<Foundation::Properties>&) const {}

void LayoutPlugIn::calculateAspectRatios(const std::shared_ptr<ConfigurableEffect>&, float,
                                         std::vector<AspectRatioSpecifier>& specifiers) const
{
    // Only the behaviour is written; the aspectRatio already in the entry stays as it was.
    for (auto& specifier : specifiers)
        specifier.aspectRatioBehavior = 0;
}

} // namespace Orbel::MotionFramework
