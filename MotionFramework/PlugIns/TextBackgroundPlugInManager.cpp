#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"

#include <mutex>

#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The duplicate check names the unit and line the documents' diagnostics have always named.
constexpr std::string_view RegistrySource = "MotionFramework/TitleClip";
constexpr int DuplicateCheckLine = 156;
} // namespace

TextBackgroundPlugInManager* TextBackgroundPlugInManager::instance()
{
    static std::once_flag once;
    static TextBackgroundPlugInManager* manager = nullptr;
    std::call_once(once, [] { manager = new TextBackgroundPlugInManager; });
    return manager;
}

void TextBackgroundPlugInManager::registerTextBackgroundPlugIn(const PlugInPtr& plugIn)
{
    DoThrowCheck(plugIn != NULL);
    const String identifier = plugIn->identifier();
    DoThrowAt(RegistrySource, DuplicateCheckLine,
              m_text_background_plug_ins.find(identifier) == m_text_background_plug_ins.end());
    m_text_background_plug_ins[identifier] = plugIn;
}

TextBackgroundPlugInManager::PlugInPtr
TextBackgroundPlugInManager::textBackgroundPlugInForIdentifier(const String& identifier) const
{
    const auto found = m_text_background_plug_ins.find(identifier);
    return found == m_text_background_plug_ins.end() ? PlugInPtr() : found->second;
}

std::list<TextBackgroundPlugInManager::PlugInPtr> TextBackgroundPlugInManager::textBackgroundPlugIns() const
{
    std::list<PlugInPtr> plugIns;
    for (const auto& entry : m_text_background_plug_ins)
        plugIns.push_back(entry.second);
    return plugIns;
}

} // namespace Orbel::MotionFramework
