/*
 * Carries changes in a clip tree upward: a container fires its own signal and then calls the
 * matching operation of the container that holds it, until clipContainer() gives null. What
 * travels differs by report: timing and image source reports pass the clip on untouched, media
 * reports swap in the announcing container, and slip reports shift their times at each level.
 * Listeners at one level therefore run before those above it.
 */
#include "MotionFramework/Core/ClipContainer.h"

namespace Orbel::MotionFramework {

NewClipContainer::NewClipContainer() = default;

NewClipContainer::~NewClipContainer() = default;

std::shared_ptr<NewClipContainer> NewClipContainer::shared_from_this()
{
    // The object is a container, so the cast needs no run-time check. It must already be owned by
    // a shared_ptr, which rules out calls from a constructor.
    return std::static_pointer_cast<NewClipContainer>(NewClip::shared_from_this());
}

std::shared_ptr<const NewClipContainer> NewClipContainer::shared_from_this() const
{
    return std::static_pointer_cast<const NewClipContainer>(NewClip::shared_from_this());
}

void NewClipContainer::containedClipTimingChanged(const std::shared_ptr<NewClip>& clip)
{
    m_timing_changed_signal(clip);
    // The list of one is built only when somebody listens for it.
    if (!m_timings_changed_signal.empty())
        m_timings_changed_signal(ClipList{clip});
    if (const auto owner = clipContainer())
        owner->containedClipTimingChanged(clip);
}

void NewClipContainer::containedClipsTimingChanged(const TimedClips& clips)
{
    // An empty report ends here: no signal fires, and the owner is not told.
    if (clips.empty())
        return;
    // A long report reaches the one-clip listeners only when there are some.
    if (!m_timing_changed_signal.empty())
        for (const auto& clip : clips.list())
            m_timing_changed_signal(clip);
    m_timings_changed_signal(clips);
    if (const auto owner = clipContainer())
        owner->containedClipsTimingChanged(clips);
}

void NewClipContainer::containedClipDidAddMedia(const std::shared_ptr<NewClip>&,
                                                const std::shared_ptr<MediaReferences>& references)
{
    // The clip passed in is ignored. With clip C in container A in container B, A's signal carries
    // A and B's carries B. The local pointer also keeps this container alive while listeners run.
    const std::shared_ptr<NewClip> self = shared_from_this();
    m_did_add_media_signal(self, references);
    if (const auto owner = clipContainer())
        owner->containedClipDidAddMedia(self, references);
}

void NewClipContainer::containedClipWillRemoveMedia(const std::shared_ptr<NewClip>&,
                                                    const std::shared_ptr<MediaReferences>& references)
{
    const std::shared_ptr<NewClip> self = shared_from_this();
    m_will_remove_media_signal(self, references);
    if (const auto owner = clipContainer())
        owner->containedClipWillRemoveMedia(self, references);
}

void NewClipContainer::containedClipImageSourceChanged(const std::shared_ptr<NewClip>& clip, bool flag)
{
    m_image_source_changed_signal(clip, flag);
    if (const auto owner = clipContainer())
        owner->containedClipImageSourceChanged(clip, flag);
}

void NewClipContainer::containedClipSlipMedia(const std::shared_ptr<NewClip>& clip, const MediaTime& amount,
                                              const MediaTime& time, const MediaTime& until)
{
    slipMediaOfClipAt(startTimeForClip(clip), amount, time, until);
}

void NewClipContainer::slipMediaOfClipAt(const MediaTime& start, const MediaTime& amount, const MediaTime& time,
                                         const MediaTime& until)
{
    // For a clip starting at 10 s, a slip from 2 s to 5 s becomes 12 s to 15 s here. If this
    // container starts at 100 s in its owner, the owner announces 112 s to 115 s. The amount is
    // never shifted.
    const MediaTime here = start + time;
    const MediaTime here_until = start + until;
    m_slip_media_signal(amount, here, here_until);
    if (const auto owner = clipContainer())
        owner->containedClipSlipMedia(shared_from_this(), amount, here, here_until);
}

void NewClipContainer::containedClipAspectRatioBehaviorChanged(const std::shared_ptr<NewClip>&)
{
    if (const auto owner = clipContainer())
        owner->containedClipAspectRatioBehaviorChanged(shared_from_this());
}

std::size_t hash_value(const std::shared_ptr<NewClipContainer>&)
{
    // Equal pointers must hash equally, which a constant satisfies; the price is that a hash table
    // keyed by containers searches a single bucket.
    return 1;
}

} // namespace Orbel::MotionFramework
