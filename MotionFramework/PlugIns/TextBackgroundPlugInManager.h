#pragma once
// The process-wide registry of text-background plug-ins, by identifier in String order; made empty.
// Thread contract: instance() is safe from any thread; registration happens at start-up before any
// worker runs, lookups on the main thread.
#include <memory>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::MotionFramework {

class TextBackgroundPlugIn;

class TextBackgroundPlugInManager
    : public Imaging::PlugInRegistry<TextBackgroundPlugInManager, std::shared_ptr<TextBackgroundPlugIn>> {
public:
    using PlugInPtr = std::shared_ptr<TextBackgroundPlugIn>;

    // A registered identifier is a failed check; the first plug-in stays.
    void registerTextBackgroundPlugIn(const PlugInPtr& plugIn);
    // Null when none is registered under the identifier.
    PlugInPtr textBackgroundPlugInForIdentifier(const Foundation::String& identifier) const;
    // In identifier order.
    std::list<PlugInPtr> textBackgroundPlugIns() const;

private:
    friend PlugInRegistry;
    TextBackgroundPlugInManager();
};

} // namespace Orbel::MotionFramework
