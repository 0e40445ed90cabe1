#include "Transitions/Catalogue/CataloguedTransition.h"

#include "Transitions/Catalogue/TransitionCatalogue.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Transitions {

using Foundation::String;

CataloguedTransition::CataloguedTransition(const wchar_t* name)
    : m_entry(transitionCatalogueEntry(name))
{
}

String CataloguedTransition::identifier() const
{
    return m_entry.identifier;
}

String CataloguedTransition::displayName() const
{
    return lookupTransitionsString(m_entry.displayNameKey);
}

String CataloguedTransition::attributeForKey(const String& key) const
{
    return key == String(L"category") ? String(m_entry.category) : String();
}

std::list<Foundation::Properties> CataloguedTransition::parameterDescriptions() const
{
    return Transitions::parameterDescriptions(m_entry);
}

} // namespace Orbel::Transitions
