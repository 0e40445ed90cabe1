// The composited clip's stack: layers in and out, their timing and frames, key-value coding.
#include "MotionFramework/Composition/CompositedClip.h"

#include <algorithm>

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;

NewCompositedClip::NewCompositedClip() = default;

NewCompositedClip::NewCompositedClip(float aspectRatio)
    : m_aspect_ratio(aspectRatio)
{
}

NewCompositedClip::~NewCompositedClip() = default;

// Narrows the base class result to this type, so callers here need no cast of their own. The
// object must already be owned by a shared_ptr.
std::shared_ptr<NewCompositedClip> NewCompositedClip::shared_from_this()
{
    return std::static_pointer_cast<NewCompositedClip>(NewClip::shared_from_this());
}

std::shared_ptr<const NewCompositedClip> NewCompositedClip::shared_from_this() const
{
    return std::static_pointer_cast<const NewCompositedClip>(NewClip::shared_from_this());
}

// Announces even when the ratio stays the same. Clips already in the stack are not reshaped here;
// their ratios are worked out when they are inserted or when their frame is set.
void NewCompositedClip::setAspectRatio(float aspectRatio)
{
    const float old_ratio = m_aspect_ratio;
    beginNotifyChangeAttribute(AspectRatioKey, old_ratio);
    m_aspect_ratio = aspectRatio;
    endNotifyChangeAttribute(AspectRatioKey, old_ratio, m_aspect_ratio);
}

void NewCompositedClip::setClipType(unsigned int clipType)
{
    // Checked before the assignment, so a refused value leaves the old type in place. Unlike the
    // aspect ratio, this change is not announced.
    DoThrowCheck(isTrackRole(clipType));
    m_clip_type = clipType;
}

// Frame sides are fractions of the picture, so the picture's own ratio has to be multiplied in.
// With a picture ratio of 2, a frame 0.5 wide and 1 high gives 2 * 0.5 / 1 = 1, a square clip.
float NewCompositedClip::aspectRatioForFrame(const geometry::Rectangle& frame) const
{
    // Audio layers have empty frames and get 0 / 0; audio clips ignore aspect ratios.
    return m_aspect_ratio * frame.size.width / frame.size.height;
}

void NewCompositedClip::insertClip(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<NewClip>& above,
                                   const geometry::Rectangle& frame, const MediaTime& start)
{
    DoThrowCheck(clip != NULL);
    // A clip of another live container is refused before its aspect ratio is touched.
    DoThrowOwnerCheck(clip->clipContainer() == NULL, clip_container);
    const auto compositor = std::make_shared<ClipCompositor>();
    compositor->initialize(clip, start, frame);
    // The clip gets its shape before the layer enters the stack, so observers of the insertion
    // already see the final ratio.
    clip->changeAspectRatio(aspectRatioForFrame(frame));
    // The new layer takes the index of the given clip and pushes it one place up: in a stack A, B,
    // C, passing B puts the new layer at 1 and B at 2. A null clip, or one that is not in the
    // stack, means the end of the list.
    unsigned int index = above ? indexOfClip(above) : NOT_FOUND;
    if (index == NOT_FOUND)
        index = clipCount();
    insertObjectAtIndex(compositor, index, ClipCompositorsKey);
}

void NewCompositedClip::insertClip(const std::shared_ptr<NewClip>& clip, unsigned int index,
                                   const geometry::Rectangle& frame, const MediaTime& start)
{
    // An index at or past the end becomes a null clip, which the other overload turns into an
    // append, so a large index is not refused here.
    insertClip(clip, index < clipCount() ? clipAtIndex(index) : nullptr, frame, start);
}

void NewCompositedClip::addClip(const std::shared_ptr<NewClip>& clip, const geometry::Rectangle& frame,
                                const MediaTime& start)
{
    insertClip(clip, std::shared_ptr<NewClip>(), frame, start);
}

// Overwrites the frame and start time the layer came with, then appends it. Both are set before
// insertion, so the durations reported to an outer container already include the new timing.
void NewCompositedClip::addClipCompositor(const std::shared_ptr<ClipCompositor>& compositor,
                                          const geometry::Rectangle& frame, const MediaTime& start)
{
    DoThrowCheck(compositor != NULL);
    compositor->setFrame(frame);
    compositor->setStartTime(start);
    if (compositor->clip())
        compositor->clip()->changeAspectRatio(aspectRatioForFrame(frame));
    insertObjectAtIndex(compositor, clipCount(), ClipCompositorsKey);
}

// Compares by identity, not by content: a copy of a layer is not found.
unsigned int NewCompositedClip::indexOfClipCompositor(const std::shared_ptr<ClipCompositor>& compositor) const
{
    const auto found = std::find(m_clip_compositors.begin(), m_clip_compositors.end(), compositor);
    return found == m_clip_compositors.end() ? NOT_FOUND
                                             : static_cast<unsigned int>(found - m_clip_compositors.begin());
}

// A null clip would match a layer that has no clip, which is why requireClipCompositor tests for
// null before calling this.
std::shared_ptr<ClipCompositor> NewCompositedClip::clipCompositorForClip(const std::shared_ptr<NewClip>& clip) const
{
    for (const auto& compositor : m_clip_compositors)
        if (compositor->clip() == clip)
            return compositor;
    return {};
}

// Turns a failed lookup into a failed check, so the per-clip getters and setters can use the
// result directly.
std::shared_ptr<ClipCompositor> NewCompositedClip::requireClipCompositor(const std::shared_ptr<NewClip>& clip) const
{
    const auto clip_compositor = clip ? clipCompositorForClip(clip) : nullptr;
    DoThrowCheck(clip_compositor != NULL);
    return clip_compositor;
}

void NewCompositedClip::removeClip(const std::shared_ptr<NewClip>& clip)
{
    const auto clip_compositor = requireClipCompositor(clip);
    removeObjectAtIndex(indexOfClipCompositor(clip_compositor), ClipCompositorsKey);
}

// Each removal shifts the rest down, so index 0 is the next layer until the stack is empty. Every
// layer goes through the full removal, with its own notifications, media report and signal.
void NewCompositedClip::removeAllClips()
{
    while (!m_clip_compositors.empty())
        removeObjectAtIndex(0, ClipCompositorsKey);
}

// The count is read again for each layer, which keeps the given order. Removal sets start times to
// 0, so a layer that was already in the stack and is passed in again comes back starting at 0.
void NewCompositedClip::setClipCompositors(const std::vector<std::shared_ptr<ClipCompositor>>& compositors)
{
    removeAllClips();
    for (const auto& compositor : compositors)
        insertObjectAtIndex(compositor, countOfObjects(ClipCompositorsKey), ClipCompositorsKey);
}

void NewCompositedClip::setStartTimeForClip(const std::shared_ptr<NewClip>& clip, const MediaTime& start)
{
    requireClipCompositor(clip)->setStartTime(start);
    // When this clip is nested in another container, that container is told after the new start
    // time is in place, so it reads the updated timing.
    if (const auto container = clipContainer())
        container->containedClipTimingChanged(clip);
}

geometry::Rectangle NewCompositedClip::frameForClip(const std::shared_ptr<NewClip>& clip) const
{
    return requireClipCompositor(clip)->frame();
}

// The clip's ratio follows from its frame, so the two are updated together. With a picture ratio
// of 2, a frame 1 wide and 0.5 high gives the clip a ratio of 4.
void NewCompositedClip::setFrameForClip(const std::shared_ptr<NewClip>& clip, const geometry::Rectangle& frame)
{
    requireClipCompositor(clip)->setFrame(frame);
    clip->changeAspectRatio(aspectRatioForFrame(frame));
}

MediaTime NewCompositedClip::startTimeForClip(const std::shared_ptr<NewClip>& clip) const
{
    return requireClipCompositor(clip)->startTime();
}

// The result is in the composited clip's time: a 5 second clip that starts at 3 ends at 8.
MediaTime NewCompositedClip::endTimeForClip(const std::shared_ptr<NewClip>& clip) const
{
    return startTimeForClip(clip) + clip->duration();
}

// Every way of adding a layer ends here through insertObjectAtIndex. The order is link, announce,
// store, report the duration, report the media, then announce the end and fire the signal, so
// listeners of the last two find the stack complete. An index equal to the count appends.
void NewCompositedClip::insertClipCompositor(const std::shared_ptr<ClipCompositor>& compositor, unsigned int index)
{
    DoThrowCheck(compositor != NULL);
    DoThrowCheck(index <= clipCount());
    // The links are made before anything is announced: a layer that another clip still owns is
    // refused and nothing changes.
    compositor->setCompositedClip(shared_from_this());
    willInsertObjectForKey(ClipCompositorsKey, index);
    // Has to be read before the vector changes, since the container is given the duration from
    // before and after the insertion.
    const MediaTime old_duration = duration();
    m_clip_compositors.insert(m_clip_compositors.begin() + index, compositor);
    if (const auto container = clipContainer())
        container->containedClipDurationChanged(shared_from_this(), old_duration, duration());
    // Only the media of the new layer is gathered, in a fresh collection, so what is reported as
    // added leaves out the layers that were already there.
    const auto references = std::make_shared<MediaReferences>();
    compositor->buildMediaReferences(references);
    containedClipDidAddMedia(shared_from_this(), references);
    didInsertObjectForKey(ClipCompositorsKey, index, compositor);
    m_clip_compositors_changed_signal(shared_from_this());
}

// Mirrors the insertion, but the media is reported while the layer is still linked and in the
// stack, and the link is cut before the layer is erased. Unlike insertion, an index equal to the
// count is refused.
void NewCompositedClip::removeClipCompositor(unsigned int index)
{
    DoThrowCheck(index < clipCount());
    // This copy keeps the layer alive after it is erased, because the closing notification still
    // passes it on.
    const auto compositor = m_clip_compositors[index];
    // Taken before the layer is moved to 0, so the report carries the duration the stack had.
    const MediaTime old_duration = duration();
    compositor->setStartTime(MEDIA_TIME_ZERO);
    willRemoveObjectForKey(ClipCompositorsKey, index, compositor);
    const auto references = std::make_shared<MediaReferences>();
    compositor->buildMediaReferences(references);
    containedClipWillRemoveMedia(shared_from_this(), references);
    compositor->setCompositedClip(nullptr);
    m_clip_compositors.erase(m_clip_compositors.begin() + index);
    if (const auto container = clipContainer())
        container->containedClipDurationChanged(shared_from_this(), old_duration, duration());
    didRemoveObjectForKey(ClipCompositorsKey, index, compositor);
    m_clip_compositors_changed_signal(shared_from_this());
}

std::list<String> NewCompositedClip::allAttributeKeys() const
{
    std::list<String> keys = NewClip::allAttributeKeys();
    keys.push_back(AspectRatioKey);
    return keys;
}

std::list<String> NewCompositedClip::toManyKeys() const
{
    std::list<String> keys = NewClip::toManyKeys();
    keys.push_back(ClipCompositorsKey);
    return keys;
}

boost::any NewCompositedClip::valueForKey(const String& key)
{
    if (key == AspectRatioKey)
        return aspectRatio();
    return NewClip::valueForKey(key);
}

void NewCompositedClip::setValueForKey(const boost::any& value, const String& key)
{
    // Goes through the setter, so a write by key is announced like a direct call.
    if (key == AspectRatioKey)
        setAspectRatio(Foundation::loose_real_cast<float>(value));
    else
        NewClip::setValueForKey(value, key);
}

unsigned int NewCompositedClip::countOfObjects(const String& key)
{
    if (key == ClipCompositorsKey)
        return clipCount();
    return NewClip::countOfObjects(key);
}

std::shared_ptr<Observable> NewCompositedClip::objectInObjectsAtIndex(unsigned int index, const String& key)
{
    // The vector access does no range check; the index must be below countOfObjects for this key.
    if (key == ClipCompositorsKey)
        return m_clip_compositors[index];
    return NewClip::objectInObjectsAtIndex(index, key);
}

void NewCompositedClip::insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index,
                                            const String& key)
{
    // An object that is not a layer becomes null in the cast and is refused by the first check in
    // insertClipCompositor, before anything changes.
    if (key == ClipCompositorsKey)
        insertClipCompositor(std::dynamic_pointer_cast<ClipCompositor>(object), index);
    else
        NewClip::insertObjectAtIndex(object, index, key);
}

void NewCompositedClip::removeObjectAtIndex(unsigned int index, const String& key)
{
    if (key == ClipCompositorsKey)
        removeClipCompositor(index);
    else
        NewClip::removeObjectAtIndex(index, key);
}

std::shared_ptr<NewClip> NewCompositedClip::clipAtIndex(unsigned int index) const
{
    return m_clip_compositors[index]->clip();
}

unsigned int NewCompositedClip::indexOfClip(const std::shared_ptr<NewClip>& clip) const
{
    const auto compositor = clipCompositorForClip(clip);
    return compositor ? indexOfClipCompositor(compositor) : NOT_FOUND;
}

// Returns a new list in stack order, so a caller can add or remove clips while going through it
// without disturbing the loop.
std::list<std::shared_ptr<NewClip>> NewCompositedClip::clips() const
{
    std::list<std::shared_ptr<NewClip>> result;
    for (const auto& compositor : m_clip_compositors)
        result.push_back(compositor->clip());
    return result;
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewCompositedClip::objectSpecifierForClip(const std::shared_ptr<NewClip>& clip) const
{
    // Builds the path in two steps, the layer by its index and then the clip as a property of that
    // layer, as in "<composited clip>.clipCompositors[2].clip" for the third layer. The index is
    // the one at the time of the call, so a later insertion or removal below it makes the path
    // point to another layer.
    const auto layer =
        std::make_shared<Foundation::IndexSpecifier>(objectSpecifier(), ClipCompositorsKey, indexOfClip(clip));
    return std::make_shared<Foundation::PropertySpecifier>(layer, ClipCompositor::ClipKey);
}

} // namespace Orbel::MotionFramework
