#pragma once
// The segment that stands for one whole clip.
// Thread contract: main thread only.
#include "MotionFramework/Core/Segment.h"

namespace Orbel::MotionFramework {

class ClipSegment : public Segment {
public:
    explicit ClipSegment(const std::shared_ptr<NewClip>& clip);

    // Another segment of the same clip object; never a segment of another kind.
    bool isEqual(const std::shared_ptr<Segment>& other) const override;
    MediaTime duration() const override;
    bool isLast() const override;

private:
    std::shared_ptr<NewClip> m_clip;
};

} // namespace Orbel::MotionFramework
