#pragma once
// The process-wide registry of clip-effect plug-ins, by identifier in String order.
// Thread contract: instance() is safe from any thread; registration happens at start-up before any
// worker runs, lookups on the main thread.
#include <memory>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::MotionFramework {

class ClipEffectPlugIn;

class ClipEffectPlugInManager
    : public Imaging::PlugInRegistry<ClipEffectPlugInManager, std::shared_ptr<ClipEffectPlugIn>> {
public:
    using PlugInPtr = std::shared_ptr<ClipEffectPlugIn>;

    // A registered identifier is refused; the first plug-in stays.
    void registerClipEffectPlugIn(const PlugInPtr& plugIn);
    void unregisterClipEffectPlugIn(const Foundation::String& identifier);
    // Null when none is registered under the identifier.
    PlugInPtr clipEffectPlugInForIdentifier(const Foundation::String& identifier) const;
    std::list<PlugInPtr> clipEffectPlugIns() const;
    // Those whose keywords hold the keyword exactly (case-sensitive), in identifier order.
    std::list<PlugInPtr> clipEffectPlugInsWithKeyword(const Foundation::String& keyword) const;

private:
    friend PlugInRegistry;
    ClipEffectPlugInManager();
};

} // namespace Orbel::MotionFramework
