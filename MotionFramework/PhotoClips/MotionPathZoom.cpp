/*
 * Converts between the size of a frame and a zoom value by way of a scale, the share of the photo
 * that the frame covers along its tighter side. minimumSize() fixes the smallest scale, and zoom
 * runs linearly from there to the full photo, so the two conversions undo each other within that
 * range. The photo's sides and the aspect ratio are divisors and must not be zero.
 */
#include "MotionFramework/PhotoClips/MotionPathZoom.h"

#include <algorithm>

#include "MotionFramework/PhotoClips/KeyFrameGeometry.h"

namespace Orbel::MotionFramework::MotionPathZoom {

using geometry::Rectangle;
using geometry::Size;

namespace {

// The share of the photo the smallest frame covers.
double minimumScale(const Size& photo, const Size& minimum)
{
    return std::max(double(minimum.height) / photo.height, double(minimum.width) / photo.width);
}

} // namespace

Size minimumSize(const Size& photo, const Size& movie, float aspectRatio)
{
    double width = double(movie.height) * 0.5 * aspectRatio;
    double height = double(movie.height) * 0.5;
    // For a 2000 by 1500 photo, a 1920 by 1080 movie and 16:9, 960 by 540 is too wide and becomes
    // 500 by 281.25.
    if (width > double(photo.width) * 0.25) {
        width = double(photo.width) * 0.25;
        height = width / aspectRatio;
    }
    if (height > double(photo.height) * 0.25) {
        width /= 2;
        height /= 2;
    }
    return Size(float(width), float(height));
}

float zoomForFrameSize(const Size& frame, const Size& photo, const Size& movie, float aspectRatio)
{
    const double minimum = minimumScale(photo, minimumSize(photo, movie, aspectRatio));
    // Also keeps the divisor 1 - minimum below from reaching zero.
    if (minimum >= 1)
        return 1.0f;
    const double scale = std::max(double(frame.height) / photo.height, double(frame.width) / photo.width);
    return float(std::clamp(1 - (scale - minimum) / (1 - minimum), 0.0, 1.0));
}

Rectangle frameForZoom(float zoom, const Rectangle& base, const Size& photo, const Size& movie, float aspectRatio)
{
    const Size minimum = minimumSize(photo, movie, aspectRatio);
    const double smallest = minimumScale(photo, minimum);
    // With a smallest scale of 0.25, zoom 0.5 gives 0.625; on a photo 2000 wide, a 16:9 frame is
    // then 1250 wide.
    const double scale = smallest + (1 - smallest) * (1 - double(zoom));
    double width, height;
    if (double(aspectRatio) > double(photo.width) / photo.height) {
        width = scale * photo.width;
        height = width / aspectRatio;
    } else {
        height = scale * photo.height;
        width = height * aspectRatio;
    }
    if (width < minimum.width) {
        width = minimum.width;
        height = minimum.height;
    }
    return rectangleCentredOn(frameCentre(base), width, height);
}

} // namespace Orbel::MotionFramework::MotionPathZoom
