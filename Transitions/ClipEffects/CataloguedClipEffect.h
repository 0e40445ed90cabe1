#pragma once
// The base of the built-in clip effects: identifier, translated display name, category words and
// parameter descriptions come from the effect's catalogue entry; a subclass adds only its drawing.
// Thread contract: holds nothing that changes after construction; any thread may call it.
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"

namespace Orbel::Effects {

struct ClipEffectCatalogueEntry;

class CataloguedClipEffect : public MotionFramework::ClipEffectPlugIn {
public:
    // A new list each call, its labels looked up again.
    std::list<Foundation::Properties> parameterDescriptions() const override;

protected:
    // The catalogue name of the class, "AdjustEffect"; the display name is translated here, once.
    explicit CataloguedClipEffect(const wchar_t* name);
    ~CataloguedClipEffect() override = default;

private:
    const ClipEffectCatalogueEntry& m_entry;
};

} // namespace Orbel::Effects
