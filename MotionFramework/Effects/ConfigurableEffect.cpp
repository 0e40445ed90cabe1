/*
 * Keeps an effect's identifier and parameter bag, and wraps edits to them in begin and end
 * notifications that carry the old and new values. Parameter edits go through one helper, while a
 * change of identifier announces both values because it may also fill the bag. An installed
 * behaviour validates the identifier when it is read and supplies defaults; without one the stored
 * values are used as they are. Key-value access ends in the same setters, so a change made by key
 * is announced like a direct one. The container is a plain back pointer, used to build the
 * effect's object specifier.
 */
#include "MotionFramework/Effects/ConfigurableEffect.h"

#include <QDebug>

#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Effects/ConfigurableEffectContainer.h"
#include "MotionFramework/PlugIns/EffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {
const wchar_t IdentifierKey[] = L"identifier";
const wchar_t ParametersKey[] = L"parameters";
} // namespace

ConfigurableEffect::ConfigurableEffect()
    : m_uuid(Foundation::Uuid::createUuid())
{
}

ConfigurableEffect::ConfigurableEffect(const String& identifier, const Properties& parameters)
    : m_identifier(identifier)
    , m_parameters(parameters)
    , m_uuid(Foundation::Uuid::createUuid())
{
}

// Identifier and parameters are assigned in the body, not in the initializer list, so that the
// null check runs before other is dereferenced.
ConfigurableEffect::ConfigurableEffect(const std::shared_ptr<const ConfigurableEffect>& other)
    : m_uuid(Foundation::Uuid::createUuid())
{
    DoThrowCheck(other != NULL);
    m_identifier = other->identifier();
    m_parameters = other->m_parameters;
}

ConfigurableEffect::~ConfigurableEffect() = default;

// Adds no defaults, even when a behaviour is installed; populateDefaultValues does that as a
// separate, announced step.
void ConfigurableEffect::initialize(const String& identifier, const Properties& parameters)
{
    m_identifier = identifier;
    m_parameters = parameters;
}

// The validated name is worked out at each call and never written back, so m_identifier keeps the
// name that was set.
String ConfigurableEffect::identifier() const
{
    return m_effect_behavior ? m_effect_behavior->validatedIdentifier(m_identifier) : m_identifier;
}

Properties ConfigurableEffect::properties() const
{
    return m_parameters;
}

bool ConfigurableEffect::containsParameterForKey(const String& key) const
{
    return m_parameters.containsPropertyForKey(key);
}

boost::any ConfigurableEffect::parameterForKey(const String& key) const
{
    if (m_parameters.containsPropertyForKey(key))
        return m_parameters.propertyForKey(key);
    // The default is returned but not stored, so containsParameterForKey stays false for the key.
    // Without a behaviour the result is an empty boost::any, which a caller must test before
    // casting.
    return m_effect_behavior ? m_effect_behavior->defaultValueForKey(key, m_identifier) : boost::any();
}

const Foundation::Uuid& ConfigurableEffect::uuid() const
{
    return m_uuid;
}

std::shared_ptr<EffectBehavior> ConfigurableEffect::behavior() const
{
    return m_effect_behavior;
}

ConfigurableEffectContainer* ConfigurableEffect::configurableEffectContainer() const
{
    return m_configurable_effect_container;
}

// Every edit that touches only the bag runs through here. The old bag is copied before change()
// because the callers' lambdas modify m_parameters in place, and the end notification needs both
// states. There is no comparison, so setting an equal value is announced too.
template <typename Change>
void ConfigurableEffect::changeParameters(Change change)
{
    const Properties old_parameters = m_parameters;
    beginNotifyChangeAttribute(ParametersKey, old_parameters);
    change();
    endNotifyChangeAttribute(ParametersKey, old_parameters, m_parameters);
}

void ConfigurableEffect::setIdentifier(const String& identifier)
{
    // Both old values are taken before anything changes, since populateParameters below writes
    // straight into m_parameters.
    const Properties old_parameters = m_parameters;
    const String old_identifier = m_identifier;
    beginNotifyChangeAttribute(ParametersKey, old_parameters);
    beginNotifyChangeAttribute(IdentifierKey, old_identifier);
    m_identifier = identifier;
    // The previous plug-in's parameters stay in the bag, for switching back.
    if (m_effect_behavior)
        m_effect_behavior->populateParameters(m_parameters, identifier, false);
    // The notifications close in reverse order of opening, which keeps the identifier change
    // nested inside the parameter change.
    endNotifyChangeAttribute(IdentifierKey, old_identifier, m_identifier);
    endNotifyChangeAttribute(ParametersKey, old_parameters, m_parameters);
}

void ConfigurableEffect::setProperties(const Properties& parameters)
{
    changeParameters([&] { m_parameters = parameters; });
}

void ConfigurableEffect::setParameterForKey(const boost::any& value, const String& key)
{
    changeParameters([&] { m_parameters.setPropertyForKey(value, key); });
}

void ConfigurableEffect::removeParameterForKey(const String& key)
{
    changeParameters([&] { m_parameters.removePropertyForKey(key); });
}

// Shared by populateDefaultValues (replace false) and restoreDefaultValues (replace true). Without
// a behaviour there is no source of defaults, so it logs a warning and announces nothing.
void ConfigurableEffect::populateNotified(bool replace)
{
    if (!m_effect_behavior) {
        qDebug() << "WARNING: m_effect_behavior == NULL";
        return;
    }
    changeParameters([&] { m_effect_behavior->populateParameters(m_parameters, m_identifier, replace); });
}

void ConfigurableEffect::populateDefaultValues()
{
    populateNotified(false);
}

void ConfigurableEffect::restoreDefaultValues()
{
    populateNotified(true);
}

// Moving an effect to another owner takes two calls, first null and then the new container.
// Passing the current owner a second time also fails the check, so callers must skip that case
// themselves.
void ConfigurableEffect::setConfigurableEffectContainer(ConfigurableEffectContainer* container)
{
    DoThrowOwnerCheck(container == nullptr || m_configurable_effect_container == nullptr, container);
    m_configurable_effect_container = container;
}

void ConfigurableEffect::installBehavior(const std::shared_ptr<EffectBehavior>& behavior)
{
    m_effect_behavior = behavior;
}

std::list<String> ConfigurableEffect::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(IdentifierKey);
    keys.push_back(ParametersKey);
    return keys;
}

// Returns the stored identifier, not the validated one, so a value read by key and set again by
// key leaves the stored name unchanged.
boost::any ConfigurableEffect::valueForKey(const String& key)
{
    if (key == IdentifierKey)
        return m_identifier;
    if (key == ParametersKey)
        return m_parameters;
    return Observable::valueForKey(key);
}

// The cast is exact: boost::any_cast throws bad_any_cast when the value holds another type, for
// example a wide string literal instead of a String.
void ConfigurableEffect::setValueForKey(const boost::any& value, const String& key)
{
    if (key == IdentifierKey)
        setIdentifier(boost::any_cast<String>(value));
    else if (key == ParametersKey)
        setProperties(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

// Without a container the effect has no place in the document and the result is empty.
// shared_from_this needs an owning std::shared_ptr, so this cannot be called from a constructor.
// The const cast is there because the container's method takes a pointer to a non-const effect.
std::shared_ptr<Foundation::ObjectSpecifier> ConfigurableEffect::objectSpecifier() const
{
    if (!m_configurable_effect_container)
        return {};
    const auto self = std::const_pointer_cast<ConfigurableEffect>(
        std::static_pointer_cast<const ConfigurableEffect>(shared_from_this()));
    return m_configurable_effect_container->objectSpecifierForConfigurableEffect(self);
}

void ConfigurableEffect::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<String>(ArchiveNames::EffectIdentifier, m_identifier);
    node->addChildValue<Properties>(ArchiveNames::EffectParameters, m_parameters);
    typeName = ArchiveNames::ConfigurableEffectType;
}

// A missing child leaves its value untouched. The identifier comes first: with a behaviour
// installed, setIdentifier may add defaults to the bag, and the archived parameters then replace
// the bag as a whole.
void ConfigurableEffect::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto child = node->child(ArchiveNames::EffectIdentifier))
        setIdentifier(Foundation::unarchive<String>(child));
    if (const auto child = node->child(ArchiveNames::EffectParameters))
        setProperties(Foundation::unarchive<Properties>(child));
}

} // namespace Orbel::MotionFramework
