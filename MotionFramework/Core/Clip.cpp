/*
 * Keeps a clip's attributes, markers and effect groups, announces edits to them, and ties the clip
 * into a tree of containers. Key-value calls are routed by key: the keys known here reach the
 * private members, and other keys go on to Observable. An insertion first sets the element's
 * container and then brackets the vector change with will and did notifications, whereas copyFrom
 * fills the vectors directly without notifying. Time conversion, object specifiers and
 * audioChanged work through the weak container link, so they depend on where the clip currently
 * hangs. Many of the remaining virtual methods give neutral answers for subclasses to replace.
 */
#include "MotionFramework/Core/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;

namespace {

// Compares pointers, not contents, so a copy of a listed marker is not found. An unlisted element
// gives NOT_FOUND, which must be tested for before the result is used as an index.
template <typename T>
unsigned int indexIn(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& element)
{
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? NOT_FOUND : static_cast<unsigned int>(found - list.begin());
}

} // namespace

NewClip::NewClip()
    : m_uuid(Foundation::Uuid::createUuid())
{
}

NewClip::~NewClip()
{
    // Groups were given a plain this pointer, and another shared owner can keep a group alive
    // longer than the clip. Without this reset such a group would point to a destroyed clip.
    for (const auto& group : m_clip_effect_groups)
        group->setClipEffectGroupContainer(nullptr);
}

void NewClip::initialize(const Properties& clipAttributes)
{
    m_clip_attributes = clipAttributes;
}

std::shared_ptr<NewClip> NewClip::shared_from_this()
{
    // Works only once a std::shared_ptr owns the clip, so neither a constructor nor anything it
    // calls may use it.
    return std::static_pointer_cast<NewClip>(Observable::shared_from_this());
}

std::shared_ptr<const NewClip> NewClip::shared_from_this() const
{
    return std::static_pointer_cast<const NewClip>(Observable::shared_from_this());
}

void NewClip::setClipContainer(const std::shared_ptr<NewClipContainer>& container)
{
    // Moving a clip takes two steps: set null, then the new container. While the first container
    // lives, a second call with a container fails, even with the same one; a container already
    // destroyed counts as none.
    DoThrowOwnerCheck(container == NULL || m_clip_container.expired(), clip_container);
    m_clip_container = container;
}

std::shared_ptr<NewClipContainer> NewClip::clipContainer() const
{
    // Gives null both for a clip that was never placed and for one whose container is gone. The
    // returned pointer keeps the container alive while the caller uses it.
    return m_clip_container.lock();
}

std::shared_ptr<NewCompositedClip> NewClip::compositedClipContainer() const
{
    return std::dynamic_pointer_cast<NewCompositedClip>(clipContainer());
}

std::shared_ptr<NewConnectedClip> NewClip::connectedClipContainer() const
{
    return std::dynamic_pointer_cast<NewConnectedClip>(clipContainer());
}

template <typename Change>
void NewClip::changeClipAttributes(Change change)
{
    // The old attributes must be copied before change() runs, because it edits m_clip_attributes
    // in place and the closing notification needs both versions.
    const Properties old_attributes = m_clip_attributes;
    beginNotifyChangeAttribute(ClipAttributesKey, old_attributes);
    change();
    endNotifyChangeAttribute(ClipAttributesKey, old_attributes, m_clip_attributes);
}

void NewClip::setClipAttributes(const Properties& clipAttributes)
{
    changeClipAttributes([&] { m_clip_attributes = clipAttributes; });
}

void NewClip::setValueForClipAttribute(const boost::any& value, const String& key)
{
    changeClipAttributes([&] { m_clip_attributes.setPropertyForKey(value, key); });
}

void NewClip::removeValueForClipAttribute(const String& key)
{
    changeClipAttributes([&] { m_clip_attributes.removePropertyForKey(key); });
}

bool NewClip::containsValueForClipAttribute(const String& key) const
{
    return m_clip_attributes.containsPropertyForKey(key);
}

boost::any NewClip::valueForClipAttribute(const String& key, const boost::any& defaultValue)
{
    // The first default sticks: if a missing key is read with default 5 and later with default 7,
    // both reads return 5. The stored default is also written out by archive() and carried along
    // by copyFrom().
    if (!m_clip_attributes.containsPropertyForKey(key))
        m_clip_attributes.setPropertyForKey(defaultValue, key);
    return m_clip_attributes.propertyForKey(key, defaultValue);
}

std::shared_ptr<NewMarker> NewClip::markerAtIndex(unsigned int index) const
{
    if (index >= m_markers.size())
        throw std::out_of_range("NewClip::markerAtIndex: index past the last marker");
    return m_markers[index];
}

unsigned int NewClip::indexOfMarker(const std::shared_ptr<NewMarker>& marker) const
{
    return indexIn(m_markers, marker);
}

unsigned int NewClip::indexOfClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const
{
    return indexIn(m_clip_effect_groups, group);
}

MediaTime NewClip::convertParentTimeToClipTime(const MediaTime& t) const
{
    const auto container = clipContainer();
    DoThrowCheck(container != NULL);
    // For a clip that starts at 4 seconds in its container, parent time 10 becomes clip time 6. An
    // earlier parent time gives a negative result; nothing is clamped.
    return t - container->startTimeForClip(std::const_pointer_cast<NewClip>(shared_from_this()));
}

MediaTime NewClip::convertGlobalTimeToClipTime(const MediaTime& t) const
{
    MediaTime result = t;
    auto current = std::const_pointer_cast<NewClip>(shared_from_this());
    // Each pass subtracts one start and moves up a level. With a clip starting at 3 in a container
    // that itself starts at 10 in its parent, 15 becomes 12 and then 2. A clip without a container
    // gets t back unchanged, where convertParentTimeToClipTime fails its check.
    while (const auto container = current->clipContainer()) {
        result -= container->startTimeForClip(current);
        current = container;
    }
    return result;
}

std::list<String> NewClip::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(ClipAttributesKey);
    return keys;
}

std::list<String> NewClip::toManyKeys() const
{
    std::list<String> keys = Observable::toManyKeys();
    keys.push_back(MarkersKey);
    keys.push_back(ClipEffectGroupsKey);
    return keys;
}

boost::any NewClip::valueForKey(const String& key)
{
    if (key == ClipAttributesKey)
        return m_clip_attributes;
    return Observable::valueForKey(key);
}

void NewClip::setValueForKey(const boost::any& value, const String& key)
{
    // A value that does not hold Properties makes any_cast throw before anything is changed or
    // announced. Going through setClipAttributes keeps the notifications.
    if (key == ClipAttributesKey)
        setClipAttributes(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

unsigned int NewClip::countOfObjects(const String& key)
{
    // unarchive() also uses this count as the index at which the next element is appended.
    if (key == MarkersKey)
        return static_cast<unsigned int>(m_markers.size());
    if (key == ClipEffectGroupsKey)
        return static_cast<unsigned int>(m_clip_effect_groups.size());
    return Observable::countOfObjects(key);
}

std::shared_ptr<Observable> NewClip::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    if (key == MarkersKey) {
        // An index equal to the size is refused here, though insertion accepts it as the append
        // position.
        DoThrowCheck(index < m_markers.size());
        return m_markers[index];
    }
    if (key == ClipEffectGroupsKey) {
        DoThrowCheck(index < m_clip_effect_groups.size());
        return m_clip_effect_groups[index];
    }
    return Observable::objectInObjectsAtIndex(index, key);
}

void NewClip::insertMarker(const std::shared_ptr<NewMarker>& marker, unsigned int index)
{
    DoThrowCheck(marker != NULL);
    DoThrowCheck(index <= m_markers.size());
    // The owner check comes first: a marker of another clip is never listed here.
    marker->setMarkerContainer(shared_from_this());
    willInsertObjectForKey(MarkersKey, index);
    // With three markers, index 0 puts the new one in front and index 3 appends it; the check
    // above refuses 4.
    m_markers.insert(m_markers.begin() + index, marker);
    didInsertObjectForKey(MarkersKey, index, marker);
}

void NewClip::insertClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group, unsigned int index)
{
    DoThrowCheck(group != NULL);
    DoThrowCheck(index <= m_clip_effect_groups.size());
    // The group stores a plain pointer to this clip, which removal and the destructor reset.
    // Setting it before the will notification means that a refused group leaves the list untouched
    // and nothing announced.
    group->setClipEffectGroupContainer(this);
    willInsertObjectForKey(ClipEffectGroupsKey, index);
    m_clip_effect_groups.insert(m_clip_effect_groups.begin() + index, group);
    didInsertObjectForKey(ClipEffectGroupsKey, index, group);
}

void NewClip::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key)
{
    // An object of the wrong class becomes null in the cast and is then stopped by the null check
    // in the insert method.
    if (key == MarkersKey)
        insertMarker(std::dynamic_pointer_cast<NewMarker>(object), index);
    else if (key == ClipEffectGroupsKey)
        insertClipEffectGroup(std::dynamic_pointer_cast<ClipEffectGroup>(object), index);
    else
        Observable::insertObjectAtIndex(object, index, key);
}

void NewClip::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key == MarkersKey) {
        DoThrowCheck(index < m_markers.size());
        // This copy of the shared pointer keeps the marker alive past the erase, since the did
        // notification still passes it on.
        const auto marker = m_markers[index];
        willRemoveObjectForKey(MarkersKey, index, marker);
        // The marker is detached only after the will notification, which therefore goes out while
        // it is still listed and attached. Once detached, it can be inserted into another clip.
        marker->setMarkerContainer(nullptr);
        m_markers.erase(m_markers.begin() + index);
        didRemoveObjectForKey(MarkersKey, index, marker);
    } else if (key == ClipEffectGroupsKey) {
        DoThrowCheck(index < m_clip_effect_groups.size());
        const auto group = m_clip_effect_groups[index];
        willRemoveObjectForKey(ClipEffectGroupsKey, index, group);
        group->setClipEffectGroupContainer(nullptr);
        m_clip_effect_groups.erase(m_clip_effect_groups.begin() + index);
        didRemoveObjectForKey(ClipEffectGroupsKey, index, group);
    } else {
        Observable::removeObjectAtIndex(index, key);
    }
}

std::shared_ptr<Foundation::ObjectSpecifier> NewClip::objectSpecifier() const
{
    DoThrowCheck(clipContainer() != NULL);
    return clipContainer()->objectSpecifierForClip(std::const_pointer_cast<NewClip>(shared_from_this()));
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewClip::objectSpecifierForMarker(const std::shared_ptr<NewMarker>& marker) const
{
    // The marker is addressed by its position inside the clip's own specifier, so the clip needs a
    // container, and inserting or removing an earlier marker makes an existing specifier point
    // elsewhere.
    return std::make_shared<Foundation::IndexSpecifier>(objectSpecifier(), MarkersKey, indexOfMarker(marker));
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewClip::objectSpecifierForClipEffectGroup(const std::shared_ptr<ClipEffectGroup>& group) const
{
    const auto container_specifier = objectSpecifier();
    DoThrowCheck(container_specifier != NULL);
    return std::make_shared<Foundation::IndexSpecifier>(container_specifier, ClipEffectGroupsKey,
                                                        indexOfClipEffectGroup(group));
}

// Expects a new clip that a shared pointer already owns: markers and groups are appended to what
// is there, and shared_from_this() is called. The container is not copied, so the copy starts out
// unplaced.
void NewClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    DoThrowCheck(other != NULL);
    // Without keepIdentity the copy keeps the fresh uuid from its constructor.
    if (keepIdentity)
        m_uuid = other->m_uuid;
    m_ordinal = other->m_ordinal;
    m_clip_attributes = other->m_clip_attributes;
    const auto self = shared_from_this();
    // Markers and groups are duplicated rather than shared, because each belongs to one container
    // at a time.
    for (const auto& marker : other->m_markers) {
        const auto copy = std::make_shared<NewMarker>(std::const_pointer_cast<const NewMarker>(marker));
        copy->setMarkerContainer(self);
        m_markers.push_back(copy);
    }
    for (const auto& group : other->m_clip_effect_groups) {
        const auto copy = std::make_shared<ClipEffectGroup>(std::const_pointer_cast<const ClipEffectGroup>(group));
        copy->setClipEffectGroupContainer(this);
        m_clip_effect_groups.push_back(copy);
    }
}

ImageModelPtr NewClip::thumbnailImageModelWithSize(const geometry::Size&)
{
    return {};
}

void NewClip::willSaveToPath(const String&) {}

void NewClip::didLoadFromPath(const String&) {}

void NewClip::audioChanged()
{
    // The call passes from container to container and ends quietly at a clip that has none.
    if (const auto container = clipContainer())
        container->audioChanged();
}

int NewClip::aspectRatioBehavior() const
{
    return 0;
}

float NewClip::intrinsicAspectRatio() const
{
    return aspectRatio();
}

void NewClip::changeAspectRatio(float) {}

void NewClip::backgroundColorChanged() {}

ImageModelPtr NewClip::imageModelForTime(const MediaTime&, const geometry::Size&, const MotionSessionPtr&)
{
    return {};
}

void NewClip::buildMediaReferences(const std::shared_ptr<MediaReferences>&) {}

bool NewClip::doesContainMedia() const
{
    return false;
}

void NewClip::changeMediaFromURL(const Foundation::URL&, const Foundation::URL&) {}

void NewClip::beginRendering(int) {}

void NewClip::endRendering(int) {}

bool NewClip::isEmpty() const
{
    return true;
}

bool NewClip::limitTransitionOverlap() const
{
    return true;
}

bool NewClip::addAudioToMovie(const std::shared_ptr<MixedAudioMovie>&, const MediaTime&)
{
    return true;
}

std::unordered_set<std::shared_ptr<ImageSource>> NewClip::imageSourcesInTimeInterval(const TimeInterval&)
{
    return {};
}

boost::any NewClip::valueForKeyAtTime(const String& key, const MediaTime&)
{
    // The time is ignored here, so a value that varies over time needs an override.
    return valueForKey(key);
}

Properties NewClip::metadata() const
{
    return {};
}

std::size_t hash_value(const std::shared_ptr<NewClip>&)
{
    // A constant is a valid hash, because equal pointers still hash alike. Lookups stay correct
    // but compare element by element, up to 1000 comparisons in a set of 1000 clips.
    return 1;
}

} // namespace Orbel::MotionFramework
