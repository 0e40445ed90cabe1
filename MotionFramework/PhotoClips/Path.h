#pragma once
// The stretch of a motion path from one motion endpoint to the next: the hold at its start, the motion,
// the hold at its end, the ease of the motion, and the Bezier pieces through the key frames between.
// A key frame counts as an endpoint when its flag is set or it is the path's first or last key frame.
// Thread contract: main thread only.
#include <memory>
#include <vector>

#include "MotionFramework/Core/Segment.h"

namespace Orbel::geometry {
struct BezierCurve;
}

namespace Orbel::MotionFramework {

class KeyFrame;
class NewMotionPath;

class Path : public Segment {
public:
    Path(const std::shared_ptr<NewMotionPath>& motionPath, const std::shared_ptr<KeyFrame>& startKeyFrame);

    // The same motion path (by identity) and the same start key frame.
    bool isEqual(const std::shared_ptr<Segment>& other) const override;
    // Pause before + motion + pause after; only the pause before when the start is the last key frame.
    MediaTime duration() const override;
    // The end key frame is the motion path's last key frame.
    bool isLast() const override;

    // The next endpoint after the start; the start itself when it is the path's last key frame.
    std::shared_ptr<KeyFrame> endKeyFrame() const;
    MediaTime pauseBeforeDuration() const;
    MediaTime motionDuration() const;
    MediaTime pauseAfterDuration() const;
    // The start's ease in when enabled, else 0; 0 at the last key frame.
    float calculatedEaseIn() const;
    // The start's ease out when enabled, else 1; 0 at the last key frame.
    float calculatedEaseOut() const;

    // The key frames from the start to the end, without the pass-through key frames that sit (within
    // 0.1) on the centre of a neighbour.
    std::vector<std::shared_ptr<KeyFrame>> keyFrameRun() const;
    // One cubic per consecutive pair of the run, from centre to centre through the handles (a straight
    // key frame's handles count as its centre).
    unsigned int bezierSegmentCount() const;
    geometry::BezierCurve bezierSegmentAtIndex(unsigned int index) const;

    const std::shared_ptr<NewMotionPath> motionPath;
    const std::shared_ptr<KeyFrame> startKeyFrame;

private:
    bool startsAtLastKeyFrame() const;
};

} // namespace Orbel::MotionFramework
