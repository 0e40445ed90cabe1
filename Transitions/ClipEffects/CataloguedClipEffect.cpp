/*
 * Sets up a clip effect from the catalogue entry chosen by the subclass's name, and later builds
 * its parameter descriptions from the same entry.
 */
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

#include "Transitions/ClipEffects/ClipEffectCatalogue.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

// The base class is constructed before m_entry exists, so its arguments look the entry up by name.
CataloguedClipEffect::CataloguedClipEffect(const wchar_t* name)
    : ClipEffectPlugIn(clipEffectCatalogueEntry(name).identifier,
                       Transitions::lookupTransitionsString(clipEffectCatalogueEntry(name).displayNameKey))
    , m_entry(clipEffectCatalogueEntry(name))
{
    for (const wchar_t* keyword : m_entry.keywords)
        m_keywords.emplace_back(keyword);
}

std::list<Foundation::Properties> CataloguedClipEffect::parameterDescriptions() const
{
    return Effects::parameterDescriptions(m_entry);
}

} // namespace Orbel::Effects
