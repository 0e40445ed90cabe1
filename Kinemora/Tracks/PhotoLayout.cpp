/*
 * Reads a layout record's clips and effects through its weak group pointer on each call, so they
 * follow the group as it is now while the stored times stay put.
 */
#include "Kinemora/Tracks/PhotoLayout.h"

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"

using Orbel::MotionFramework::ConfigurableEffect;
using Orbel::MotionFramework::NewClip;

std::vector<std::shared_ptr<NewClip>> PhotoLayout::sequenceClips() const
{
    std::vector<std::shared_ptr<NewClip>> clips;
    if (const auto connected_clip = group.lock())
        for (const auto& sequence_clip : connected_clip->clips()) {
            DoThrowIn(Orbel::MotionFramework::PhotoTrackChecks::Source, sequence_clip != NULL);
            clips.push_back(sequence_clip);
        }
    return clips;
}

std::shared_ptr<ConfigurableEffect> PhotoLayout::layoutEffect() const
{
    const auto connected_clip = group.lock();
    return connected_clip ? connected_clip->layoutEffect() : nullptr;
}

std::shared_ptr<ConfigurableEffect> PhotoLayout::backgroundEffect() const
{
    const auto connected_clip = group.lock();
    return connected_clip ? connected_clip->backgroundEffect() : nullptr;
}

bool operator==(const boost::shared_ptr<PhotoLayout>& a, const boost::shared_ptr<PhotoLayout>& b)
{
    // Past this line both pointers can be dereferenced.
    if (!a || !b)
        return !a && !b;
    // Two records whose groups have both expired compare equal, since both locks give null.
    return a->group.lock() == b->group.lock();
}

bool operator!=(const boost::shared_ptr<PhotoLayout>& a, const boost::shared_ptr<PhotoLayout>& b)
{
    return !(a == b);
}

std::size_t hash_value(const boost::shared_ptr<PhotoLayout>&)
{
    // A hash taken from the group would change when the group expires and strand the record in its
    // bucket; the price is that lookups go linearly.
    return 1;
}
