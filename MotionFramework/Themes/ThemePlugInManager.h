#pragma once
// The process-wide registry of themes, by identifier in String order. Made with the basic theme
// registered, so an effect naming an unknown theme always has one to fall back on.
// Thread contract: instance() is safe from any thread; registration happens at start-up on the main
// thread before anything reads the table, lookups without a lock.
#include <memory>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::MotionFramework {

class ThemePlugIn;

class ThemePlugInManager : public Imaging::PlugInRegistry<ThemePlugInManager, std::shared_ptr<ThemePlugIn>> {
public:
    using PlugInPtr = std::shared_ptr<ThemePlugIn>;

    // Under the theme's own identifier; a registered identifier is a failed check and the first theme stays.
    void registerThemePlugIn(const PlugInPtr& plugIn);
    // An identifier that is not registered is a failed check.
    void unregisterThemePlugIn(const Foundation::String& identifier);
    // Null when none is registered under the identifier.
    PlugInPtr themePlugInForIdentifier(const Foundation::String& identifier) const;
    // In identifier order.
    std::list<PlugInPtr> themePlugIns() const;

private:
    friend PlugInRegistry;
    ThemePlugInManager();
};

} // namespace Orbel::MotionFramework
