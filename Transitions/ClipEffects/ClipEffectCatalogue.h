#pragma once
// The fixed facts of every built-in clip effect: the identifier stored in documents, the English key of
// its display name, its category words and its parameters in the order the editors list them. Each effect
// class answers from its entry; nothing else spells these strings.
// Thread contract: built once on first use, then only read; safe from any thread.
#include <list>
#include <vector>

namespace Orbel::Foundation {
class Properties;
}

namespace Orbel::Effects {

// The editor kind of the border-size choice (0 none, 1 thin, 2 medium, 3 thick).
inline constexpr wchar_t LAYOUT_PARAMETER_BORDER_SIZE[] = L"border size";

// The two category words the inspectors query.
inline constexpr wchar_t ClipEffectAdjustmentKeyword[] = L"adjustment";
inline constexpr wchar_t ClipEffectBurstKeyword[] = L"burst";

struct ClipEffectParameter {
    enum class Value { Real, Unsigned, LightGray, Black };

    const wchar_t* key; // the key in the effect's parameter bag, "inputStrength"
    const wchar_t* type; // the editor kind: percentage, color or border size
    const wchar_t* label; // the English label, looked up when a description is built
    Value value; // the default's type (and value, for the colours)
    float number; // the default of a real or unsigned parameter
};

struct ClipEffectCatalogueEntry {
    const wchar_t* name; // the class name, "AdjustEffect"
    const wchar_t* identifier;
    const wchar_t* displayNameKey;
    std::vector<const wchar_t*> keywords;
    std::vector<ClipEffectParameter> parameters;
};

// All 15, in the order of registration, the unregistered matte last.
const std::vector<ClipEffectCatalogueEntry>& clipEffectCatalogue();

// The entry of the class name; an unknown name is a failed check.
const ClipEffectCatalogueEntry& clipEffectCatalogueEntry(const wchar_t* effectName);

// One description per parameter with the four entries (key, default, editor kind, translated label).
std::list<Foundation::Properties> parameterDescriptions(const ClipEffectCatalogueEntry& entry);

} // namespace Orbel::Effects
