/*
 * Holds a transition's duration and its one effect, and keeps the effect's back pointer in step
 * with ownership. Constructors, the setter and unarchiving all swap the effect through one helper,
 * so an effect that is replaced loses its owner. The connected clip is held weakly; when it is
 * also a connector owner, it hears of duration changes and leads to the connector from which the
 * object specifier is built. Duration crosses the key-value and archive interfaces as seconds,
 * while the timeline state carries it as a media time.
 */
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/Core/ReadValueRepair.h"

#include <cmath>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ClipConnectorOwner.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/TransitionTimelineState.h"
#include "MotionFramework/PlugIns/TransitionEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

namespace {

// A restored duration closer than this to the current one is left alone: one frame at 600 fps.
constexpr float RestoreThreshold = 1.0f / 600.0f;

std::shared_ptr<ConfigurableEffect> makeDissolveEffect()
{
    const auto effect = std::make_shared<ConfigurableEffect>(Transition::DissolveIdentifier, Foundation::Properties());
    TransitionEffectBehavior::initialize(effect);
    return effect;
}

// Gives null for a null clip and for a container that is not a connector owner, so callers need a
// single test. The raw pointer does not keep the clip alive.
ClipConnectorOwner* connectorOwner(const std::shared_ptr<NewClipContainer>& connectedClip)
{
    return dynamic_cast<ClipConnectorOwner*>(connectedClip.get());
}

} // namespace

Transition::Transition()
    : Transition(MEDIA_TIME_ZERO)
{
}

// A new transition starts with a dissolve effect, so m_transition_effect is set from construction
// on and the other methods use it without a null test.
Transition::Transition(const MediaTime& duration)
    : m_duration(duration)
{
    replaceTransitionEffect(makeDissolveEffect());
}

// The effect is copied, not shared, because an effect can have only one container. The copy
// arrives without a behaviour, so one is installed before it is adopted. The connected clip is not
// taken over: the new transition starts unconnected.
Transition::Transition(const std::shared_ptr<const Transition>& transition)
{
    DoThrowCheck(transition != NULL);
    m_duration = transition->m_duration;
    const auto effect = std::make_shared<ConfigurableEffect>(
        std::const_pointer_cast<const ConfigurableEffect>(transition->m_transition_effect));
    TransitionEffectBehavior::initialize(effect);
    replaceTransitionEffect(effect);
}

Transition::~Transition()
{
    // The effect may outlive this transition (an undo record holds it): it must not keep a stale owner.
    if (m_transition_effect)
        m_transition_effect->setConfigurableEffectContainer(nullptr);
}

// Sets both values without notification. A null effect keeps the current one, and the effect
// already held is accepted although it has an owner.
void Transition::initialize(const MediaTime& duration, const std::shared_ptr<ConfigurableEffect>& effect)
{
    m_duration = duration;
    if (!effect)
        return;
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr || effect == m_transition_effect, container);
    // A behaviour that is already installed is kept.
    if (!effect->behavior())
        TransitionEffectBehavior::initialize(effect);
    replaceTransitionEffect(effect);
}

std::shared_ptr<Transition> Transition::unarchiveTransition(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    const auto transition = std::make_shared<Transition>();
    transition->unarchive(node);
    return transition;
}

// Announces nothing; setTransitionEffect adds the notifications. The effect must not be null.
void Transition::replaceTransitionEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    // Needed for correctness, not only speed: without it the effect already held would fail its
    // own owner check, because its container is set.
    if (effect == m_transition_effect)
        return;
    // The new effect is claimed first. If its owner check throws, the old effect is still in place
    // and still owned by this transition.
    effect->setConfigurableEffectContainer(this);
    if (m_transition_effect)
        m_transition_effect->setConfigurableEffectContainer(nullptr);
    m_transition_effect = effect;
}

// An equal duration returns early, so neither observers nor the connector owner hear of it.
void Transition::setDuration(const MediaTime& duration)
{
    if (duration == m_duration)
        return;
    const MediaTime old_duration = m_duration;
    beginNotifyChangeAttribute(DurationKey, old_duration.seconds());
    m_duration = duration;
    // This local shared pointer keeps the clip alive while the raw connector_owner pointer is in
    // use.
    const auto owner = connectedClip();
    if (const auto connector_owner = connectorOwner(owner)) {
        const auto self = std::static_pointer_cast<Transition>(Observable::shared_from_this());
        // The call comes after m_duration is updated and before the end notification, so the owner
        // sees the new value and its own adjustments fall inside the announced change.
        connector_owner->transitionDurationChanged(self, old_duration, m_duration);
    }
    endNotifyChangeAttribute(DurationKey, old_duration.seconds(), m_duration.seconds());
}

void Transition::setTransitionEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    if (effect == m_transition_effect)
        return;
    // An effect held by another container is refused before the begin notification, so a rejected
    // call leaves no change open.
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    const std::shared_ptr<Observable> old_effect = m_transition_effect;
    beginNotifyChangeObject(TransitionEffectKey, old_effect);
    replaceTransitionEffect(effect);
    endNotifyChangeObject(TransitionEffectKey, old_effect, effect);
}

std::shared_ptr<NewClipContainer> Transition::connectedClip() const
{
    return m_connected_clip.lock();
}

// While a connected clip is alive, only null is accepted, so moving to another clip means
// disconnecting first. Once that clip has been destroyed the weak pointer has expired and a new
// clip can be set directly.
void Transition::setConnectedClip(const std::shared_ptr<NewClipContainer>& connectedClip)
{
    DoThrowOwnerCheck(connectedClip == NULL || m_connected_clip.expired(), connected_clip);
    m_connected_clip = connectedClip;
}

std::shared_ptr<TimelineState> Transition::getTimelineState() const
{
    return std::make_shared<TransitionTimelineState>(m_duration);
}

void Transition::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    // A null state and a state of another kind both become null in this cast and fail the check
    // below.
    const auto transition_state = std::dynamic_pointer_cast<TransitionTimelineState>(state);
    DoThrowCheck(transition_state != NULL);
    // With a current duration of 1.0 s, a restored 1.001 s differs by 0.001, less than about
    // 0.00167, and changes nothing; 1.01 s differs by 0.01 and goes through setDuration with its
    // notifications.
    if (std::fabs(transition_state->duration().seconds() - m_duration.seconds()) > RestoreThreshold)
        setDuration(transition_state->duration());
}

std::list<String> Transition::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(DurationKey);
    return keys;
}

// The effect is listed as a to-one object and not as an attribute, so it is reached through
// objectForKey and setObjectForKey instead of the value methods.
std::list<String> Transition::toOneKeys() const
{
    std::list<String> keys = Observable::toOneKeys();
    keys.push_back(TransitionEffectKey);
    return keys;
}

boost::any Transition::valueForKey(const String& key)
{
    if (key == DurationKey)
        return m_duration.seconds();
    return Observable::valueForKey(key);
}

// Takes seconds, the same unit that valueForKey returns and the duration notifications carry, so a
// recorded old value can be set back through this method.
void Transition::setValueForKey(const boost::any& value, const String& key)
{
    if (key == DurationKey)
        setDuration(MediaTime(Foundation::loose_real_cast<float>(value)));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> Transition::objectForKey(const String& key)
{
    if (key == TransitionEffectKey)
        return m_transition_effect;
    return Observable::objectForKey(key);
}

void Transition::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // An object of another type turns into null in the cast and is then rejected by the null check
    // in setTransitionEffect.
    if (key == TransitionEffectKey)
        setTransitionEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else
        Observable::setObjectForKey(object, key);
}

// The path runs from the connected clip to the connector that holds this transition, then to that
// connector's transition property. The result is empty when the transition is unconnected, the
// clip owns no connectors, or no connector is found for it.
std::shared_ptr<Foundation::ObjectSpecifier> Transition::objectSpecifier() const
{
    const auto owner = connectorOwner(connectedClip());
    if (!owner)
        return {};
    const auto self =
        std::const_pointer_cast<Transition>(std::static_pointer_cast<const Transition>(Observable::shared_from_this()));
    const auto connector = owner->clipConnectorForTransition(self);
    if (!connector)
        return {};
    return std::make_shared<Foundation::PropertySpecifier>(connector->objectSpecifier(), ClipConnector::TransitionKey);
}

// Called from the effect's own objectSpecifier, it adds one property step to the transition's
// path. Any effect other than the current one fails the check, and an unconnected transition gives
// an empty result.
std::shared_ptr<Foundation::ObjectSpecifier>
Transition::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    DoThrowCheck(effect == m_transition_effect);
    const auto specifier = objectSpecifier();
    if (!specifier)
        return {};
    return std::make_shared<Foundation::PropertySpecifier>(specifier, TransitionEffectKey);
}

void Transition::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<float>(ArchiveNames::TransitionDuration, m_duration.seconds());
    node->addChild(ArchiveNames::TransitionEffect, archivableHandle(m_transition_effect));
    typeName = ArchiveNames::TransitionType;
}

// Values are stored directly, without the notifications of the setters. A child that is absent
// leaves the current value, which after unarchiveTransition's default construction is a zero
// duration or the dissolve effect.
void Transition::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    if (const auto duration = node->child(ArchiveNames::TransitionDuration))
        m_duration = ReadValueRepair::repairedSeconds(Foundation::unarchive<float>(duration), m_duration.seconds());
    if (const auto effect_node = node->child(ArchiveNames::TransitionEffect)) {
        // The dissolve identifier stays in place when the archived effect has none of its own.
        const auto effect = std::make_shared<ConfigurableEffect>(DissolveIdentifier, Foundation::Properties());
        effect->unarchive(effect_node);
        // The behaviour is installed after reading, so setIdentifier finds none during unarchive
        // and adds no defaults before the archived parameters arrive.
        TransitionEffectBehavior::initialize(effect);
        replaceTransitionEffect(effect);
    }
}

} // namespace Orbel::MotionFramework
