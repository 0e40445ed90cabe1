/*
 * Passes registration and lookup of layout plug-ins on to the shared PlugInRegistry template,
 * supplying the layouts' own check texts.
 */
#include "MotionFramework/PlugIns/LayoutPlugInManager.h"

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The units and lines the documents' diagnostics have always named.
constexpr Imaging::PlugInRegistryChecks LayoutChecks = {
    {"MotionFramework/LayoutPlugInManager", 33, "plugIn != NULL"},
    {"MotionFramework/Layout", 334, "m_layout_plug_ins.find(identifier) == m_layout_plug_ins.end()"},
    {},
};
} // namespace

LayoutPlugInManager::LayoutPlugInManager()
    : PlugInRegistry(LayoutChecks)
{
    // Done in the constructor so that the grid, the fallback identifier of layout effects, is
    // present before the first lookup.
    registerLayoutPlugIn(std::make_shared<GridLayoutPlugIn>());
}

void LayoutPlugInManager::registerLayoutPlugIn(const PlugInPtr& plugIn)
{
    addPlugIn(plugIn);
}

LayoutPlugInManager::PlugInPtr LayoutPlugInManager::layoutPlugInForIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier);
}

std::list<LayoutPlugInManager::PlugInPtr> LayoutPlugInManager::layoutPlugIns() const
{
    return registeredPlugIns();
}

} // namespace Orbel::MotionFramework

// Instantiates the registry's members in this source. It stands outside the MotionFramework
// namespace because an explicit instantiation must be in a namespace enclosing the template, which
// belongs to Orbel::Imaging.
template class Orbel::Imaging::PlugInRegistry<Orbel::MotionFramework::LayoutPlugInManager,
                                              Orbel::MotionFramework::LayoutPlugInManager::PlugInPtr>;
