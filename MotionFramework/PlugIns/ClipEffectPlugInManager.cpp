#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"

#include <algorithm>
#include <mutex>

#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// Failed checks of the registry name the unit the documents' diagnostics have always named.
constexpr std::string_view RegistrySource = "MotionFramework/ClipEffect";
} // namespace

ClipEffectPlugInManager* ClipEffectPlugInManager::instance()
{
    static std::once_flag once;
    static ClipEffectPlugInManager* manager = nullptr;
    std::call_once(once, [] { manager = new ClipEffectPlugInManager; });
    return manager;
}

void ClipEffectPlugInManager::registerClipEffectPlugIn(const PlugInPtr& plugIn)
{
    DoThrowCheck(plugIn != NULL);
    const String identifier = plugIn->identifier();
    DoThrowAt(RegistrySource, 137, m_clip_effect_plug_ins.find(identifier) == m_clip_effect_plug_ins.end());
    m_clip_effect_plug_ins[identifier] = plugIn;
}

void ClipEffectPlugInManager::unregisterClipEffectPlugIn(const String& identifier)
{
    DoThrowIn(RegistrySource, m_clip_effect_plug_ins.find(identifier) != m_clip_effect_plug_ins.end());
    m_clip_effect_plug_ins.erase(identifier);
}

ClipEffectPlugInManager::PlugInPtr ClipEffectPlugInManager::clipEffectPlugInForIdentifier(const String& identifier) const
{
    const auto found = m_clip_effect_plug_ins.find(identifier);
    return found == m_clip_effect_plug_ins.end() ? PlugInPtr() : found->second;
}

std::list<ClipEffectPlugInManager::PlugInPtr> ClipEffectPlugInManager::clipEffectPlugIns() const
{
    std::list<PlugInPtr> plugIns;
    for (const auto& entry : m_clip_effect_plug_ins)
        plugIns.push_back(entry.second);
    return plugIns;
}

std::list<ClipEffectPlugInManager::PlugInPtr>
ClipEffectPlugInManager::clipEffectPlugInsWithKeyword(const String& keyword) const
{
    std::list<PlugInPtr> plugIns;
    for (const auto& entry : m_clip_effect_plug_ins) {
        const auto& keywords = entry.second->keywords();
        if (std::find(keywords.begin(), keywords.end(), keyword) != keywords.end())
            plugIns.push_back(entry.second);
    }
    return plugIns;
}

} // namespace Orbel::MotionFramework
