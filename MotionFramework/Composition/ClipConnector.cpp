/*
 * Pairs a clip with the transition that follows it and keeps both tied to the connected clip that
 * owns them. A setter announces a change, unlinks the old object, stores and links the new one,
 * then tells the owner about durations so that it can move what comes later. The owner is held
 * weakly and locked when needed, so the same setters also work on a connector that has no owner
 * yet. Rendering, media and state calls are passed on to the clip and fail their check without
 * one. Archiving and key-value coding go through the same setters, so links and reports stay
 * consistent on those paths too.
 */
#include "MotionFramework/Composition/ClipConnector.h"

#include <cmath>

#include "MotionFramework/Composition/ClipConnectorOwner.h"
#include "MotionFramework/Composition/ClipConnectorTimelineState.h"
#include "MotionFramework/Composition/ConnectionChanges.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

namespace {

void checkNotNaN(const MediaTime& time)
{
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, !std::isnan(time.seconds()), "!CHECK_ISNAN(time.seconds())");
}

// A missing clip counts as zero length, so setting or removing a clip yields a plain pair of
// durations: removing a 4 second clip compares 4 with 0.
MediaTime durationOf(const std::shared_ptr<NewClip>& clip)
{
    return clip ? clip->duration() : MEDIA_TIME_ZERO;
}

MediaTime durationOf(const std::shared_ptr<Transition>& transition)
{
    return transition ? transition->duration() : MEDIA_TIME_ZERO;
}

} // namespace

ClipConnector::ClipConnector() = default;

// The copy has no owner while this runs, so neither setter reports a duration. That matters in
// setTransition, which needs shared_from_this for its report, and that cannot be used inside a
// constructor.
ClipConnector::ClipConnector(const std::shared_ptr<const ClipConnector>& other, bool keepIdentity)
{
    DoThrowCheck(other != NULL);
    DoThrowCheck(other->m_clip != NULL);
    setClip(other->m_clip->copy(keepIdentity));
    if (other->m_transition)
        setTransition(std::make_shared<Transition>(std::const_pointer_cast<const Transition>(other->m_transition)));
}

// The clip may be held elsewhere and outlive the connector, so its container link is cleared here.
ClipConnector::~ClipConnector()
{
    if (m_clip)
        m_clip->setClipContainer(nullptr);
}

void ClipConnector::initialize(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<Transition>& transition)
{
    setClip(clip);
    setTransition(transition);
}

void ClipConnector::setClip(const std::shared_ptr<NewClip>& clip)
{
    if (clip == m_clip)
        return;
    const auto owner = connectedClip();
    // The owner check comes first: a refused clip is never stored.
    DoThrowOwnerCheck(clip == NULL || owner == NULL || clip->clipContainer() == NULL, clip_container);
    // This local reference keeps the old clip alive after m_clip is overwritten; its duration and
    // the closing notification still need it.
    const auto old_clip = m_clip;
    beginNotifyChangeObject(ClipKey, old_clip);
    if (old_clip)
        old_clip->setClipContainer(nullptr);
    m_clip = clip;
    countConnectionChange();
    if (m_clip)
        m_clip->setClipContainer(owner);
    // The owner's later start times and total depend on this clip's duration.
    const MediaTime old_duration = durationOf(old_clip);
    const MediaTime new_duration = durationOf(m_clip);
    // Equal durations move nothing in the owner, so only a real difference is reported: a 4 second
    // clip replaced by one of 6 seconds reports 4 and 6, while another 4 second clip reports
    // nothing. The call comes after the new clip is stored and linked, so an owner that queries
    // the connector sees the new state.
    if (owner && old_duration != new_duration)
        owner->containedClipDurationChanged(m_clip, old_duration, new_duration);
    endNotifyChangeObject(ClipKey, old_clip, m_clip);
}

void ClipConnector::setTransition(const std::shared_ptr<Transition>& transition)
{
    if (transition == m_transition)
        return;
    const auto owner = connectedClip();
    DoThrowOwnerCheck(transition == NULL || owner == NULL || transition->connectedClip() == NULL, connected_clip);
    const auto old_transition = m_transition;
    beginNotifyChangeObject(TransitionKey, old_transition);
    const MediaTime old_duration = durationOf(old_transition);
    if (old_transition)
        old_transition->setConnectedClip(nullptr);
    m_transition = transition;
    countConnectionChange();
    const MediaTime new_duration = durationOf(m_transition);
    if (m_transition)
        m_transition->setConnectedClip(owner);
    // Without an owner the cast gives null and the report is skipped. With one, the report is made
    // even when both durations are equal; removing a 1 second transition reports 1 and 0.
    if (const auto connector_owner = dynamic_cast<ClipConnectorOwner*>(owner.get())) {
        const auto self = std::static_pointer_cast<ClipConnector>(Observable::shared_from_this());
        connector_owner->clipConnectorTransitionDurationChanged(self, old_duration, new_duration);
    }
    endNotifyChangeObject(TransitionKey, old_transition, m_transition);
}

std::shared_ptr<NewClipContainer> ClipConnector::connectedClip() const
{
    return m_connected_clip.lock();
}

void ClipConnector::setConnectedClip(const std::shared_ptr<NewClipContainer>& connectedClip)
{
    if (connectedClip) {
        // A second live owner is refused, even if it is the same one again. An owner that has been
        // destroyed leaves the weak pointer expired, so the connector can then be taken over.
        DoThrowOwnerCheck(m_connected_clip.expired(), connected_clip);
        // objectSpecifier relies on this check: it uses the result of the same cast without
        // testing it for null.
        DoThrowCheck(dynamic_cast<ClipConnectorOwner*>(connectedClip.get()) != nullptr);
        // Checked before anything changes, so a refused owner leaves every link as it was.
        DoThrowOwnerCheck(m_clip == NULL || m_clip->clipContainer() == NULL, clip_container);
        DoThrowOwnerCheck(m_transition == NULL || m_transition->connectedClip() == NULL, connected_clip);
    }
    // Null skips the checks above and clears the links of the clip and the transition as well,
    // which lets both be given to another owner afterwards.
    m_connected_clip = connectedClip;
    if (m_clip)
        m_clip->setClipContainer(connectedClip);
    if (m_transition)
        m_transition->setConnectedClip(connectedClip);
}

MediaTime ClipConnector::clipDuration() const
{
    DoThrowCheck(m_clip != NULL);
    return m_clip->duration();
}

MediaTime ClipConnector::transitionDuration() const
{
    return durationOf(m_transition);
}

// The transition overlaps the end of this clip and the start of the next, so a 10 second clip with
// a 2 second transition puts the next element 8 seconds after this one. The first check stops a
// NaN clip duration, the second a NaN that enters through the subtraction.
MediaTime ClipConnector::durationToNextClipConnector() const
{
    const MediaTime clip_duration = clipDuration();
    checkNotNaN(clip_duration);
    const MediaTime result = clip_duration - transitionDuration();
    checkNotNaN(result);
    return result;
}

void ClipConnector::backgroundColorChanged()
{
    DoThrowCheck(m_clip != NULL);
    m_clip->backgroundColorChanged();
}

void ClipConnector::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->buildMediaReferences(references);
}

void ClipConnector::beginRendering(int mode)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->beginRendering(mode);
}

void ClipConnector::endRendering(int mode)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->endRendering(mode);
}

bool ClipConnector::isEmpty() const
{
    DoThrowCheck(m_clip != NULL);
    return m_clip->isEmpty();
}

std::shared_ptr<TimelineState> ClipConnector::getTimelineState() const
{
    DoThrowCheck(m_clip != NULL);
    return std::make_shared<ClipConnectorTimelineState>(m_clip->getTimelineState(),
                                                        m_transition ? m_transition->getTimelineState() : nullptr);
}

void ClipConnector::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto connector_state = std::dynamic_pointer_cast<ClipConnectorTimelineState>(state);
    DoThrowCheck(connector_state != NULL);
    DoThrowCheck(m_clip != NULL);
    // The clip is restored before the transition, and a transition state is ignored when the
    // connector has no transition now. Restoring changes existing objects in place; it creates and
    // removes none.
    m_clip->setTimelineState(connector_state->clipState());
    // A state taken while the connector had no transition has nothing to give one.
    if (m_transition && connector_state->transitionState())
        m_transition->setTimelineState(connector_state->transitionState());
}

std::list<String> ClipConnector::toOneKeys() const
{
    std::list<String> keys = Observable::toOneKeys();
    keys.push_back(ClipKey);
    keys.push_back(TransitionKey);
    return keys;
}

std::shared_ptr<Observable> ClipConnector::objectForKey(const String& key)
{
    if (key == ClipKey)
        return m_clip;
    if (key == TransitionKey)
        return m_transition;
    return Observable::objectForKey(key);
}

// An object of another type becomes null in the cast, so it clears the slot just as a null object
// does.
void ClipConnector::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    if (key == ClipKey)
        setClip(std::dynamic_pointer_cast<NewClip>(object));
    else if (key == TransitionKey)
        setTransition(std::dynamic_pointer_cast<Transition>(object));
    else
        Observable::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> ClipConnector::objectSpecifier() const
{
    DoThrowCheck(connectedClip() != NULL);
    const auto owner = connectedClip();
    const auto container_specifier = owner->objectSpecifier();
    DoThrowCheck(container_specifier != NULL);
    // The const is cast away only because the owner's index lookup takes a pointer to a non-const
    // connector; the connector is not changed.
    const auto self = std::const_pointer_cast<ClipConnector>(
        std::static_pointer_cast<const ClipConnector>(Observable::shared_from_this()));
    const auto connector_owner = dynamic_cast<ClipConnectorOwner*>(owner.get());
    return std::make_shared<Foundation::IndexSpecifier>(container_specifier, ClipConnectorsKey,
                                                        connector_owner->indexOfClipConnector(self));
}

void ClipConnector::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChild(ArchiveNames::ConnectorClip, archivableHandle(m_clip));
    // The child is left out when there is no transition, and unarchive reads its absence as none.
    if (m_transition)
        node->addChild(ArchiveNames::ConnectorTransition, archivableHandle(m_transition));
    typeName = ArchiveNames::ClipConnectorType;
}

void ClipConnector::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    if (const auto clip_node = node->child(ArchiveNames::ConnectorClip))
        setClip(NewClip::unarchiveClip(clip_node));
    if (const auto transition_node = node->child(ArchiveNames::ConnectorTransition))
        setTransition(Transition::unarchiveTransition(transition_node));
}

} // namespace Orbel::MotionFramework
