/*
 * Turns boxes, fractions and durations into the points that drawing and trackers work with. A
 * SegmentInfo gives the box and its two line heights, a PathTiming holds a path's seconds, and
 * PathHandles joins both with a scale into five points, around each of which HandleHitSquare can
 * lay a hit area.
 */
#include "Kinemora/Timeline/Tracks/PhotoTrackLayout.h"

#include "MotionFramework/PhotoClips/Path.h"

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;

std::shared_ptr<SequenceClipInfo>
SequenceClipInfo::create(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                         const std::shared_ptr<Orbel::MotionFramework::Transition>& transition, const Rectangle& rect,
                         float startTime, bool twoRows, bool upperRow)
{
    auto info = std::make_shared<SequenceClipInfo>();
    info->clip = clip;
    info->transition = transition;
    info->rect = rect;
    info->startTime = startTime;
    info->twoRows = twoRows;
    info->upperRow = upperRow;
    return info;
}

std::shared_ptr<SegmentInfo> SegmentInfo::create(const std::shared_ptr<Orbel::MotionFramework::Segment>& segment,
                                                 const Rectangle& rect, float lowFraction, float highFraction)
{
    auto info = std::make_shared<SegmentInfo>();
    info->segment = segment;
    info->rect = rect;
    info->lowFraction = lowFraction;
    info->highFraction = highFraction;
    return info;
}

std::shared_ptr<Orbel::MotionFramework::Path> SegmentInfo::path() const
{
    return std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment);
}

float ScaleForWidthAndDuraton(float width, float duration)
{
    // A box 100 pixels wide for 4 s gives 25. The cutoff avoids a division by zero, and a scale of
    // 0 puts every place on the box's left edge.
    return duration <= 0.001f ? 0.0f : width / duration;
}

PathTiming::PathTiming(const Orbel::MotionFramework::Path& path)
    : pauseBefore(path.pauseBeforeDuration().seconds())
    , motion(path.motionDuration().seconds())
    , pauseAfter(path.pauseAfterDuration().seconds())
    , easeIn(path.calculatedEaseIn())
    , easeOut(path.calculatedEaseOut())
{
}

PathHandles::PathHandles(const SegmentInfo& info, const PathTiming& timing, float scale)
{
    const float x = info.rect.origin.x();
    const float low = info.lowY();
    const float high = info.highY();
    startHold = Point(x + scale * timing.pauseBefore, low);
    motion = Point(x + scale * (timing.pauseBefore + timing.motion), low);
    end = Point(x + scale * (timing.pauseBefore + timing.motion + timing.pauseAfter), low);
    // The eases are fractions of the motion alone, so the pause comes first: with a pause of 1 s,
    // a motion of 4 s, an ease in of 0.25 and 10 pixels per second, the handle lies at x + 20.
    easeIn = Point(x + scale * (timing.pauseBefore + timing.motion * timing.easeIn), high);
    easeOut = Point(x + scale * (timing.pauseBefore + timing.motion * timing.easeOut), high);
}

Rectangle HandleHitSquare(const Point& handle)
{
    return Rectangle(handle.x() - 4, handle.y() - 5.5f, 8, 8);
}
