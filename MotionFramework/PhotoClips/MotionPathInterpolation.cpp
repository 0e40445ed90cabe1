// The camera of a motion path at a time: which endpoint holds or which motion runs, the eased progress
// through that motion, and the point along its Bezier pieces.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <algorithm>
#include <vector>

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/KeyFrameGeometry.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/BezierCurve.h"

namespace Orbel::MotionFramework {

using geometry::BezierCurve;
using geometry::Point;
using geometry::Rectangle;

namespace {

// The tolerance of the Bezier length and distance computations, in photo pixels.
const float CurveTolerance = 0.01f;

// What the path shows at one instant: the visible rectangle of the photo and its rotation,
// computed together so that both come from the same step of the timeline.
struct Camera {
    Rectangle frame;
    float rotation = 0;
};

Camera cameraOf(const KeyFrame& keyFrame)
{
    return {keyFrame.frameRectangle(), keyFrame.totalRotation()};
}

// Component-wise between the two key frames.
Camera blend(const KeyFrame& from, const KeyFrame& to, double fraction)
{
    const Rectangle& a = from.frameRectangle();
    const Rectangle& b = to.frameRectangle();
    const Rectangle frame(float(interpolated(a.origin.x(), b.origin.x(), fraction)),
                          float(interpolated(a.origin.y(), b.origin.y(), fraction)),
                          float(interpolated(a.size.width, b.size.width, fraction)),
                          float(interpolated(a.size.height, b.size.height, fraction)));
    return {frame, float(interpolated(from.totalRotation(), to.totalRotation(), fraction))};
}

bool isStraightPiece(const BezierCurve& curve)
{
    // Both handles lie on their own ends, which is what Path::bezierSegmentAtIndex() produces
    // between two straight key frames. Plain interpolation then gives the point at a share of the
    // length, with no search along the curve.
    return curve.p1 == curve.p0 && curve.p2 == curve.p3;
}

Point pointAlong(const BezierCurve& curve, double fraction)
{
    if (isStraightPiece(curve)) {
        return Point(float(interpolated(curve.p0.x(), curve.p3.x(), fraction)),
                     float(interpolated(curve.p0.y(), curve.p3.y(), fraction)));
    }
    return curve.pointAtPercentAlongCurveFromStart(float(fraction), CurveTolerance);
}

// The camera at the linear progress p through the motion that starts at `path`'s start key frame.
Camera cameraAlong(const Path& path, float p)
{
    // The easing covers the whole motion, not each piece, so the camera does not slow down at the
    // pass-through key frames.
    const double eased = KeyFrame::accelForParam(p, path.calculatedEaseIn(), path.calculatedEaseOut());
    const auto run = path.keyFrameRun();
    std::vector<BezierCurve> pieces;
    std::vector<double> lengths;
    double total = 0;
    for (unsigned int index = 0; index < path.bezierSegmentCount(); ++index) {
        pieces.push_back(path.bezierSegmentAtIndex(index));
        lengths.push_back(pieces.back().length(CurveTolerance));
        total += lengths.back();
    }
    // When the centres hardly move, as in a zoom on the spot, there is no length to measure
    // progress by. The eased progress then blends the first and last key frames directly.
    if (total < CurveTolerance)
        return blend(*run.front(), *run.back(), eased);

    // Progress is measured in length along all pieces. With lengths 300 and 100 and an eased
    // progress of 0.8, the distance is 320: the first piece is used up, 20 remain, and the
    // fraction of the second piece is 0.2.
    const double distance = eased * total;
    std::size_t piece = 0;
    double before = 0;
    // The last piece is never stepped over, so rounding in the sum cannot run past the end of the
    // list.
    while (piece + 1 < pieces.size() && before + lengths[piece] < distance) {
        before += lengths[piece];
        ++piece;
    }
    const double along = std::clamp(distance - before, 0.0, lengths[piece]);
    const double fraction = lengths[piece] > 0 ? along / lengths[piece] : 0.0;
    const KeyFrame& from = *run[piece];
    const KeyFrame& to = *run[piece + 1];
    const Point centre = pointAlong(pieces[piece], fraction);
    // Only the size and rotation of the blend are used; the centre comes from the curve.
    const Camera sized = blend(from, to, fraction);
    return {rectangleCentredOn(centre, sized.frame.size.width, sized.frame.size.height), sized.rotation};
}

Camera cameraForTime(const NewMotionPath& motionPath, const MediaTime& t)
{
    if (motionPath.keyFrameCount() == 0)
        return {};
    std::vector<unsigned int> endpoints;
    for (unsigned int index = 0; index < motionPath.keyFrameCount(); ++index) {
        if (motionPath.actsAsMotionEndpoint(index))
            endpoints.push_back(index);
    }
    // `u` is the time left after the holds and motions already passed. With a hold of 2, a motion
    // of 4 and a hold of 1, time 3 leaves 1 after the first hold, a progress of 0.25; time 6.5
    // falls in the second hold. Negative times show the first endpoint if its hold is positive,
    // and times past the end show the last.
    double u = t.seconds();
    for (std::size_t j = 0; j < endpoints.size(); ++j) {
        const auto& endpoint = motionPath.keyFrameAtIndex(endpoints[j]);
        const double hold = endpoint->holdDuration().seconds();
        if (u < hold)
            return cameraOf(*endpoint);
        u -= hold;
        if (j + 1 == endpoints.size())
            return cameraOf(*endpoint);
        const double motion = endpoint->motionDuration().seconds();
        // A motion of zero length is skipped, which avoids dividing by zero and cuts straight to
        // the next endpoint.
        if (motion > 0 && u < motion) {
            // Path takes a non-const path, hence the cast; it is only read here.
            // shared_from_this() needs the motion path to be owned by a shared_ptr.
            const Path path(std::const_pointer_cast<NewMotionPath>(
                                std::static_pointer_cast<const NewMotionPath>(motionPath.shared_from_this())),
                            endpoint);
            return cameraAlong(path, float(u / motion));
        }
        u -= motion;
    }
    // Reached only when no key frame acts as an endpoint, since the last endpoint returns inside
    // the loop.
    return cameraOf(*motionPath.lastKeyFrame());
}

} // namespace

Rectangle NewMotionPath::frameForTime(const MediaTime& t) const
{
    return cameraForTime(*this, t).frame;
}

float NewMotionPath::rotationForTime(const MediaTime& t) const
{
    return cameraForTime(*this, t).rotation;
}

} // namespace Orbel::MotionFramework
