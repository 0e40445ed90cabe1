#pragma once
// The process-wide registry of background plug-ins, by identifier in String order. Made with the solid
// background registered.
// Thread contract: instance() is safe from any thread; registration happens at start-up before any
// worker runs, lookups on the main thread.
#include <memory>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::MotionFramework {

class BackgroundPlugIn;

class BackgroundPlugInManager
    : public Imaging::PlugInRegistry<BackgroundPlugInManager, std::shared_ptr<BackgroundPlugIn>> {
public:
    using PlugInPtr = std::shared_ptr<BackgroundPlugIn>;

    // A registered identifier is a failed check; the first plug-in stays.
    void registerBackgroundPlugIn(const PlugInPtr& plugIn);
    // Null when none is registered under the identifier.
    PlugInPtr backgroundPlugInForIdentifier(const Foundation::String& identifier) const;
    // In identifier order.
    std::list<PlugInPtr> backgroundPlugIns() const;

private:
    friend PlugInRegistry;
    BackgroundPlugInManager();
};

} // namespace Orbel::MotionFramework
