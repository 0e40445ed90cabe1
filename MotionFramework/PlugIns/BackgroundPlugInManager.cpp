#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"

#include <mutex>

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The duplicate check names the unit and line the documents' diagnostics have always named.
constexpr std::string_view RegistrySource = "MotionFramework/Background";
constexpr int DuplicateCheckLine = 158;
} // namespace

BackgroundPlugInManager* BackgroundPlugInManager::instance()
{
    static std::once_flag once;
    static BackgroundPlugInManager* manager = nullptr;
    std::call_once(once, [] { manager = new BackgroundPlugInManager; });
    return manager;
}

BackgroundPlugInManager::BackgroundPlugInManager()
{
    registerBackgroundPlugIn(std::make_shared<SolidBackgroundPlugIn>());
}

void BackgroundPlugInManager::registerBackgroundPlugIn(const PlugInPtr& plugIn)
{
    DoThrowCheck(plugIn != NULL);
    const String identifier = plugIn->identifier();
    DoThrowAt(RegistrySource, DuplicateCheckLine,
              m_background_plug_ins.find(identifier) == m_background_plug_ins.end());
    m_background_plug_ins[identifier] = plugIn;
}

BackgroundPlugInManager::PlugInPtr BackgroundPlugInManager::backgroundPlugInForIdentifier(const String& identifier) const
{
    const auto found = m_background_plug_ins.find(identifier);
    return found == m_background_plug_ins.end() ? PlugInPtr() : found->second;
}

std::list<BackgroundPlugInManager::PlugInPtr> BackgroundPlugInManager::backgroundPlugIns() const
{
    std::list<PlugInPtr> plugIns;
    for (const auto& entry : m_background_plug_ins)
        plugIns.push_back(entry.second);
    return plugIns;
}

} // namespace Orbel::MotionFramework
