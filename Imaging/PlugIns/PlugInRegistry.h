#pragma once
// The shape of every plug-in manager: a process-wide registry from identifier to a shared plug-in, in
// identifier order (String order), made on first use under a once-flag and never freed. A manager
// derives from PlugInRegistry<Manager, PlugInPtr>, keeps the operation names of its family and forwards
// them here; its PlugInRegistryChecks give the source, line and text each failed check has always shown.
// Thread contract: instance() is safe from any thread; the map has no lock, so plug-ins are registered
// at start-up before anything reads them.
#include <list>
#include <map>
#include <string_view>

#include "OrbelFoundation/String.h"

namespace Orbel::Imaging {

// Where a failed check of a registry points, and its text.
struct PlugInRegistryCheck {
    std::string_view source;
    int line;
    const char* text;
};

struct PlugInRegistryChecks {
    PlugInRegistryCheck nullPlugIn; // registering a null plug-in
    PlugInRegistryCheck duplicate; // registering an identifier already registered
    PlugInRegistryCheck unknown; // unregistering an identifier not registered
};

// A failed check with the fixed source, line and text unless passed; out of line, so that the managers'
// headers need no exception machinery.
void checkPlugInRegistry(bool passed, const PlugInRegistryCheck& check);

template <typename Manager, typename PlugInPtr>
class PlugInRegistry {
public:
    // Defined in PlugInRegistryInstance.h, which the manager's source includes; Manager befriends its
    // registry for the private constructor.
    static Manager* instance();

    PlugInRegistry(const PlugInRegistry&) = delete;
    PlugInRegistry& operator=(const PlugInRegistry&) = delete;

protected:
    explicit PlugInRegistry(const PlugInRegistryChecks& checks)
        : m_checks(checks)
    {
    }
    ~PlugInRegistry() = default;

    // Under the plug-in's own identifier.
    void addPlugIn(const PlugInPtr& plugIn)
    {
        checkPlugInRegistry(plugIn != nullptr, m_checks.nullPlugIn);
        addPlugIn(plugIn->identifier(), plugIn);
    }
    // A registered identifier is a failed check; the first plug-in stays.
    void addPlugIn(const Foundation::String& identifier, const PlugInPtr& plugIn)
    {
        checkPlugInRegistry(m_plug_ins.find(identifier) == m_plug_ins.end(), m_checks.duplicate);
        m_plug_ins.emplace(identifier, plugIn);
    }
    // An identifier that is not registered is a failed check.
    void removePlugIn(const Foundation::String& identifier)
    {
        checkPlugInRegistry(m_plug_ins.find(identifier) != m_plug_ins.end(), m_checks.unknown);
        m_plug_ins.erase(identifier);
    }
    // Null when none is registered under the identifier (exact, case-sensitive).
    PlugInPtr registeredPlugIn(const Foundation::String& identifier) const
    {
        const auto found = m_plug_ins.find(identifier);
        return found == m_plug_ins.end() ? PlugInPtr() : found->second;
    }
    // Those for which keep is true, each once, in identifier order.
    template <typename Keep>
    std::list<PlugInPtr> registeredPlugInsWhere(Keep keep) const
    {
        std::list<PlugInPtr> plugIns;
        for (const auto& entry : m_plug_ins) {
            if (keep(entry.second))
                plugIns.push_back(entry.second);
        }
        return plugIns;
    }
    std::list<PlugInPtr> registeredPlugIns() const
    {
        return registeredPlugInsWhere([](const PlugInPtr&) { return true; });
    }

private:
    const PlugInRegistryChecks& m_checks;
    std::map<Foundation::String, PlugInPtr> m_plug_ins;
};

} // namespace Orbel::Imaging
