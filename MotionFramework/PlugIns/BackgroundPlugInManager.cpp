/*
 * Gives the shared registry template its background-specific names and checks. Registering, lookup
 * and listing all pass straight to the template, which holds the plug-ins. The third check stays
 * empty, as this registry offers no way to remove a plug-in.
 */
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The units and lines the documents' diagnostics have always named.
constexpr Imaging::PlugInRegistryChecks BackgroundChecks = {
    {"MotionFramework/BackgroundPlugInManager", 34, "plugIn != NULL"},
    {"MotionFramework/Background", 158, "m_background_plug_ins.find(identifier) == m_background_plug_ins.end()"},
    {},
};
} // namespace

BackgroundPlugInManager::BackgroundPlugInManager()
    : PlugInRegistry(BackgroundChecks)
{
    // Done in the constructor, so the solid background is present before the first lookup and a
    // later plug-in with its identifier is the one turned down.
    registerBackgroundPlugIn(std::make_shared<SolidBackgroundPlugIn>());
}

void BackgroundPlugInManager::registerBackgroundPlugIn(const PlugInPtr& plugIn)
{
    addPlugIn(plugIn);
}

BackgroundPlugInManager::PlugInPtr
BackgroundPlugInManager::backgroundPlugInForIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier);
}

std::list<BackgroundPlugInManager::PlugInPtr> BackgroundPlugInManager::backgroundPlugIns() const
{
    return registeredPlugIns();
}

} // namespace Orbel::MotionFramework

template class Orbel::Imaging::PlugInRegistry<Orbel::MotionFramework::BackgroundPlugInManager,
                                              Orbel::MotionFramework::BackgroundPlugInManager::PlugInPtr>;
