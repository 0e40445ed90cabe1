#pragma once
// PlugInRegistry::instance(), for the one source file of each manager, which instantiates its registry
// explicitly ("template class PlugInRegistry<...>;"); kept apart so the managers' headers stay light.
#include <mutex>

#include "Imaging/PlugIns/PlugInRegistry.h"

namespace Orbel::Imaging {

template <typename Manager, typename PlugInPtr>
Manager* PlugInRegistry<Manager, PlugInPtr>::instance()
{
    static std::once_flag once;
    static Manager* manager = nullptr;
    std::call_once(once, [] { manager = new Manager; });
    return manager;
}

} // namespace Orbel::Imaging
