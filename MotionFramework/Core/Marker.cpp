/*
 * Keeps a marker's time, attributes and effect group, and offers them through setters, keyed
 * access, archiving and a timeline state. The setters wrap each change in begin and end
 * notifications; construction and unarchiving write directly and notify nobody. Every change of
 * group passes through replaceClipEffectGroup, which keeps the group's link to its marker in step
 * with the marker's pointer.
 */
#include "MotionFramework/Core/Marker.h"

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/MarkerTimelineState.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

namespace {
const wchar_t MarkerTimeKey[] = L"markerTime";
const wchar_t AttributesKey[] = L"attributes";
const wchar_t ClipEffectGroupKey[] = L"clipEffectGroup";
} // namespace

NewMarker::NewMarker()
    : NewMarker(MEDIA_TIME_ZERO)
{
}

NewMarker::NewMarker(const MediaTime& markerTime)
    : m_marker_time(markerTime)
{
    // An empty group is attached at once, so later code can use the group without a null check.
    replaceClipEffectGroup(std::make_shared<ClipEffectGroup>());
}

NewMarker::NewMarker(const std::shared_ptr<const NewMarker>& other)
{
    DoThrowCheck(other != NULL);
    m_marker_time = other->m_marker_time;
    m_attributes = other->m_attributes;
    // The group is copied rather than shared, because a group links back to one container at a
    // time.
    replaceClipEffectGroup(
        std::make_shared<ClipEffectGroup>(std::const_pointer_cast<const ClipEffectGroup>(other->m_clip_effect_group)));
}

NewMarker::~NewMarker()
{
    // Others may still hold the group after the marker is gone, so its link to this marker has to
    // be cleared.
    if (m_clip_effect_group)
        m_clip_effect_group->setClipEffectGroupContainer(nullptr);
}

void NewMarker::setMarkerTime(const MediaTime& markerTime)
{
    if (markerTime == m_marker_time)
        return;
    // Observers receive float seconds, the same form valueForKey returns, rather than a MediaTime.
    const float old_time = m_marker_time.seconds();
    beginNotifyChangeAttribute(MarkerTimeKey, old_time);
    m_marker_time = markerTime;
    endNotifyChangeAttribute(MarkerTimeKey, old_time, m_marker_time.seconds());
}

void NewMarker::setAttributes(const Properties& attributes)
{
    // A copy is needed because the closing notification reports the old value after the member has
    // been overwritten.
    const Properties old_attributes = m_attributes;
    beginNotifyChangeAttribute(AttributesKey, old_attributes);
    m_attributes = attributes;
    endNotifyChangeAttribute(AttributesKey, old_attributes, m_attributes);
}

void NewMarker::replaceClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group)
{
    // The owner check of the new group comes before anything changes.
    group->setClipEffectGroupContainer(this);
    // There is no old group when a constructor makes the first call.
    if (m_clip_effect_group)
        m_clip_effect_group->setClipEffectGroupContainer(nullptr);
    m_clip_effect_group = group;
}

void NewMarker::setClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& clip_effect_group)
{
    DoThrowCheck(clip_effect_group != NULL);
    // This return does more than save a notification: replaceClipEffectGroup unlinks the old group
    // last, so handing it the current group would leave that group without its container.
    if (clip_effect_group == m_clip_effect_group)
        return;
    // Holds the old group until the closing notification has reported it.
    const std::shared_ptr<Observable> old_group = m_clip_effect_group;
    // Checked before the opening notification, so a refused group leaves no begin without its end.
    DoThrowOwnerCheck(clip_effect_group->clipEffectGroupContainer() == nullptr, container);
    beginNotifyChangeObject(ClipEffectGroupKey, old_group);
    replaceClipEffectGroup(clip_effect_group);
    endNotifyChangeObject(ClipEffectGroupKey, old_group, clip_effect_group);
}

std::shared_ptr<NewClip> NewMarker::markerContainer() const
{
    // The link is weak because the clip owns its markers; a strong one would keep both alive
    // forever. The result is null once the clip is gone.
    return m_marker_container.lock();
}

void NewMarker::setMarkerContainer(const std::shared_ptr<NewClip>& clip)
{
    // Even the same clip is refused a second time. Moving a marker to another living clip takes
    // two calls, first with null and then with the new clip.
    DoThrowOwnerCheck(clip == NULL || m_marker_container.expired(), container);
    m_marker_container = clip;
}

std::shared_ptr<TimelineState> NewMarker::getTimelineState() const
{
    return std::make_shared<MarkerTimelineState>(m_marker_time);
}

void NewMarker::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto markerState = std::dynamic_pointer_cast<MarkerTimelineState>(state);
    DoThrowCheck(markerState != NULL);
    // Restoring goes through the setter, so observers hear of it, but only if the time differs.
    setMarkerTime(markerState->markerTime());
}

std::list<String> NewMarker::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(MarkerTimeKey);
    keys.push_back(AttributesKey);
    return keys;
}

std::list<String> NewMarker::toOneKeys() const
{
    std::list<String> keys = Observable::toOneKeys();
    keys.push_back(ClipEffectGroupKey);
    return keys;
}

boost::any NewMarker::valueForKey(const String& key)
{
    if (key == MarkerTimeKey)
        return m_marker_time.seconds();
    if (key == AttributesKey)
        return m_attributes;
    return Observable::valueForKey(key);
}

void NewMarker::setValueForKey(const boost::any& value, const String& key)
{
    // Time comes in as seconds, matching valueForKey. Attributes must hold exactly a Properties
    // value, or boost::any_cast throws.
    if (key == MarkerTimeKey)
        setMarkerTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == AttributesKey)
        setAttributes(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> NewMarker::objectForKey(const String& key)
{
    if (key == ClipEffectGroupKey)
        return m_clip_effect_group;
    return Observable::objectForKey(key);
}

void NewMarker::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // An object of another class becomes null in the cast and is then rejected by the check in
    // setClipEffectGroup.
    if (key == ClipEffectGroupKey)
        setClipEffectGroup(std::dynamic_pointer_cast<ClipEffectGroup>(object));
    else
        Observable::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> NewMarker::objectSpecifier() const
{
    const auto clip = m_marker_container.lock();
    if (!clip)
        return {};
    // The clip's lookup takes a pointer to a non-const marker, hence the const cast in this const
    // method.
    const auto self = std::const_pointer_cast<NewMarker>(std::static_pointer_cast<const NewMarker>(shared_from_this()));
    return clip->objectSpecifierForMarker(self);
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewMarker::objectSpecifierForClipEffectGroup(const std::shared_ptr<ClipEffectGroup>&) const
{
    // The group is named as a property of its marker, so a marker without a clip cannot name its
    // group either. The argument is not needed, as a marker has one group.
    const auto specifier = objectSpecifier();
    if (!specifier)
        return {};
    return std::make_shared<Foundation::PropertySpecifier>(specifier, ClipEffectGroupKey);
}

void NewMarker::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<float>(ArchiveNames::MarkerTime, m_marker_time.seconds());
    node->addChildValue<Properties>(ArchiveNames::MarkerAttributes, m_attributes);
    node->addChild(ArchiveNames::MarkerClipEffectGroup, archivableHandle(m_clip_effect_group));
    typeName = ArchiveNames::MarkerType;
}

void NewMarker::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    // Each child is optional, and a missing one leaves the current value: for a new marker, time
    // zero, no attributes and the empty group.
    if (const auto time = node->child(ArchiveNames::MarkerTime))
        m_marker_time = ReadValueRepair::repairedSeconds(Foundation::unarchive<float>(time));
    if (const auto attributes = node->child(ArchiveNames::MarkerAttributes))
        m_attributes = Foundation::unarchive<Properties>(attributes);
    if (const auto groupNode = node->child(ArchiveNames::MarkerClipEffectGroup)) {
        // The group is read completely before it replaces the old one, so an exception while
        // reading leaves the old group attached.
        const auto group = std::make_shared<ClipEffectGroup>();
        group->unarchive(groupNode);
        replaceClipEffectGroup(group);
    }
}

bool MarkerLess(const std::shared_ptr<NewMarker>& first, const std::shared_ptr<NewMarker>& second)
{
    // The comparison is strict, as the standard sorts require; markers at the same time are
    // neither before nor after each other.
    return first->markerTime() < second->markerTime();
}

} // namespace Orbel::MotionFramework
