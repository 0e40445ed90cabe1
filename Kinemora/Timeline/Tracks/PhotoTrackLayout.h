#pragma once
// The places on a photo track's strip that its drawing and its trackers share: the box of each sequence
// clip, the box of each time segment of a clip, and the handles of a motion path's timing along its
// segment box. Values made anew from the model at every use; timeline content coordinates, y upwards.
// Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <memory>

namespace Orbel::MotionFramework {
class NewClip;
class Path;
class Segment;
class Transition;
} // namespace Orbel::MotionFramework

// The layout of one sequence clip.
struct SequenceClipInfo {
    static std::shared_ptr<SequenceClipInfo>
    create(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
           const std::shared_ptr<Orbel::MotionFramework::Transition>& transition,
           const Orbel::geometry::Rectangle& rect, float startTime, bool twoRows, bool upperRow);

    std::shared_ptr<Orbel::MotionFramework::NewClip> clip;
    // The transition that follows the clip; null for the track's last clip.
    std::shared_ptr<Orbel::MotionFramework::Transition> transition;
    Orbel::geometry::Rectangle rect;
    // Seconds on the track.
    float startTime = 0;
    // The clip area is taller than 32 pixels: clips alternate between two rows.
    bool twoRows = false;
    bool upperRow = false;
};

// The layout of one time segment of a clip.
struct SegmentInfo {
    static std::shared_ptr<SegmentInfo> create(const std::shared_ptr<Orbel::MotionFramework::Segment>& segment,
                                               const Orbel::geometry::Rectangle& rect, float lowFraction,
                                               float highFraction);

    // The segment as a motion path's path; null for any other segment.
    std::shared_ptr<Orbel::MotionFramework::Path> path() const;
    // The hold line's and the ease line's heights.
    float lowY() const { return rect.origin.y() + rect.size.height * lowFraction; }
    float highY() const { return rect.origin.y() + rect.size.height * highFraction; }

    std::shared_ptr<Orbel::MotionFramework::Segment> segment;
    Orbel::geometry::Rectangle rect;
    // Heights of the hold line and of the ease line within rect, as fractions of its height.
    float lowFraction = 0;
    float highFraction = 0;
};

// Pixels per second of a segment box: width / duration, and 0 for a duration of 0.001 s or less.
float ScaleForWidthAndDuraton(float width, float duration);

// A path's timing in seconds, read once from the model.
struct PathTiming {
    explicit PathTiming(const Orbel::MotionFramework::Path& path);

    float pauseBefore = 0;
    float motion = 0;
    float pauseAfter = 0;
    // The calculated eases (a disabled ease in counts as 0, a disabled ease out as 1).
    float easeIn = 0;
    float easeOut = 1;
};

// The handles of a path along its segment box at `scale` pixels per second (the trackers use the
// timeline's scale; the drawing uses ScaleForWidthAndDuraton of the box).
struct PathHandles {
    PathHandles(const SegmentInfo& info, const PathTiming& timing, float scale);

    Orbel::geometry::Point startHold;
    Orbel::geometry::Point motion;
    Orbel::geometry::Point end;
    Orbel::geometry::Point easeIn;
    Orbel::geometry::Point easeOut;
};

// The 8 x 8 square a handle is hit in: 4 pixels to each side, from 5.5 below to 2.5 above it.
Orbel::geometry::Rectangle HandleHitSquare(const Orbel::geometry::Point& handle);
