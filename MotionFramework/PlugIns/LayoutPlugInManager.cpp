#include "MotionFramework/PlugIns/LayoutPlugInManager.h"

#include <mutex>

#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The duplicate check names the unit and line the documents' diagnostics have always named.
constexpr std::string_view RegistrySource = "MotionFramework/Layout";
constexpr int DuplicateCheckLine = 334;
} // namespace

LayoutPlugInManager* LayoutPlugInManager::instance()
{
    static std::once_flag once;
    static LayoutPlugInManager* manager = nullptr;
    std::call_once(once, [] { manager = new LayoutPlugInManager; });
    return manager;
}

LayoutPlugInManager::LayoutPlugInManager()
{
    registerLayoutPlugIn(std::make_shared<GridLayoutPlugIn>());
}

void LayoutPlugInManager::registerLayoutPlugIn(const PlugInPtr& plugIn)
{
    DoThrowCheck(plugIn != NULL);
    const String identifier = plugIn->identifier();
    DoThrowAt(RegistrySource, DuplicateCheckLine, m_layout_plug_ins.find(identifier) == m_layout_plug_ins.end());
    m_layout_plug_ins[identifier] = plugIn;
}

LayoutPlugInManager::PlugInPtr LayoutPlugInManager::layoutPlugInForIdentifier(const String& identifier) const
{
    const auto found = m_layout_plug_ins.find(identifier);
    return found == m_layout_plug_ins.end() ? PlugInPtr() : found->second;
}

std::list<LayoutPlugInManager::PlugInPtr> LayoutPlugInManager::layoutPlugIns() const
{
    std::list<PlugInPtr> plugIns;
    for (const auto& entry : m_layout_plug_ins)
        plugIns.push_back(entry.second);
    return plugIns;
}

} // namespace Orbel::MotionFramework
