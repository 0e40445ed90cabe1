#pragma once
// The base of the built-in transitions: identifier, translated display name, category and parameter
// descriptions come from the transition's catalogue entry; a subclass adds only its drawing.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Imaging/PlugIns/TransitionPlugIn.h"

namespace Orbel::Transitions {

struct TransitionCatalogueEntry;

class CataloguedTransition : public Imaging::TransitionPlugIn {
public:
    Foundation::String identifier() const override;
    Foundation::String displayName() const override;
    // The category for "category" (exact case); the empty string for every other key.
    Foundation::String attributeForKey(const Foundation::String& key) const override;
    // A new list each call, its labels looked up again.
    std::list<Foundation::Properties> parameterDescriptions() const override;

protected:
    // The catalogue name of the class: its name without "Transition".
    explicit CataloguedTransition(const wchar_t* name);
    ~CataloguedTransition() override = default;

private:
    const TransitionCatalogueEntry& m_entry;
};

} // namespace Orbel::Transitions
