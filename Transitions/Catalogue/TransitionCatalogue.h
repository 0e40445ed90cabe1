#pragma once
// The fixed facts of every built-in transition: the identifier stored in documents, the English key of
// its display name, its category, whether it draws in 3-D, and its parameters in the order the inspector
// lists them. Each transition class answers from its entry; nothing else spells these strings.
// Thread contract: built once on first use, then only read; safe from any thread.
#include <list>
#include <vector>

namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::Transitions {

struct TransitionParameter {
    enum class Value { Integer, Real, White };

    const wchar_t* key; // the input key, "inputSideDirection"
    const wchar_t* type; // the type word, TRANSITION_PARAMETER_...
    const wchar_t* label; // the English label, looked up when a description is built
    Value value; // the default's type: int, float or Color::white()
    float number; // the default of an integer or real parameter
};

struct TransitionCatalogueEntry {
    const wchar_t* name; // the class name without "Transition", "Wipe"
    const wchar_t* identifier;
    const wchar_t* displayNameKey;
    const wchar_t* category; // TRANSITION_CATEGORY_BASIC or TRANSITION_CATEGORY_ADVANCED
    bool threeDimensional; // registered only where OpenGL pixel buffers exist
    std::vector<TransitionParameter> parameters;
};

// All 53, in the order of the catalogue.
const std::vector<TransitionCatalogueEntry>& transitionCatalogue();

// The entry of the class name without "Transition"; an unknown name is a failed check.
const TransitionCatalogueEntry& transitionCatalogueEntry(const wchar_t* transitionName);

// One description per parameter with the four entries (key, default, type word, translated label).
std::list<Foundation::Properties> parameterDescriptions(const TransitionCatalogueEntry& entry);

} // namespace Orbel::Transitions
