/*
 * Derives the timing and the curve of one stretch of a motion path from its start key frame.
 * Nothing is cached: each call looks up the end key frame and the run between again, so edits to
 * the key frames show at once. The curve pieces are built from the run, and piece i joins run
 * entries i and i + 1, a pairing that the camera code relies on when it blends sizes and
 * rotations.
 */
#include "MotionFramework/PhotoClips/Path.h"

#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameGeometry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/BezierCurve.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using geometry::BezierCurve;
using geometry::Point;

namespace {

// Pass-through key frames nearer than this to a neighbour's centre add no piece to the curve.
const float CoincidentCentreTolerance = 0.1f;

Point centreOf(const KeyFrame& keyFrame)
{
    return frameCentre(keyFrame.frameRectangle());
}

// Handles are stored relative to the frame's centre: centre (100, 50) with handle (20, 0) gives
// the control point (120, 50).
Point offset(const Point& p, const Point& by)
{
    return Point(float(double(p.x()) + by.x()), float(double(p.y()) + by.y()));
}

} // namespace

// The checks name the members, which hold the arguments by then.
Path::Path(const std::shared_ptr<NewMotionPath>& path, const std::shared_ptr<KeyFrame>& start)
    : Segment(path)
    , motionPath(path)
    , startKeyFrame(start)
{
    DoThrowCheck(motionPath != NULL);
    DoThrowCheck(startKeyFrame != NULL);
}

bool Path::isEqual(const std::shared_ptr<Segment>& other) const
{
    const auto path = std::dynamic_pointer_cast<Path>(other);
    return path && path->motionPath == motionPath && path->startKeyFrame == startKeyFrame;
}

bool Path::startsAtLastKeyFrame() const
{
    return motionPath->lastKeyFrame() == startKeyFrame;
}

std::shared_ptr<KeyFrame> Path::endKeyFrame() const
{
    const unsigned int start = motionPath->indexOfKeyFrame(startKeyFrame);
    // A start that is no longer in the motion path is its own end, which reduces the run to that
    // one key frame and leaves no curve pieces.
    if (start == NOT_FOUND)
        return startKeyFrame;
    for (unsigned int index = start + 1; index < motionPath->keyFrameCount(); ++index) {
        if (motionPath->actsAsMotionEndpoint(index))
            return motionPath->keyFrameAtIndex(index);
    }
    return startKeyFrame;
}

MediaTime Path::pauseBeforeDuration() const
{
    return startKeyFrame->holdDuration();
}

MediaTime Path::motionDuration() const
{
    return startsAtLastKeyFrame() ? MEDIA_TIME_ZERO : startKeyFrame->motionDuration();
}

MediaTime Path::pauseAfterDuration() const
{
    return startsAtLastKeyFrame() ? MEDIA_TIME_ZERO : endKeyFrame()->holdDuration();
}

MediaTime Path::duration() const
{
    if (startsAtLastKeyFrame())
        return pauseBeforeDuration();
    // The hold at the end is also the next stretch's pause before, so adding up neighbouring
    // durations counts it twice. Hold 2, motion 4 and hold 1 make 7 here.
    return MediaTime(
        float(double(pauseBeforeDuration().seconds()) + motionDuration().seconds() + pauseAfterDuration().seconds()));
}

bool Path::isLast() const
{
    // Also true for a path that starts at the last key frame, because endKeyFrame() then returns
    // the start.
    return endKeyFrame() == motionPath->lastKeyFrame();
}

float Path::calculatedEaseIn() const
{
    if (startsAtLastKeyFrame() || !startKeyFrame->easeInEnabled())
        return 0.0f;
    return startKeyFrame->easeIn();
}

float Path::calculatedEaseOut() const
{
    if (startsAtLastKeyFrame())
        return 0.0f;
    return startKeyFrame->easeOutEnabled() ? startKeyFrame->easeOut() : 1.0f;
}

std::vector<std::shared_ptr<KeyFrame>> Path::keyFrameRun() const
{
    const unsigned int start = motionPath->indexOfKeyFrame(startKeyFrame);
    const unsigned int end = motionPath->indexOfKeyFrame(endKeyFrame());
    if (start == NOT_FOUND || end == NOT_FOUND || end <= start)
        return {startKeyFrame};
    const auto& all = motionPath->keyFrames();
    const std::vector<std::shared_ptr<KeyFrame>> run(all.begin() + start, all.begin() + end + 1);

    // From the start: drop a pass-through key frame on the centre of the one after it in the run.
    std::vector<std::shared_ptr<KeyFrame>> forward{run.front()};
    // The first and last entries are never tested, so the run keeps its true ends. Of two
    // neighbours on one centre the later stays, and a key frame sitting on the end's centre goes.
    for (std::size_t index = 1; index + 1 < run.size(); ++index) {
        if (!centreOf(*run[index]).equalAlmost(centreOf(*run[index + 1]), CoincidentCentreTolerance))
            forward.push_back(run[index]);
    }
    forward.push_back(run.back());

    // From the end: drop a pass-through key frame on the centre of its predecessor as the list stands.
    for (std::size_t index = forward.size() - 2; index >= 1; --index) {
        // This pass removes what sits on the start's centre. Walking backwards means an erase
        // shifts only entries already visited; the list has at least two entries, so the unsigned
        // index starts at zero or more and stops before it can wrap.
        if (centreOf(*forward[index]).equalAlmost(centreOf(*forward[index - 1]), CoincidentCentreTolerance))
            forward.erase(forward.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return forward;
}

unsigned int Path::bezierSegmentCount() const
{
    if (startsAtLastKeyFrame())
        return 0;
    // The run always holds at least the start, so the subtraction cannot wrap.
    return static_cast<unsigned int>(keyFrameRun().size() - 1);
}

BezierCurve Path::bezierSegmentAtIndex(unsigned int index) const
{
    const auto run = keyFrameRun();
    // The run is rebuilt on each call, so an index is good only while the key frames stay as they
    // were when bezierSegmentCount() was asked.
    DoThrowCheck(index + 1 < run.size());
    const KeyFrame& from = *run[index];
    const KeyFrame& to = *run[index + 1];
    const Point start = centreOf(from);
    const Point end = centreOf(to);
    // Each end is decided on its own: a straight key frame next to one with handles still gives a
    // curve, bent from one side only.
    const Point control1 = from.isStraight() ? start : offset(start, from.controlOut());
    const Point control2 = to.isStraight() ? end : offset(end, to.controlIn());
    return BezierCurve(start, control1, control2, end);
}

} // namespace Orbel::MotionFramework
