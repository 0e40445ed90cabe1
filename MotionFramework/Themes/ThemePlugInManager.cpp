/*
 * Keeps the table of themes by passing each operation on to the shared registry base, which gets
 * this registry's check texts when it is constructed.
 */
#include "MotionFramework/Themes/ThemePlugInManager.h"

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "MotionFramework/Themes/BasicThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugIn.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {
// The units and lines the documents' diagnostics have always named; a null theme is refused where it is
// registered.
constexpr Imaging::PlugInRegistryChecks Checks = {
    {"MotionFramework/ThemePlugInManager", 29, "plugIn != NULL"},
    {"MotionFramework/Theme", 694, "m_theme_plug_ins.find(identifier) == m_theme_plug_ins.end()"},
    {"MotionFramework/Theme", 701, "m_theme_plug_ins.find(identifier) != m_theme_plug_ins.end()"},
};
} // namespace

ThemePlugInManager::ThemePlugInManager()
    : PlugInRegistry(Checks)
{
    // Registering here puts the basic theme in the table before any caller can reach it, and its
    // identifier is taken from then on.
    registerThemePlugIn(std::make_shared<BasicThemePlugIn>());
}

void ThemePlugInManager::registerThemePlugIn(const PlugInPtr& plugIn)
{
    addPlugIn(plugIn);
}

void ThemePlugInManager::unregisterThemePlugIn(const String& identifier)
{
    removePlugIn(identifier);
}

ThemePlugInManager::PlugInPtr ThemePlugInManager::themePlugInForIdentifier(const String& identifier) const
{
    return registeredPlugIn(identifier);
}

std::list<ThemePlugInManager::PlugInPtr> ThemePlugInManager::themePlugIns() const
{
    return registeredPlugIns();
}

} // namespace Orbel::MotionFramework

// Instantiates the registry base for themes in this unit. It stands outside the namespace above
// because an explicit instantiation must appear in a namespace that encloses its template.
template class Orbel::Imaging::PlugInRegistry<Orbel::MotionFramework::ThemePlugInManager,
                                              Orbel::MotionFramework::ThemePlugInManager::PlugInPtr>;
