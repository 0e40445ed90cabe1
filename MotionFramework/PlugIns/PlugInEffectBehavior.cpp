/*
 * Answers for identifiers and defaults out of the family's table. Populating and single lookups
 * both go through defaultDescriptions, so they agree on when the fallback's defaults stand in.
 */
#include "MotionFramework/PlugIns/PlugInEffectBehavior.h"

#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

String PlugInEffectBehavior::validatedIdentifier(const String& identifier) const
{
    // The null list asks only whether the plug-in is registered, so no descriptions are built.
    return m_family.describe(identifier, nullptr) ? identifier : String(m_family.fallbackIdentifier);
}

void PlugInEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    std::list<Properties> descriptions;
    // Without descriptions the parameters stay untouched, even with replace.
    if (defaultDescriptions(identifier, descriptions))
        populateParametersFromDescriptions(parameters, descriptions, replace, m_family.schema);
}

boost::any PlugInEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    std::list<Properties> descriptions;
    if (!defaultDescriptions(identifier, descriptions))
        return boost::any();
    return defaultValueFromDescriptions(key, descriptions, m_family.schema);
}

bool PlugInEffectBehavior::defaultDescriptions(const String& identifier, std::list<Properties>& descriptions) const
{
    if (m_family.describe(identifier, &descriptions))
        return true;
    // The fallback is tried only after the identifier's own plug-in was not found and if the
    // family allows it.
    return m_family.unknownTakesFallbackDefaults && m_family.describe(m_family.fallbackIdentifier, &descriptions);
}

} // namespace Orbel::MotionFramework
