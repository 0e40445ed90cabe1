#pragma once
// The process-wide registry of layout plug-ins, by identifier in String order. Made with the grid
// layout registered.
// Thread contract: instance() is safe from any thread; registration happens at start-up before any
// document opens, lookups on the main thread.
#include <list>
#include <map>
#include <memory>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

class LayoutPlugIn;

class LayoutPlugInManager {
public:
    using PlugInPtr = std::shared_ptr<LayoutPlugIn>;

    static LayoutPlugInManager* instance();

    LayoutPlugInManager(const LayoutPlugInManager&) = delete;
    LayoutPlugInManager& operator=(const LayoutPlugInManager&) = delete;

    // A registered identifier is a failed check; the first plug-in stays.
    void registerLayoutPlugIn(const PlugInPtr& plugIn);
    // Null when none is registered under the identifier (exact, case-sensitive).
    PlugInPtr layoutPlugInForIdentifier(const Foundation::String& identifier) const;
    // In identifier order.
    std::list<PlugInPtr> layoutPlugIns() const;

private:
    LayoutPlugInManager();

    std::map<Foundation::String, PlugInPtr> m_layout_plug_ins;
};

} // namespace Orbel::MotionFramework
