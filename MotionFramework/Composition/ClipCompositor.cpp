/*
 * Puts one clip at a start time and in a frame within a composited clip. The owner is held weakly,
 * and setClip() and setCompositedClip() keep the clip's container link equal to that owner,
 * whichever of the two is called first. Copying, restoring a timeline state and unarchiving go
 * through the same setters, so notifications are sent and a clip with audio hears of a new start
 * time. Rendering, media and end time calls are passed on to the clip and need one to be set.
 */
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Core/ReadValueRepair.h"

#include "MotionFramework/Composition/ClipCompositorOwner.h"
#include "MotionFramework/Composition/ClipCompositorTimelineState.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

namespace {
// The clipMediaType bit of a clip that carries audio.
constexpr int AudioMediaBit = 2;
} // namespace

ClipCompositor::ClipCompositor() = default;

ClipCompositor::ClipCompositor(const std::shared_ptr<const ClipCompositor>& other, bool keepIdentity)
{
    DoThrowCheck(other != NULL);
    DoThrowCheck(other->m_clip != NULL);
    // The clip is copied, not shared, as a clip has one container. The owner is not taken over:
    // the new compositor starts without one.
    setClip(other->m_clip->copy(keepIdentity));
    setStartTime(other->m_start_time);
    setFrame(other->m_frame);
}

ClipCompositor::~ClipCompositor()
{
    // Others may still hold the clip; with the link cleared, the owner checks let it go into
    // another compositor.
    if (m_clip)
        m_clip->setClipContainer(nullptr);
}

void ClipCompositor::initialize(const std::shared_ptr<NewClip>& clip, const MediaTime& startTime,
                                const geometry::Rectangle& frame)
{
    setClip(clip);
    setStartTime(startTime);
    setFrame(frame);
}

void ClipCompositor::setClip(const std::shared_ptr<NewClip>& clip)
{
    // The clip of an owned compositor already has a container, so setting it again would fail the
    // owner check below.
    if (clip == m_clip)
        return;
    const auto owner = compositedClip();
    // The owner check comes first: a refused clip is never stored.
    DoThrowOwnerCheck(clip == NULL || owner == NULL || clip->clipContainer() == NULL, clip_container);
    // Keeps the old clip alive until the closing notification, which still passes it on.
    const auto old_clip = m_clip;
    beginNotifyChangeObject(ClipKey, old_clip);
    if (old_clip)
        old_clip->setClipContainer(nullptr);
    m_clip = clip;
    if (m_clip)
        m_clip->setClipContainer(owner);
    endNotifyChangeObject(ClipKey, old_clip, m_clip);
}

void ClipCompositor::setStartTime(const MediaTime& startTime)
{
    const float old_start = m_start_time.seconds();
    beginNotifyChangeAttribute(StartTimeKey, old_start);
    m_start_time = startTime;
    endNotifyChangeAttribute(StartTimeKey, old_start, m_start_time.seconds());
    // Moving a clip moves its sound too. A media type of 3 has the audio bit (3 & 2 is 2), a type
    // of 1 has not. The call comes after the store, so a listener that reads the start time gets
    // the new one.
    if (m_clip && (m_clip->clipMediaType() & AudioMediaBit))
        m_clip->audioChanged();
}

void ClipCompositor::setFrame(const geometry::Rectangle& frame)
{
    const geometry::Rectangle old_frame = m_frame;
    beginNotifyChangeAttribute(FrameKey, old_frame);
    m_frame = frame;
    endNotifyChangeAttribute(FrameKey, old_frame, m_frame);
}

std::shared_ptr<NewClipContainer> ClipCompositor::compositedClip() const
{
    return m_composited_clip.lock();
}

void ClipCompositor::setCompositedClip(const std::shared_ptr<NewClipContainer>& compositedClip)
{
    if (compositedClip) {
        // A compositor must be detached with null before it can join another owner; even the same
        // live owner is refused a second time.
        DoThrowOwnerCheck(m_composited_clip.expired(), composited_clip);
        // objectSpecifier() repeats this cast without a test, so an owner that lacks the interface
        // has to be refused here.
        DoThrowCheck(dynamic_cast<ClipCompositorOwner*>(compositedClip.get()) != nullptr);
        // Checked before anything changes, so a refused owner leaves every link as it was.
        DoThrowOwnerCheck(m_clip == NULL || m_clip->clipContainer() == NULL, clip_container);
    }
    m_composited_clip = compositedClip;
    if (m_clip)
        m_clip->setClipContainer(compositedClip);
}

void ClipCompositor::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    DoThrowCheck(m_clip != NULL);
    m_clip->calculateEndTime(first, second);
    // From the clip's own time to the owner's: an end at 4 s in a clip starting at 3 s becomes 7
    // s.
    first += m_start_time;
    second += m_start_time;
}

void ClipCompositor::backgroundColorChanged()
{
    DoThrowCheck(m_clip != NULL);
    m_clip->backgroundColorChanged();
}

void ClipCompositor::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->buildMediaReferences(references);
}

void ClipCompositor::beginRendering(int mode)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->beginRendering(mode);
}

void ClipCompositor::endRendering(int mode)
{
    DoThrowCheck(m_clip != NULL);
    m_clip->endRendering(mode);
}

bool ClipCompositor::isEmpty() const
{
    DoThrowCheck(m_clip != NULL);
    return m_clip->isEmpty();
}

std::shared_ptr<TimelineState> ClipCompositor::getTimelineState() const
{
    DoThrowCheck(m_clip != NULL);
    // Pairs the clip's own state with the start time and frame; setTimelineState() takes them
    // apart again.
    return std::make_shared<ClipCompositorTimelineState>(m_clip->getTimelineState(), m_start_time, m_frame);
}

void ClipCompositor::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    // A state of another kind becomes null here and is refused before anything is changed.
    const auto compositor_state = std::dynamic_pointer_cast<ClipCompositorTimelineState>(state);
    DoThrowCheck(compositor_state != NULL);
    DoThrowCheck(m_clip != NULL);
    m_clip->setTimelineState(compositor_state->clipState());
    setStartTime(compositor_state->startTime());
    setFrame(compositor_state->frame());
}

std::list<String> ClipCompositor::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(StartTimeKey);
    keys.push_back(FrameKey);
    return keys;
}

std::list<String> ClipCompositor::toOneKeys() const
{
    std::list<String> keys = Observable::toOneKeys();
    keys.push_back(ClipKey);
    return keys;
}

boost::any ClipCompositor::valueForKey(const String& key)
{
    if (key == StartTimeKey)
        return m_start_time.seconds();
    if (key == FrameKey)
        return m_frame;
    return Observable::valueForKey(key);
}

void ClipCompositor::setValueForKey(const boost::any& value, const String& key)
{
    // Taken as seconds in a float, the same form valueForKey() gives out.
    if (key == StartTimeKey)
        setStartTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == FrameKey)
        setFrame(boost::any_cast<geometry::Rectangle>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> ClipCompositor::objectForKey(const String& key)
{
    if (key == ClipKey)
        return m_clip;
    return Observable::objectForKey(key);
}

void ClipCompositor::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    if (key == ClipKey)
        setClip(std::dynamic_pointer_cast<NewClip>(object));
    else
        Observable::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> ClipCompositor::objectSpecifier() const
{
    DoThrowCheck(compositedClip() != NULL);
    const auto owner = compositedClip();
    const auto container_specifier = owner->objectSpecifier();
    DoThrowCheck(container_specifier != NULL);
    // In a const method shared_from_this() gives a pointer to const, and it needs the compositor
    // to be held by a shared_ptr.
    const auto self = std::const_pointer_cast<ClipCompositor>(
        std::static_pointer_cast<const ClipCompositor>(Observable::shared_from_this()));
    const auto compositor_owner = dynamic_cast<ClipCompositorOwner*>(owner.get());
    return std::make_shared<Foundation::IndexSpecifier>(container_specifier, ClipCompositorsKey,
                                                        compositor_owner->indexOfClipCompositor(self));
}

void ClipCompositor::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChild(ArchiveNames::CompositorClip, archivableHandle(m_clip));
    node->addChildValue<float>(ArchiveNames::CompositorStartTime, m_start_time.seconds());
    node->addChildValue<geometry::Rectangle>(ArchiveNames::CompositorFrame, m_frame);
    typeName = ArchiveNames::ClipCompositorType;
}

void ClipCompositor::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    DoThrowCheck(node != NULL);
    // A child that is absent leaves its value as it was. The clip is read first, so that
    // setStartTime() finds it and can tell it about its audio.
    if (const auto clip_node = node->child(ArchiveNames::CompositorClip))
        setClip(NewClip::unarchiveClip(clip_node));
    if (const auto start_node = node->child(ArchiveNames::CompositorStartTime))
        setStartTime(ReadValueRepair::repairedStartTime(Foundation::unarchive<float>(start_node)));
    if (const auto frame_node = node->child(ArchiveNames::CompositorFrame))
        setFrame(ReadValueRepair::repairedFrame(Foundation::unarchive<geometry::Rectangle>(frame_node), frame()));
}

} // namespace Orbel::MotionFramework
