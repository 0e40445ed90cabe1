/*
 * Presents a whole video clip as a single segment that takes its length from the clip.
 */
#include "MotionFramework/Video/VideoSegment.h"

#include "MotionFramework/Video/VideoClip.h"

namespace Orbel::MotionFramework {

VideoSegment::VideoSegment(const std::shared_ptr<VideoClip>& clip)
    : Segment(clip)
    , m_video_clip(clip)
{
}

bool VideoSegment::isEqual(const std::shared_ptr<Segment>& other) const
{
    const auto segment = std::dynamic_pointer_cast<VideoSegment>(other);
    return segment && segment->m_video_clip == m_video_clip;
}

MediaTime VideoSegment::duration() const
{
    // Asked of the clip at each call, not stored, so the constructor needs a non-null clip.
    return m_video_clip->duration();
}

bool VideoSegment::isLast() const
{
    return true;
}

} // namespace Orbel::MotionFramework
