#pragma once
// The one algorithm of the description-driven effect behaviours (transitions, clip effects, layouts,
// backgrounds): defaults come from the plug-in's parameter descriptions, each a Properties bag holding
// the parameter's key and default under the family's description keys.
#include <list>

#include <boost/any.hpp>

namespace Orbel::Foundation {
class Properties;
class String;
} // namespace Orbel::Foundation

namespace Orbel::MotionFramework {

// The fixed source and lines a family's diagnostics give its failed description checks: a description
// without key or default met while populating parameters, and while looking up one default.
struct ParameterDescriptionCheckLines {
    const char* source;
    int populateKeyLine;
    int populateDefaultLine;
    int defaultValueKeyLine;
    int defaultValueDefaultLine;
};

struct ParameterDescriptionSchema {
    const wchar_t* keyEntry; // the description entry naming the parameter
    const wchar_t* defaultEntry; // the description entry holding its default
    const char* keyCheckText; // failed-check text for a description without keyEntry
    const char* defaultCheckText; // failed-check text for a description without defaultEntry
    // Null: the failed checks name this unit's source and lines.
    const ParameterDescriptionCheckLines* checkLines = nullptr;
};

// The schema of two entry constants, named unqualified, whose check texts name them as written.
#define ORBEL_PARAMETER_DESCRIPTION_SCHEMA(keyEntry, defaultEntry)                                                     \
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA_AT(keyEntry, defaultEntry, nullptr)
// The same, whose failed checks name the family's fixed lines (the address of a constant).
#define ORBEL_PARAMETER_DESCRIPTION_SCHEMA_AT(keyEntry, defaultEntry, checkLines)                                      \
    ::Orbel::MotionFramework::ParameterDescriptionSchema                                                               \
    {                                                                                                                  \
        keyEntry, defaultEntry, "parameter_description.containsPropertyForKey(" #keyEntry ")",                         \
            "parameter_description.containsPropertyForKey(" #defaultEntry ")", checkLines                              \
    }

// Writes each described default that is not empty; without replace, keys the bag has are kept.
// A failed check leaves the keys filled so far.
void populateParametersFromDescriptions(Foundation::Properties& parameters,
                                        const std::list<Foundation::Properties>& descriptions, bool replace,
                                        const ParameterDescriptionSchema& schema);

// The first non-empty default described for the key; empty when none.
boost::any defaultValueFromDescriptions(const Foundation::String& key,
                                        const std::list<Foundation::Properties>& descriptions,
                                        const ParameterDescriptionSchema& schema);

} // namespace Orbel::MotionFramework
