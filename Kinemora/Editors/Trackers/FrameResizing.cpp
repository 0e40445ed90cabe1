// Resizing a key frame's rectangle about its centre.
#include "Kinemora/Editors/Trackers/FrameResizing.h"

#include <algorithm>

using Orbel::geometry::Rectangle;

namespace {

// The frame along one axis.
struct Span {
    float origin;
    float length;
};

// The dragged axis: the length grows by twice the grabbed side's move outwards, not below the minimum and,
// while clamped, not above the most that fits. When the far side would leave [0, extent] it stays on that
// edge and the grabbed side follows the pointer. `lowGrabbed`: the grabbed side is the one at the origin.
Span resizedSpan(float startLength, float centre, float press, float pointer, bool lowGrabbed, float minimum,
                 float most, float extent, bool clamp)
{
    float length = std::max(startLength + 2.0f * (lowGrabbed ? press - pointer : pointer - press), minimum);
    if (clamp)
        length = std::min(length, most);
    Span span{centre - length * 0.5f, length};
    if (clamp && lowGrabbed && span.origin + span.length > extent)
        span = {pointer, std::min(most, extent - pointer)};
    else if (clamp && !lowGrabbed && span.origin < 0.0f)
        span = {0.0f, std::min(most, pointer)};
    return span;
}

// The other axis: the length about the centre, moved inside [0, extent] while clamped.
float centredOrigin(float centre, float length, float extent, bool clamp)
{
    float origin = centre - length * 0.5f;
    if (clamp) {
        if (origin < 0.0f)
            origin = 0.0f;
        if (origin + length > extent)
            origin = extent - length;
    }
    return origin;
}

} // namespace

Rectangle ResizedFrame(const FrameResize& resize)
{
    const Rectangle& S = resize.start;
    if (resize.side < 1 || resize.side > 4)
        return S;
    const float W = resize.photo.width, H = resize.photo.height;
    const float A = resize.aspectRatio;
    const bool clamp = resize.keepInsidePhoto;
    float px = resize.pointer.x(), py = resize.pointer.y();
    if (clamp) {
        px = std::clamp(px, 0.0f, W);
        py = std::clamp(py, 0.0f, H);
    }
    const float cx = S.origin.x() + S.size.width * 0.5f;
    const float cy = S.origin.y() + S.size.height * 0.5f;
    // The largest frame of the ratio that fits the photo.
    const float maxW = W / A > H ? A * H : W;
    const float maxH = A * H > W ? W / A : H;
    // Sides 1 and 4 are at the origin's x and y, 3 and 2 at the far ones.
    const bool lowGrabbed = resize.side == 1 || resize.side == 4;
    if (resize.side == 1 || resize.side == 3) {
        const Span x =
            resizedSpan(S.size.width, cx, resize.press.x(), px, lowGrabbed, resize.minimum.width, maxW, W, clamp);
        const float h = x.length / A;
        return Rectangle(x.origin, centredOrigin(cy, h, H, clamp), x.length, h);
    }
    const Span y =
        resizedSpan(S.size.height, cy, resize.press.y(), py, lowGrabbed, resize.minimum.height, maxH, H, clamp);
    const float w = A * y.length;
    return Rectangle(centredOrigin(cx, w, W, clamp), y.origin, w, y.length);
}
