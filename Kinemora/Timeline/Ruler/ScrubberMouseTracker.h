#pragma once
// Scrubbing on the time ruler: a press on the play-time handle grabs it where it was pressed; a press
// elsewhere on the ruler sets the play time there. Moves set the play time under the pointer (less the
// grab offset), kept within [0, the duration at the press], and ignore changes of 0.01 s or less.
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "UILibrary/MouseTracking/MouseTracker.h"

class TimelineRulerView;

class ScrubberMouseTracker : public MouseTracker {
public:
    explicit ScrubberMouseTracker(TimelineRulerView* ruler);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    TimelineRulerView* const m_ruler;
    float m_grab_offset = 0;
    Orbel::MotionFramework::MediaTime m_scrub_time;
    Orbel::MotionFramework::MediaTime m_duration;
};
