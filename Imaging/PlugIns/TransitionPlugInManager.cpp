/*
 * Adapts the shared plug-in registry to transitions: the public methods forward to the base
 * template's add, remove, lookup and list operations. The constructor hands the base the texts for
 * its checks, and the instantiation at the end supplies the template's code for this manager.
 */
#include "Imaging/PlugIns/TransitionPlugInManager.h"

#include "Imaging/PlugIns/PlugInRegistryInstance.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"

namespace Orbel::Imaging {

namespace {
// The unit and lines the documents' diagnostics have always named. The identifier is given apart from
// the plug-in, so no null plug-in is checked.
constexpr PlugInRegistryChecks Checks = {
    {},
    {"Imaging/ImageModel", 2176, "m_transition_plug_ins.find(identifier) == m_transition_plug_ins.end()"},
    {"Imaging/ImageModel", 2183, "m_transition_plug_ins.find(identifier) != m_transition_plug_ins.end()"},
};
} // namespace

// Private, but reachable from the befriended base, whose instance() creates the one manager on its
// first call and keeps it.
TransitionPlugInManager::TransitionPlugInManager()
    : PlugInRegistry(Checks)
{
}

void TransitionPlugInManager::registerTransitionPlugIn(const Foundation::String& identifier,
                                                       boost::shared_ptr<TransitionPlugIn> plugIn)
{
    addPlugIn(identifier, plugIn);
}

void TransitionPlugInManager::unregisterTransitionPlugIn(const Foundation::String& identifier)
{
    removePlugIn(identifier);
}

boost::shared_ptr<TransitionPlugIn>
TransitionPlugInManager::transitionPlugInForIdentifier(const Foundation::String& identifier)
{
    return registeredPlugIn(identifier);
}

std::list<boost::shared_ptr<TransitionPlugIn>> TransitionPlugInManager::transitionPlugIns() const
{
    return registeredPlugIns();
}

} // namespace Orbel::Imaging

// Needs the instance() body from PlugInRegistryInstance.h, so that include must stay above it.
template class Orbel::Imaging::PlugInRegistry<Orbel::Imaging::TransitionPlugInManager,
                                              boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>>;
