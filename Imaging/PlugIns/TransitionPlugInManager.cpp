#include "Imaging/PlugIns/TransitionPlugInManager.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/Exception.h"

#include <mutex>

namespace Orbel::Imaging {

TransitionPlugInManager* TransitionPlugInManager::instance()
{
    static std::once_flag once;
    static TransitionPlugInManager* manager = nullptr;
    std::call_once(once, [] { manager = new TransitionPlugInManager(); });
    return manager;
}

void TransitionPlugInManager::registerTransitionPlugIn(const Foundation::String& identifier,
                                                       boost::shared_ptr<TransitionPlugIn> plugIn)
{
    DoThrowAt("Imaging/ImageModel", 2176, m_transition_plug_ins.find(identifier) == m_transition_plug_ins.end());
    m_transition_plug_ins[identifier] = plugIn;
}

void TransitionPlugInManager::unregisterTransitionPlugIn(const Foundation::String& identifier)
{
    DoThrowAt("Imaging/ImageModel", 2183, m_transition_plug_ins.find(identifier) != m_transition_plug_ins.end());
    m_transition_plug_ins.erase(identifier);
}

boost::shared_ptr<TransitionPlugIn> TransitionPlugInManager::transitionPlugInForIdentifier(
    const Foundation::String& identifier)
{
    const auto found = m_transition_plug_ins.find(identifier);
    return found == m_transition_plug_ins.end() ? boost::shared_ptr<TransitionPlugIn>() : found->second;
}

std::list<boost::shared_ptr<TransitionPlugIn>> TransitionPlugInManager::transitionPlugIns() const
{
    std::list<boost::shared_ptr<TransitionPlugIn>> plugIns;
    for (const auto& entry : m_transition_plug_ins)
        plugIns.push_back(entry.second);
    return plugIns;
}

} // namespace Orbel::Imaging
