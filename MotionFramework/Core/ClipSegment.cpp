/*
 * Presents a clip as one segment that asks the clip for its length on each call, so a changed
 * duration shows at once.
 */
#include "MotionFramework/Core/ClipSegment.h"

#include "MotionFramework/Core/Clip.h"

namespace Orbel::MotionFramework {

ClipSegment::ClipSegment(const std::shared_ptr<NewClip>& clip)
    : Segment(clip)
    , m_clip(clip)
{
}

bool ClipSegment::isEqual(const std::shared_ptr<Segment>& other) const
{
    const auto segment = std::dynamic_pointer_cast<ClipSegment>(other);
    // Different clip objects make unequal segments, even with identical content.
    return segment && segment->m_clip == m_clip;
}

MediaTime ClipSegment::duration() const
{
    return m_clip->duration();
}

bool ClipSegment::isLast() const
{
    return true;
}

} // namespace Orbel::MotionFramework
