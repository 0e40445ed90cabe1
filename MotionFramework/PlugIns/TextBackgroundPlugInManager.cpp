/*
 * Gives the generic plug-in registry its text-background form. The public methods forward to the
 * base class, which does the storing and finding, while the constructor passes on the texts that
 * name a failed check. The registry template is also instantiated here for this manager.
 */
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The units and lines the documents' diagnostics have always named.
constexpr Imaging::PlugInRegistryChecks TextBackgroundChecks = {
    {"MotionFramework/TextBackgroundPlugInManager", 28, "plugIn != NULL"},
    {"MotionFramework/TitleClip", 156,
     "m_text_background_plug_ins.find(identifier) == m_text_background_plug_ins.end()"},
    {},
};
} // namespace

TextBackgroundPlugInManager::TextBackgroundPlugInManager()
    : PlugInRegistry(TextBackgroundChecks)
{
}

void TextBackgroundPlugInManager::registerTextBackgroundPlugIn(const PlugInPtr& plugIn)
{
    addPlugIn(plugIn);
}

TextBackgroundPlugInManager::PlugInPtr
TextBackgroundPlugInManager::textBackgroundPlugInForIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier);
}

std::list<TextBackgroundPlugInManager::PlugInPtr> TextBackgroundPlugInManager::textBackgroundPlugIns() const
{
    return registeredPlugIns();
}

} // namespace Orbel::MotionFramework

// An explicit instantiation has to stand in a namespace that encloses the template, so it comes
// after MotionFramework is closed.
template class Orbel::Imaging::PlugInRegistry<Orbel::MotionFramework::TextBackgroundPlugInManager,
                                              Orbel::MotionFramework::TextBackgroundPlugInManager::PlugInPtr>;
