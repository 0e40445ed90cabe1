// Resizing a key frame's rectangle about its centre.
#include "Kinemora/Editors/Trackers/FrameResizing.h"

#include <algorithm>

using Orbel::geometry::Rectangle;

Rectangle ResizedFrame(const FrameResize& resize)
{
    const Rectangle& S = resize.start;
    const float W = resize.photo.width, H = resize.photo.height;
    const float A = resize.aspectRatio;
    const bool clamp = resize.keepInsidePhoto;
    float px = resize.pointer.x(), py = resize.pointer.y();
    if (clamp) {
        px = std::clamp(px, 0.0f, W);
        py = std::clamp(py, 0.0f, H);
    }
    const float qx = resize.press.x(), qy = resize.press.y();
    const float cx = S.origin.x() + S.size.width * 0.5f;
    const float cy = S.origin.y() + S.size.height * 0.5f;
    // The largest frame of the ratio that fits the photo.
    const float maxW = W / A > H ? A * H : W;
    const float maxH = A * H > W ? W / A : H;

    float x = S.origin.x(), y = S.origin.y(), w = S.size.width, h = S.size.height;
    // The minimum first, so that the maximum wins when they conflict.
    const auto limitWidth = [&](float width) {
        width = std::max(width, resize.minimum.width);
        return clamp ? std::min(width, maxW) : width;
    };
    const auto limitHeight = [&](float height) {
        height = std::max(height, resize.minimum.height);
        return clamp ? std::min(height, maxH) : height;
    };
    switch (resize.side) {
    case 1:
        w = limitWidth(S.size.width + 2.0f * (qx - px));
        x = cx - w * 0.5f;
        if (clamp && x + w > W) {
            x = px;
            w = std::min(maxW, W - px);
        }
        break;
    case 3:
        w = limitWidth(S.size.width + 2.0f * (px - qx));
        x = cx - w * 0.5f;
        if (clamp && x < 0.0f) {
            x = 0.0f;
            w = std::min(maxW, px);
        }
        break;
    case 2:
        h = limitHeight(S.size.height + 2.0f * (py - qy));
        y = cy - h * 0.5f;
        if (clamp && y < 0.0f) {
            y = 0.0f;
            h = std::min(maxH, py);
        }
        break;
    case 4:
        h = limitHeight(S.size.height + 2.0f * (qy - py));
        y = cy - h * 0.5f;
        if (clamp && y + h > H) {
            y = py;
            h = std::min(maxH, H - py);
        }
        break;
    default:
        return S;
    }
    const bool horizontal = resize.side == 1 || resize.side == 3;
    if (horizontal) {
        h = w / A;
        y = cy - h * 0.5f;
        if (clamp) {
            if (y < 0.0f)
                y = 0.0f;
            if (y + h > H)
                y = H - h;
        }
    } else {
        w = A * h;
        x = cx - w * 0.5f;
        if (clamp) {
            if (x < 0.0f)
                x = 0.0f;
            if (x + w > W)
                x = W - w;
        }
    }
    return Rectangle(x, y, w, h);
}
