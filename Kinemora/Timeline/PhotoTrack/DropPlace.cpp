/*
 * Picks the insertion place by comparing the drop time with the midpoints of the first and last
 * clips found at that time.
 */
#include "Kinemora/Timeline/PhotoTrack/DropPlace.h"

#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Core/Clip.h"

std::shared_ptr<Orbel::MotionFramework::NewClip> sequenceClipBeforeDrop(const PhotoDocumentTrack& track, float time)
{
    if (time < 0)
        return track.firstSequenceClip();
    const auto clips = track.sequenceClipsAtTime(time);
    if (clips.empty())
        return nullptr;
    const auto middle = [&track](const PhotoDocumentTrack::Clip& clip) {
        return track.startTimeForSequenceClip(clip) + clip->duration().seconds() / 2;
    };
    const auto& first = clips.front();
    const auto& last = clips.back();
    if (clips.size() == 1)
        return time < middle(first) ? first : track.sequenceClipAfter(first);
    // With clips at 0 to 10 and 8 to 20 the middles are 5 and 14. A drop at 9 passes neither test
    // and goes before the second clip.
    if (time < middle(first))
        return first;
    if (time > middle(last))
        return track.sequenceClipAfter(last);
    return last;
}
