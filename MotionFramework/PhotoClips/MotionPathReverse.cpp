// Reversing a motion path: the key frames in reverse order, their handles exchanged, and each
// segment's timing applied to the segment that now runs the other way, so the total stays.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <vector>

#include "MotionFramework/PhotoClips/KeyFrame.h"

namespace Orbel::MotionFramework {

namespace {

struct SegmentTiming {
    MediaTime pauseBefore;
    MediaTime motion;
    MediaTime pauseAfter;
    bool easeInEnabled;
    float easeIn;
    bool easeOutEnabled;
    float easeOut;
};

} // namespace

void NewMotionPath::reverse()
{
    const unsigned int count = keyFrameCount();
    if (count < 2)
        return;

    std::vector<unsigned int> endpoints;
    for (unsigned int index = 0; index < count; ++index) {
        if (actsAsMotionEndpoint(index))
            endpoints.push_back(index);
    }
    std::vector<SegmentTiming> timings;
    for (std::size_t j = 0; j + 1 < endpoints.size(); ++j) {
        const KeyFrame& start = *m_key_frames[endpoints[j]];
        timings.push_back({start.holdDuration(), start.motionDuration(), m_key_frames[endpoints[j + 1]]->holdDuration(),
                           start.easeInEnabled(), start.easeIn(), start.easeOutEnabled(), start.easeOut()});
    }

    std::vector<std::shared_ptr<const KeyFrame>> former;
    for (const auto& keyFrame : m_key_frames)
        former.push_back(std::make_shared<const KeyFrame>(std::const_pointer_cast<const KeyFrame>(keyFrame)));
    for (unsigned int index = 0; index < count; ++index) {
        const auto& keyFrame = m_key_frames[index];
        keyFrame->copyFromKeyFrame(former[count - 1 - index]);
        const auto controlIn = keyFrame->controlIn();
        keyFrame->setControlIn(keyFrame->controlOut());
        keyFrame->setControlOut(controlIn);
    }

    // Segment k now runs the former segment m-1-k backwards: it waits first where that one ended.
    std::vector<unsigned int> reversed;
    for (auto endpoint = endpoints.rbegin(); endpoint != endpoints.rend(); ++endpoint)
        reversed.push_back(count - 1 - *endpoint);
    const std::size_t segments = timings.size();
    for (std::size_t k = 0; k < segments; ++k) {
        const SegmentTiming& timing = timings[segments - 1 - k];
        const auto& start = m_key_frames[reversed[k]];
        const auto& end = m_key_frames[reversed[k + 1]];
        start->setMotionDuration(timing.motion);
        start->setEaseInEnabled(timing.easeInEnabled);
        start->setEaseIn(timing.easeIn);
        start->setEaseOutEnabled(timing.easeOutEnabled);
        start->setEaseOut(timing.easeOut);
        start->setHoldDuration(timing.pauseAfter);
        end->setHoldDuration(timing.pauseBefore);
    }
}

} // namespace Orbel::MotionFramework
