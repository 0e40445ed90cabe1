#pragma once
// The process-wide registry of transition plug-ins by identifier (exact, case-sensitive match).
// Thread contract: plug-ins are registered on the main thread at start, before any document is read;
// afterwards the registry is only read, from any thread.
#include <boost/shared_ptr.hpp>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::Imaging {

class TransitionPlugIn;

class TransitionPlugInManager : public PlugInRegistry<TransitionPlugInManager, boost::shared_ptr<TransitionPlugIn>> {
public:
    // Registering an identifier twice is a failed check; the first plug-in stays.
    void registerTransitionPlugIn(const Foundation::String& identifier, boost::shared_ptr<TransitionPlugIn> plugIn);
    // Unregistering an unknown identifier is a failed check.
    void unregisterTransitionPlugIn(const Foundation::String& identifier);
    // Null when none is registered under the identifier.
    boost::shared_ptr<TransitionPlugIn> transitionPlugInForIdentifier(const Foundation::String& identifier);
    // Every plug-in once, in ascending order of identifier.
    std::list<boost::shared_ptr<TransitionPlugIn>> transitionPlugIns() const;

private:
    friend PlugInRegistry;
    TransitionPlugInManager();
};

} // namespace Orbel::Imaging
