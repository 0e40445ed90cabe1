/*
 * Turns a plug-in's parameter descriptions into defaults, either filling a whole bag or answering
 * for one key. Both paths read entries through describedKey and describedDefault, which check that
 * an entry is present before fetching it. The Reading value picks which of a family's fixed lines
 * a failed check names.
 */
#include "MotionFramework/PlugIns/ParameterDescriptions.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

enum class Reading { Populating, LookingUp };

String describedKey(const Properties& description, const ParameterDescriptionSchema& schema, Reading reading)
{
    const ParameterDescriptionCheckLines* const fixed = schema.checkLines;
    const bool present = description.containsPropertyForKey(schema.keyEntry);
    if (fixed) {
        const int line = reading == Reading::Populating ? fixed->populateKeyLine : fixed->defaultValueKeyLine;
        ORBEL_FAILED_CHECK(fixed->source, line, present, schema.keyCheckText);
    }
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, present, schema.keyCheckText);
    // The cast throws boost::bad_any_cast when the entry holds something other than a String.
    return boost::any_cast<String>(description.propertyForKey(schema.keyEntry));
}

boost::any describedDefault(const Properties& description, const ParameterDescriptionSchema& schema, Reading reading)
{
    const ParameterDescriptionCheckLines* const fixed = schema.checkLines;
    const bool present = description.containsPropertyForKey(schema.defaultEntry);
    if (fixed) {
        const int line = reading == Reading::Populating ? fixed->populateDefaultLine : fixed->defaultValueDefaultLine;
        ORBEL_FAILED_CHECK(fixed->source, line, present, schema.defaultCheckText);
    }
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, present, schema.defaultCheckText);
    return description.propertyForKey(schema.defaultEntry);
}

} // namespace

void populateParametersFromDescriptions(Properties& parameters, const std::list<Properties>& descriptions, bool replace,
                                        const ParameterDescriptionSchema& schema)
{
    for (const Properties& description : descriptions) {
        const String key = describedKey(description, schema, Reading::Populating);
        // Skipping comes before the default is read, so a description whose key is kept is not
        // checked for a default.
        if (!replace && parameters.containsPropertyForKey(key))
            continue;
        const boost::any value = describedDefault(description, schema, Reading::Populating);
        // An empty default leaves the present value alone even with replace. If two descriptions
        // share a key, the last non-empty default wins with replace, the first without.
        if (!value.empty())
            parameters.setPropertyForKey(value, key);
    }
}

boost::any defaultValueFromDescriptions(const String& key, const std::list<Properties>& descriptions,
                                        const ParameterDescriptionSchema& schema)
{
    for (const Properties& description : descriptions) {
        // Each description up to the match must have its key entry, not just the one sought.
        if (describedKey(description, schema, Reading::LookingUp) != key)
            continue;
        const boost::any value = describedDefault(description, schema, Reading::LookingUp);
        // An empty default does not end the search; a later description of the same key may still
        // answer.
        if (!value.empty())
            return value;
    }
    return {};
}

} // namespace Orbel::MotionFramework
