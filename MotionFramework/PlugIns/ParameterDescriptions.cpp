#include "MotionFramework/PlugIns/ParameterDescriptions.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

String describedKey(const Properties& description, const ParameterDescriptionSchema& schema)
{
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, description.containsPropertyForKey(schema.keyEntry),
                       schema.keyCheckText);
    return boost::any_cast<String>(description.propertyForKey(schema.keyEntry));
}

boost::any describedDefault(const Properties& description, const ParameterDescriptionSchema& schema)
{
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, description.containsPropertyForKey(schema.defaultEntry),
                       schema.defaultCheckText);
    return description.propertyForKey(schema.defaultEntry);
}

} // namespace

void populateParametersFromDescriptions(Properties& parameters, const std::list<Properties>& descriptions, bool replace,
                                        const ParameterDescriptionSchema& schema)
{
    for (const Properties& description : descriptions) {
        const String key = describedKey(description, schema);
        if (!replace && parameters.containsPropertyForKey(key))
            continue;
        const boost::any value = describedDefault(description, schema);
        if (!value.empty())
            parameters.setPropertyForKey(value, key);
    }
}

boost::any defaultValueFromDescriptions(const String& key, const std::list<Properties>& descriptions,
                                        const ParameterDescriptionSchema& schema)
{
    for (const Properties& description : descriptions) {
        if (describedKey(description, schema) != key)
            continue;
        const boost::any value = describedDefault(description, schema);
        if (!value.empty())
            return value;
    }
    return {};
}

} // namespace Orbel::MotionFramework
