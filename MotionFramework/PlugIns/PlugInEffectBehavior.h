#pragma once
// The behaviour of the effect families whose kinds are described plug-ins (transitions, clip effects,
// layouts, backgrounds, text backgrounds): an identifier is valid when the family's registry has a
// plug-in for it, others read as the family's fallback, and defaults come from the plug-in's parameter
// descriptions. Each family is one PlugInEffectFamily table, handed over by its behaviour.
#include <list>

#include "MotionFramework/PlugIns/EffectBehavior.h"
#include "MotionFramework/PlugIns/ParameterDescriptions.h"

namespace Orbel::MotionFramework {

struct PlugInEffectFamily {
    // Whether a plug-in is registered under the identifier; when one is and descriptions is given, its
    // parameter descriptions are written there.
    bool (*describe)(const Foundation::String& identifier, std::list<Foundation::Properties>* descriptions);
    // What an identifier without a plug-in reads as.
    const wchar_t* fallbackIdentifier;
    // Whether such an identifier also takes the fallback's defaults, because it draws as the fallback.
    bool unknownTakesFallbackDefaults;
    ParameterDescriptionSchema schema;
};

// A family's describe, given its manager's answer for the identifier.
template <typename PlugInPtr>
bool describedBy(const PlugInPtr& plugIn, std::list<Foundation::Properties>* descriptions)
{
    if (plugIn && descriptions)
        *descriptions = plugIn->parameterDescriptions();
    return static_cast<bool>(plugIn);
}

class PlugInEffectBehavior : public EffectBehavior {
public:
    Foundation::String validatedIdentifier(const Foundation::String& identifier) const override;
    void populateParameters(Foundation::Properties& parameters, const Foundation::String& identifier,
                            bool replace) const override;
    boost::any defaultValueForKey(const Foundation::String& key, const Foundation::String& identifier) const override;

protected:
    // The family outlives the behaviour (a constant of the derived behaviour's source).
    explicit PlugInEffectBehavior(const PlugInEffectFamily& family)
        : m_family(family)
    {
    }
    ~PlugInEffectBehavior() = default;

private:
    // The descriptions the identifier's defaults come from; false when there are none.
    bool defaultDescriptions(const Foundation::String& identifier,
                             std::list<Foundation::Properties>& descriptions) const;

    const PlugInEffectFamily& m_family;
};

} // namespace Orbel::MotionFramework
