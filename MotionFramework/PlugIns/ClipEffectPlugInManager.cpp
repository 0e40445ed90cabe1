/*
 * Gives the shared registry template its clip-effect names and checks, and adds a search by
 * keyword. The other methods pass straight to the template, which holds the plug-ins. Unlike a
 * lookup, which answers null for an unknown identifier, removal has a check of its own, the third
 * in the table.
 */
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <algorithm>

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The units and lines the documents' diagnostics have always named.
constexpr Imaging::PlugInRegistryChecks ClipEffectChecks = {
    {"MotionFramework/ClipEffectPlugInManager", 28, "plugIn != NULL"},
    {"MotionFramework/ClipEffect", 137, "m_clip_effect_plug_ins.find(identifier) == m_clip_effect_plug_ins.end()"},
    {"MotionFramework/ClipEffect", 36, "m_clip_effect_plug_ins.find(identifier) != m_clip_effect_plug_ins.end()"},
};
} // namespace

// The registry starts empty; clip effects are there only once they have been registered.
ClipEffectPlugInManager::ClipEffectPlugInManager()
    : PlugInRegistry(ClipEffectChecks)
{
}

void ClipEffectPlugInManager::registerClipEffectPlugIn(const PlugInPtr& plugIn)
{
    addPlugIn(plugIn);
}

void ClipEffectPlugInManager::unregisterClipEffectPlugIn(const String& identifier)
{
    removePlugIn(identifier);
}

ClipEffectPlugInManager::PlugInPtr
ClipEffectPlugInManager::clipEffectPlugInForIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier);
}

std::list<ClipEffectPlugInManager::PlugInPtr> ClipEffectPlugInManager::clipEffectPlugIns() const
{
    return registeredPlugIns();
}

std::list<ClipEffectPlugInManager::PlugInPtr>
ClipEffectPlugInManager::clipEffectPlugInsWithKeyword(const String& keyword) const
{
    // The keyword is captured by reference, which suits a filter used during this call. A plug-in
    // without keywords never matches.
    return registeredPlugInsWhere([&keyword](const PlugInPtr& plugIn) {
        const auto& keywords = plugIn->keywords();
        return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
    });
}

} // namespace Orbel::MotionFramework

// Instantiates the template's members in this unit. The full plug-in type is included above, since
// the manager's header only declares it.
template class Orbel::Imaging::PlugInRegistry<Orbel::MotionFramework::ClipEffectPlugInManager,
                                              Orbel::MotionFramework::ClipEffectPlugInManager::PlugInPtr>;
