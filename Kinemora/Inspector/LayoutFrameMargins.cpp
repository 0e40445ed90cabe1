/*
 * Converts between a frame given in fractions of the movie, with y running upwards, and its
 * distances in pixels from the movie's edges. Each setter moves one edge and keeps the opposite
 * one, unless the frame would become narrower than the smallest fraction; then the opposite edge
 * is pushed along.
 */
#include "Kinemora/Inspector/LayoutFrameMargins.h"

#include <algorithm>
#include <cmath>

using Orbel::geometry::Rectangle;

namespace {

// The narrowest frame, as a fraction of the movie.
constexpr float NarrowestLayoutFrame = 0.1f;

// Halves round upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
int nearestLayoutPixel(float pixels)
{
    return static_cast<int>(std::floor(static_cast<double>(pixels) + 0.5));
}

} // namespace

LayoutFrameMargins layoutFrameMargins(const Rectangle& frame, const Orbel::geometry::Size& movie)
{
    const float x = frame.origin.x();
    const float y = frame.origin.y();
    const float w = frame.size.width;
    const float h = frame.size.height;
    LayoutFrameMargins margins;
    margins.left = nearestLayoutPixel(movie.width * x);
    margins.right = nearestLayoutPixel(movie.width - (x + w) * movie.width);
    // The top edge is y plus height: with y 0.2, height 0.5 and a movie 1000 high, the margin is
    // 300.
    margins.top = nearestLayoutPixel(movie.height - (y + h) * movie.height);
    margins.bottom = nearestLayoutPixel(y * movie.height);
    return margins;
}

Rectangle frameWithLeftMargin(const Rectangle& frame, float pixels, float movieWidth)
{
    const float left = std::min(pixels / movieWidth, 1 - NarrowestLayoutFrame);
    // With the right edge at 0.8, a margin of 750 in 1000 puts left at 0.75 and pushes right to
    // 0.85.
    const float right = std::max(left + NarrowestLayoutFrame, frame.origin.x() + frame.size.width);
    return Rectangle(left, frame.origin.y(), right - left, frame.size.height);
}

Rectangle frameWithRightMargin(const Rectangle& frame, float pixels, float movieWidth)
{
    // A margin of 950 in 1000 would leave 0.05, so the edge stops at 0.1.
    const float right = std::max(NarrowestLayoutFrame, 1 - pixels / movieWidth);
    const float left = std::min(right - NarrowestLayoutFrame, frame.origin.x());
    return Rectangle(left, frame.origin.y(), right - left, frame.size.height);
}

Rectangle frameWithTopMargin(const Rectangle& frame, float pixels, float movieHeight)
{
    const float top = std::max(NarrowestLayoutFrame, 1 - pixels / movieHeight);
    const float bottom = std::min(top - NarrowestLayoutFrame, frame.origin.y());
    return Rectangle(frame.origin.x(), bottom, frame.size.width, top - bottom);
}

Rectangle frameWithBottomMargin(const Rectangle& frame, float pixels, float movieHeight)
{
    const float bottom = std::min(pixels / movieHeight, 1 - NarrowestLayoutFrame);
    const float top = std::max(bottom + NarrowestLayoutFrame, frame.origin.y() + frame.size.height);
    return Rectangle(frame.origin.x(), bottom, frame.size.width, top - bottom);
}
