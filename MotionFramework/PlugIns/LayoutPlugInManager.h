#pragma once
// The process-wide registry of layout plug-ins, by identifier in String order. Made with the grid
// layout registered.
// Thread contract: instance() is safe from any thread; registration happens at start-up before any
// document opens, lookups on the main thread.
#include <memory>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::MotionFramework {

class LayoutPlugIn;

class LayoutPlugInManager : public Imaging::PlugInRegistry<LayoutPlugInManager, std::shared_ptr<LayoutPlugIn>> {
public:
    using PlugInPtr = std::shared_ptr<LayoutPlugIn>;

    // A registered identifier is a failed check; the first plug-in stays.
    void registerLayoutPlugIn(const PlugInPtr& plugIn);
    // Null when none is registered under the identifier (exact, case-sensitive).
    PlugInPtr layoutPlugInForIdentifier(const Foundation::String& identifier) const;
    // In identifier order.
    std::list<PlugInPtr> layoutPlugIns() const;

private:
    friend PlugInRegistry;
    LayoutPlugInManager();
};

} // namespace Orbel::MotionFramework
