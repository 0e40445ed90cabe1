/*
 * Keeps a row of clips in order, each held by a connector that can also carry a transition, and
 * answers for the row as one clip. Insertions and removals run through the key-value methods into
 * the two Notified methods, which inform the observers, the container and the media reports. The
 * connectors and m_timing are parallel lists, changed together at the same index. A change marks
 * the timing from that index on as out of date, and reads such as clipConnectorList refresh it.
 * Old durations and starts must therefore be read before the lists change.
 */
#include "MotionFramework/Composition/ConnectedClip.h"

#include <algorithm>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectionChanges.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

NewConnectedClip::NewConnectedClip() = default;

NewConnectedClip::NewConnectedClip(float aspectRatio)
    : m_aspect_ratio(aspectRatio)
{
}

// Connectors are shared and may outlive this clip, so their link back to it is cleared here.
NewConnectedClip::~NewConnectedClip()
{
    for (const auto& connector : m_clip_connectors)
        connector->setConnectedClip(nullptr);
}

std::shared_ptr<NewConnectedClip> NewConnectedClip::shared_from_this()
{
    return std::static_pointer_cast<NewConnectedClip>(NewClip::shared_from_this());
}

std::shared_ptr<const NewConnectedClip> NewConnectedClip::shared_from_this() const
{
    return std::static_pointer_cast<const NewConnectedClip>(NewClip::shared_from_this());
}

// Announced on every call, also when the value stays the same. The old value is saved first
// because both announcements carry it.
void NewConnectedClip::setAspectRatio(float aspectRatio)
{
    const float old_ratio = m_aspect_ratio;
    beginNotifyChangeAttribute(AspectRatioKey, old_ratio);
    m_aspect_ratio = aspectRatio;
    endNotifyChangeAttribute(AspectRatioKey, old_ratio, m_aspect_ratio);
}

void NewConnectedClip::changeAspectRatio(float aspectRatio)
{
    setAspectRatio(aspectRatio);
    DecoratorClip::changeAspectRatio(aspectRatio);
}

// Brings the timing up to date before the connector is handed out. An index past the end throws
// std::out_of_range.
std::shared_ptr<ClipConnector> NewConnectedClip::clipConnectorAtIndex(unsigned int index) const
{
    refreshTiming();
    return m_clip_connectors.at(index);
}

std::shared_ptr<NewClip> NewConnectedClip::clipAtIndex(unsigned int index) const
{
    return clipConnectorAtIndex(index)->clip();
}

// Returns a copy, so the caller can go on walking it while connectors are inserted or removed;
// clipConnectorList returns the live list, whose iterators such a change can make invalid.
std::vector<std::shared_ptr<ClipConnector>> NewConnectedClip::clipConnectors() const
{
    return clipConnectorList();
}

const std::vector<std::shared_ptr<ClipConnector>>& NewConnectedClip::clipConnectorList() const
{
    refreshTiming();
    return m_clip_connectors;
}

std::list<std::shared_ptr<NewClip>> NewConnectedClip::clips() const
{
    std::list<std::shared_ptr<NewClip>> result;
    for (const auto& connector : m_clip_connectors)
        result.push_back(connector->clip());
    return result;
}

// Null without connectors, whereas firstClip and lastClip fail their check.
std::shared_ptr<ClipConnector> NewConnectedClip::firstClipConnector() const
{
    return m_clip_connectors.empty() ? nullptr : m_clip_connectors.front();
}

std::shared_ptr<ClipConnector> NewConnectedClip::lastClipConnector() const
{
    return m_clip_connectors.empty() ? nullptr : m_clip_connectors.back();
}

std::shared_ptr<NewClip> NewConnectedClip::firstClip() const
{
    DoThrowIn(FailureSource, !m_clip_connectors.empty());
    return m_clip_connectors.front()->clip();
}

std::shared_ptr<NewClip> NewConnectedClip::lastClip() const
{
    DoThrowIn(FailureSource, !m_clip_connectors.empty());
    return m_clip_connectors.back()->clip();
}

// Compares pointers and returns the first match; null when the clip is not here.
std::shared_ptr<ClipConnector> NewConnectedClip::clipConnectorForClip(const std::shared_ptr<NewClip>& clip) const
{
    for (const auto& connector : m_clip_connectors)
        if (connector->clip() == clip)
            return connector;
    return {};
}

// A null transition matches the first connector whose transition is null.
std::shared_ptr<ClipConnector>
NewConnectedClip::clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const
{
    for (const auto& connector : m_clip_connectors)
        if (connector->transition() == transition)
            return connector;
    return {};
}

std::shared_ptr<NewClip> NewConnectedClip::clipForTransition(const std::shared_ptr<Transition>& transition) const
{
    const auto clip_connector = clipConnectorForTransition(transition);
    DoThrowIn(FailureSource, clip_connector != NULL);
    return clip_connector->clip();
}

std::shared_ptr<ClipConnector>
NewConnectedClip::clipConnectorAfter(const std::shared_ptr<ClipConnector>& connector) const
{
    const unsigned int index = indexOfClipConnector(connector);
    // NOT_FOUND is tested before the index is used in arithmetic, so an unlisted connector gives
    // null, just as the last one does.
    return index == NOT_FOUND || index + 1 >= m_clip_connectors.size() ? nullptr : m_clip_connectors[index + 1];
}

std::shared_ptr<ClipConnector>
NewConnectedClip::clipConnectorBefore(const std::shared_ptr<ClipConnector>& connector) const
{
    const unsigned int index = indexOfClipConnector(connector);
    return index == NOT_FOUND || index == 0 ? nullptr : m_clip_connectors[index - 1];
}

std::shared_ptr<NewClip> NewConnectedClip::clipAfter(const std::shared_ptr<NewClip>& clip) const
{
    const auto connector = clipConnectorForClip(clip);
    const auto next = connector ? clipConnectorAfter(connector) : nullptr;
    return next ? next->clip() : nullptr;
}

std::shared_ptr<NewClip> NewConnectedClip::clipBefore(const std::shared_ptr<NewClip>& clip) const
{
    const auto connector = clipConnectorForClip(clip);
    const auto previous = connector ? clipConnectorBefore(connector) : nullptr;
    return previous ? previous->clip() : nullptr;
}

bool NewConnectedClip::containsClip(const std::shared_ptr<NewClip>& clip) const
{
    return clipConnectorForClip(clip) != nullptr;
}

unsigned int NewConnectedClip::indexOfClip(const std::shared_ptr<NewClip>& clip) const
{
    for (std::size_t i = 0; i < m_clip_connectors.size(); ++i)
        if (m_clip_connectors[i]->clip() == clip)
            return static_cast<unsigned int>(i);
    return NOT_FOUND;
}

unsigned int NewConnectedClip::indexOfClipConnector(const std::shared_ptr<ClipConnector>& connector) const
{
    const auto found = std::find(m_clip_connectors.begin(), m_clip_connectors.end(), connector);
    return found == m_clip_connectors.end() ? NOT_FOUND : static_cast<unsigned int>(found - m_clip_connectors.begin());
}

// Names the clip by its connector's present index, so a specifier made earlier can point to
// another clip once connectors before it are inserted or removed.
std::shared_ptr<Foundation::ObjectSpecifier>
NewConnectedClip::objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const
{
    const auto connector_specifier =
        std::make_shared<Foundation::IndexSpecifier>(objectSpecifier(), ClipConnectorsKey, indexOfClip(clip));
    return std::make_shared<Foundation::PropertySpecifier>(connector_specifier, ClipConnector::ClipKey);
}

int NewConnectedClip::clipMediaType() const
{
    int type = 0;
    for (const auto& connector : m_clip_connectors)
        type |= connector->clip()->clipMediaType();
    return type;
}

bool NewConnectedClip::doesContainMedia() const
{
    return std::any_of(m_clip_connectors.begin(), m_clip_connectors.end(),
                       [](const auto& connector) { return connector->clip()->doesContainMedia(); });
}

// True for a row without connectors as well as for one whose connectors are each empty.
bool NewConnectedClip::isEmpty() const
{
    return std::all_of(m_clip_connectors.begin(), m_clip_connectors.end(),
                       [](const auto& connector) { return connector->isEmpty(); });
}

// Goes through the key-value method, so this call and an insertion by key take the same notified
// path.
void NewConnectedClip::insertClipConnector(const std::shared_ptr<ClipConnector>& connector, unsigned int index)
{
    insertObjectAtIndex(connector, index, ClipConnectorsKey);
}

void NewConnectedClip::uninsertClipConnectorAtIndex(unsigned int index)
{
    removeObjectAtIndex(index, ClipConnectorsKey);
}

// Each removal is announced on its own, with index 0, as the remaining connectors move up.
void NewConnectedClip::removeAllClipConnectors()
{
    while (!m_clip_connectors.empty())
        uninsertClipConnectorAtIndex(0);
}

// Adds behind the connectors already here and does not remove them; clipCount() is read again for
// each insertion, which keeps the given order.
void NewConnectedClip::setClipConnectors(const std::vector<std::shared_ptr<ClipConnector>>& connectors)
{
    for (const auto& connector : connectors)
        insertClipConnector(connector, clipCount());
}

void NewConnectedClip::insertClipConnectorNotified(const std::shared_ptr<ClipConnector>& connector, unsigned int index)
{
    // A null connector also stands for an object of another type, as insertObjectAtIndex casts
    // before calling. Both checks run before anything is announced; an index equal to the size
    // appends.
    DoThrowIn(FailureSource, connector != NULL && connector->clip() != NULL);
    DoThrowIn(FailureSource, index <= m_clip_connectors.size());
    willInsertObjectForKey(ClipConnectorsKey, index);
    // Read before the lists change; afterwards the old duration and the old start could no longer
    // be asked for.
    const MediaTime old_duration = duration();
    std::shared_ptr<ClipConnector> displaced;
    MediaTime displaced_start;
    if (index < m_clip_connectors.size()) {
        displaced = m_clip_connectors[index];
        displaced_start = startTimeAtIndex(index);
    }
    // The owner check comes first: a connector of another connected clip is never listed here.
    connector->setConnectedClip(shared_from_this());
    m_clip_connectors.insert(m_clip_connectors.begin() + index, connector);
    // Keeps m_timing in step with the connectors; UnknownLength marks a length that is still to be
    // found.
    m_timing.insert(m_timing.begin() + index, ConnectorTiming{MEDIA_TIME_ZERO, UnknownLength});
    countConnectionChange();
    // The starts before the new connector hold.
    invalidateTimingFrom(index);
    // The connector that stood at the index is now at index + 1. If it started at 10 and now
    // starts at 14, it is slipped by 4; an appended connector displaces none.
    if (displaced)
        slipClipConnector(displaced, startTimeAtIndex(index + 1) - displaced_start);
    if (const auto owner = clipContainer()) {
        // The new connector stands at index, so the later clips begin at index + 1.
        reportChangeToContainer(old_duration, duration(), index + 1);
        didInsertClipConnector(connector);
    }
    // The media are reported once the connector is listed; removal reports them before it is taken
    // out.
    const auto references = std::make_shared<MediaReferences>();
    connector->clip()->buildMediaReferences(references);
    containedClipDidAddMedia(connector->clip(), references);
    didInsertObjectForKey(ClipConnectorsKey, index, connector);
}

void NewConnectedClip::removeClipConnectorNotified(unsigned int index)
{
    // An index past the end throws before anything is announced. This shared_ptr keeps the
    // connector alive until the last announcement.
    const auto connector = m_clip_connectors.at(index);
    willRemoveObjectForKey(ClipConnectorsKey, index, connector);
    const MediaTime old_duration = duration();
    const auto references = std::make_shared<MediaReferences>();
    connector->clip()->buildMediaReferences(references);
    // Media and connector are reported while the connector is still listed and linked to this
    // clip.
    containedClipWillRemoveMedia(connector->clip(), references);
    willRemoveClipConnector(connector);
    // The follower and its old start must be looked up before the erase, as the search needs the
    // removed connector's place.
    const auto next = clipConnectorAfter(connector);
    const MediaTime next_start = next ? startTimeForClipConnector(next) : MEDIA_TIME_ZERO;
    connector->setConnectedClip(nullptr);
    m_clip_connectors.erase(m_clip_connectors.begin() + index);
    m_timing.erase(m_timing.begin() + index);
    countConnectionChange();
    invalidateTimingFrom(index);
    // If the follower started at 14 and now starts at 10, it is slipped by -4.
    if (next)
        slipClipConnector(next, startTimeForClipConnector(next) - next_start);
    // The clips after the removed one now begin at index itself, not at index + 1 as after an
    // insertion.
    if (clipContainer())
        reportChangeToContainer(old_duration, duration(), index);
    didRemoveObjectForKey(ClipConnectorsKey, index, connector);
}

// Reports the totals first, then the clips from `from` on, whose starts may have moved. When
// `from` is at the end there are no later clips and the second report is left out.
void NewConnectedClip::reportChangeToContainer(const MediaTime& oldTotal, const MediaTime& newTotal, unsigned int from)
{
    const std::shared_ptr<NewClip> self = NewClip::shared_from_this();
    if (const auto owner = clipContainer())
        owner->containedClipDurationChanged(self, oldTotal, newTotal);
    if (from >= m_clip_connectors.size())
        return;
    // One report for all the later clips, listed only when a listener reads them; the container is looked
    // up again, as the first report may have let it go.
    const std::size_t count = m_clip_connectors.size() - from;
    // The list is built when the reader is called, perhaps after further changes, so its upper end
    // is capped: with from 2 and count 3, a row since cut to 4 connectors gives the clips at 2 and
    // 3. The captured shared_ptr keeps this clip alive as long as the reader exists.
    const auto read = [connected = shared_from_this(), from, count] {
        const auto& connectors = connected->m_clip_connectors;
        NewClipContainer::ClipList later;
        later.reserve(count);
        for (std::size_t i = from; i < std::min<std::size_t>(from + count, connectors.size()); ++i)
            later.push_back(connectors[i]->clip());
        return later;
    };
    if (const auto owner = clipContainer())
        owner->containedClipsTimingChanged(TimedClips(count, read));
}

void NewConnectedClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    // The group's own sources (background photos) are media of the document too.
    buildDecoratorMediaReferences(references);
    for (const auto& connector : m_clip_connectors)
        connector->buildMediaReferences(references);
}

void NewConnectedClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    for (const auto& connector : m_clip_connectors)
        connector->clip()->changeMediaFromURL(from, to);
}

void NewConnectedClip::beginRendering(int mode)
{
    for (const auto& connector : m_clip_connectors)
        connector->beginRendering(mode);
}

void NewConnectedClip::endRendering(int mode)
{
    for (const auto& connector : m_clip_connectors)
        connector->endRendering(mode);
}

void NewConnectedClip::backgroundColorChanged()
{
    for (const auto& connector : m_clip_connectors)
        connector->backgroundColorChanged();
}

void NewConnectedClip::willSaveToPath(const String& path)
{
    DecoratorClip::willSaveToPath(path);
    for (const auto& clip : clips())
        clip->willSaveToPath(path);
}

void NewConnectedClip::didLoadFromPath(const String& path)
{
    DecoratorClip::didLoadFromPath(path);
    for (const auto& clip : clips())
        clip->didLoadFromPath(path);
}

// The start given by the caller is not used: each clip is placed at its start in this row. The
// call comes before && all, so one failure does not keep the later clips from adding their audio.
bool NewConnectedClip::addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime&)
{
    bool all = true;
    const auto connectors = clipConnectors();
    for (std::size_t k = 0; k < connectors.size(); ++k)
        all = connectors[k]->clip()->addAudioToMovie(movie, startTimeAtIndex(k)) && all;
    return all;
}

std::list<String> NewConnectedClip::allAttributeKeys() const
{
    auto keys = DecoratorClip::allAttributeKeys();
    keys.push_back(AspectRatioKey);
    return keys;
}

std::list<String> NewConnectedClip::toManyKeys() const
{
    auto keys = DecoratorClip::toManyKeys();
    keys.push_back(ClipConnectorsKey);
    return keys;
}

boost::any NewConnectedClip::valueForKey(const String& key)
{
    if (key == AspectRatioKey)
        return aspectRatio();
    return DecoratorClip::valueForKey(key);
}

void NewConnectedClip::setValueForKey(const boost::any& value, const String& key)
{
    if (key == AspectRatioKey)
        setAspectRatio(Foundation::loose_real_cast<float>(value));
    else
        DecoratorClip::setValueForKey(value, key);
}

unsigned int NewConnectedClip::countOfObjects(const String& key)
{
    if (key == ClipConnectorsKey)
        return clipCount();
    return DecoratorClip::countOfObjects(key);
}

std::shared_ptr<Observable> NewConnectedClip::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    if (key == ClipConnectorsKey)
        return clipConnectorAtIndex(index);
    return DecoratorClip::objectInObjectsAtIndex(index, key);
}

void NewConnectedClip::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                                           const String& key)
{
    // An object that is not a ClipConnector becomes null in the cast and fails the check in
    // insertClipConnectorNotified.
    if (key == ClipConnectorsKey)
        insertClipConnectorNotified(std::dynamic_pointer_cast<ClipConnector>(object), index);
    else
        DecoratorClip::insertObjectAtIndex(object, index, key);
}

void NewConnectedClip::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key == ClipConnectorsKey)
        removeClipConnectorNotified(index);
    else
        DecoratorClip::removeObjectAtIndex(index, key);
}

// The ratio is handed to the constructor, as the copyFrom below does not set it itself.
std::shared_ptr<NewClip> NewConnectedClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewConnectedClip>(aspectRatio());
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

// The connectors are copied, not shared, and go behind any already here; copy() calls this on a
// new clip that has none.
void NewConnectedClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    DecoratorClip::copyFrom(other, keepIdentity);
    const auto connected_clip = std::dynamic_pointer_cast<const NewConnectedClip>(other);
    DoThrowIn(FailureSource, connected_clip != NULL);
    for (const auto& connector : connected_clip->clipConnectors())
        insertClipConnector(
            std::make_shared<ClipConnector>(std::const_pointer_cast<const ClipConnector>(connector), keepIdentity),
            clipCount());
    m_clip_type = static_cast<unsigned int>(connected_clip->clipType());
}

} // namespace Orbel::MotionFramework
