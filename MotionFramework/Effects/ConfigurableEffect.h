#pragma once
// An effect instance: a plug-in identifier and its parameter bag. Transitions, clip effects, layouts,
// backgrounds and title effects all use it; the family's behaviour validates the identifier and
// supplies defaults. Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <memory>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"
#include "OrbelFoundation/Uuid.h"

namespace Orbel::MotionFramework {

class ConfigurableEffectContainer;
class EffectBehavior;

class ConfigurableEffect : public Foundation::Observable,
                           public Foundation::Unarchivable,
                           public Foundation::Archivable {
public:
    ConfigurableEffect();
    ConfigurableEffect(const Foundation::String& identifier, const Foundation::Properties& parameters);
    // A copy with a new identity, the other's identifier as it reads it, its parameters; no behaviour
    // and no container.
    explicit ConfigurableEffect(const std::shared_ptr<const ConfigurableEffect>& other);
    ~ConfigurableEffect() override;

    // Stores both without notification, for a default-constructed effect.
    void initialize(const Foundation::String& identifier, const Foundation::Properties& parameters);

    // The behaviour's validated identifier; the stored one without a behaviour.
    Foundation::String identifier() const;
    // The identifier as stored, also where the behaviour validates it to another (a plug-in that is not
    // registered).
    const Foundation::String& storedIdentifier() const { return m_identifier; }
    Foundation::Properties properties() const;
    bool containsParameterForKey(const Foundation::String& key) const;
    // The stored value, or the behaviour's default for the stored identifier.
    boost::any parameterForKey(const Foundation::String& key) const;
    const Foundation::Uuid& uuid() const;
    std::shared_ptr<EffectBehavior> behavior() const;
    ConfigurableEffectContainer* configurableEffectContainer() const;

    // Announces "parameters" around "identifier", so one undo restores both.
    void setIdentifier(const Foundation::String& identifier);
    void setProperties(const Foundation::Properties& parameters);
    void setParameterForKey(const boost::any& value, const Foundation::String& key);
    void removeParameterForKey(const Foundation::String& key);
    void populateDefaultValues();
    void restoreDefaultValues();

    // An owner is set once; null is always accepted.
    void setConfigurableEffectContainer(ConfigurableEffectContainer* container);
    // Only a behaviour's initialize installs itself.
    void installBehavior(const std::shared_ptr<EffectBehavior>& behavior);

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;

    // Writes the stored identifier, so a name this system lacks survives a save.
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    template <typename Change>
    void changeParameters(Change change);
    void populateNotified(bool replace);

    Foundation::String m_identifier;
    Foundation::Properties m_parameters;
    Foundation::Uuid m_uuid;
    std::shared_ptr<EffectBehavior> m_effect_behavior;
    ConfigurableEffectContainer* m_configurable_effect_container = nullptr;
};

using ConfigurableEffectPtr = std::shared_ptr<ConfigurableEffect>;

} // namespace Orbel::MotionFramework
