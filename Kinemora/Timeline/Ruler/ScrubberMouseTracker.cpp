/*
 * Turns a press, drag and release on the time ruler into play time changes on the document window.
 * The press fixes the grab offset and the duration, which later moves reuse, so moves and the
 * release count on a press that returned true. A press that misses both the handle and the ruler
 * returns false before the window hears of any scrubbing.
 */
#include "Kinemora/Timeline/Ruler/ScrubberMouseTracker.h"

#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

using Orbel::MotionFramework::MediaTime;

namespace {

// Half-open, like every hit test of the timeline.
bool inside(const QRectF& rect, const QPointF& point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

MediaTime clampedTime(const MediaTime& time, const MediaTime& duration)
{
    return time.seconds() < 0 ? Orbel::MotionFramework::MEDIA_TIME_ZERO : std::min(time, duration);
}

} // namespace

ScrubberMouseTracker::ScrubberMouseTracker(TimelineRulerView* ruler)
    : m_ruler(ruler)
{
}

bool ScrubberMouseTracker::mousePress(const QPointF& point, KeyState)
{
    const MediaTime duration = m_ruler->totalDuration();
    const float x = m_ruler->mapTimeToX(m_ruler->playTime());
    MediaTime time;
    // Tested before the ruler because the two areas overlap. The box spans x - 6 to x + 8, the
    // width of the handle that drawScrubber centres on x + 1.
    if (inside(QRectF(x - 6, 0, 14, 12), point)) {
        m_grab_offset = float(point.x()) - x;
        time = m_ruler->playTime();
    } else if (inside(m_ruler->drawnRulerRect(), point)) {
        m_grab_offset = 0;
        time = clampedTime(m_ruler->mapXToTime(float(point.x())), duration);
    } else {
        return false;
    }
    m_scrub_time = time;
    m_duration = duration;
    DocumentWindowServices* window = m_ruler->documentWindow();
    window->beginScrubbing();
    window->setPlayTime(m_scrub_time.seconds());
    return true;
}

bool ScrubberMouseTracker::mouseMove(const QPointF& point, KeyState)
{
    const MediaTime time = clampedTime(m_ruler->mapXToTime(float(point.x()) - m_grab_offset), m_duration);
    DocumentWindowServices* window = m_ruler->documentWindow();
    // Compared with the last time sent, not the last pointer position, so slow movement adds up
    // until it passes the threshold.
    if (std::fabs(time.seconds() - m_scrub_time.seconds()) > 0.01f) {
        window->setPlayTime(time.seconds());
        m_scrub_time = time;
    }
    window->continueScrubbing();
    return true;
}

bool ScrubberMouseTracker::mouseRelease(const QPointF&, KeyState)
{
    m_ruler->documentWindow()->endScrubbing();
    return true;
}
