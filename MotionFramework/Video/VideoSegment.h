#pragma once
// The one segment of a video clip: the whole clip.
// Thread contract: main thread only.
#include "MotionFramework/Core/Segment.h"

namespace Orbel::MotionFramework {

class VideoClip;

class VideoSegment : public Segment {
public:
    explicit VideoSegment(const std::shared_ptr<VideoClip>& clip);

    // A segment of the very same clip.
    bool isEqual(const std::shared_ptr<Segment>& other) const override;
    MediaTime duration() const override;
    bool isLast() const override;

private:
    std::shared_ptr<VideoClip> m_video_clip;
};

} // namespace Orbel::MotionFramework
