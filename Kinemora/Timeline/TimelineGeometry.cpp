/*
 * Converts between zoom and scale with a quadratic curve through the scales of zoomRange, and
 * limits the scale to what a widget can hold. The two conversions share that curve, so a change to
 * one needs the matching change in the other.
 */
#include "Kinemora/Timeline/TimelineGeometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

const float TIMELINE_MARGIN_LEFT = 12;
const float TIMELINE_MARGIN_RIGHT = 6;
const float TIMELINE_TRACK_RULER_WIDTH = 16;

namespace {

struct ZoomRange {
    double lo;
    double mid;
    double hi;
};

// lo fills the width with the whole movie, mid with an eighth of it, hi with two seconds (or an eighth).
ZoomRange zoomRange(double viewWidth, double duration)
{
    return {viewWidth / duration, viewWidth / (duration / 8), viewWidth / std::min(2.0, duration / 8)};
}

} // namespace

float maximumTimelineScale(double duration)
{
    // One pixel below the widget limit, margins included.
    const double room = double(QWIDGETSIZE_MAX) - 1 - double(TIMELINE_MARGIN_LEFT) - double(TIMELINE_MARGIN_RIGHT);
    if (duration <= 0)
        return float(room);
    return float(room / duration);
}

float timelineScaleForZoom(double viewWidth, double duration, double zoom)
{
    if (duration <= 0 || viewWidth <= 0)
        return 0;
    const ZoomRange range = zoomRange(viewWidth, duration);
    // Gives lo at zoom 0 and hi at zoom 1. For 800 pixels and 80 s the range is 10, 80 and 400,
    // and zoom 0.5 gives 80 + 35 + 10 = 125.
    const double scale = zoom * zoom * (range.hi - range.mid) + zoom * (range.mid - range.lo) + range.lo;
    return std::min(float(scale), maximumTimelineScale(duration));
}

void convertScaleToZoomWithViewWidth(double viewWidth, double duration, double scale, float& zoom)
{
    if (duration <= 0 || viewWidth <= 0)
        return;
    const ZoomRange range = zoomRange(viewWidth, duration);
    scale = scale < range.lo ? range.lo : std::min(range.hi, scale);
    if (range.hi - range.lo < 0.0001) {
        zoom = 0;
        return;
    }
    const double a = range.hi - range.mid;
    const double b = range.mid - range.lo;
    const double c = range.lo - scale;
    double z = 0;
    // Up to 16 s, hi equals mid and the curve is a straight line, where the quadratic formula
    // would divide by zero.
    if (std::fabs(a) <= 1e-9)
        z = -c / b;
    else
        z = (std::sqrt(std::max(b * b - 4 * a * c, 0.0)) - b) / (2 * a);
    zoom = float(std::clamp(z, 0.0, 1.0));
}
