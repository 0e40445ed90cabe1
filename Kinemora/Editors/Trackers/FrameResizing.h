#pragma once
// The rectangle of a key frame whose side is dragged: resized symmetrically about its fixed centre,
// keeping the path's aspect ratio, never below the path's minimum size, and, while kept inside the
// photo, never larger than the photo allows: once the far side would leave the photo it stays on the
// photo's edge and the grabbed side alone follows the pointer.
// Thread contract: values only, safe anywhere.
#include "OrbelFoundation/GeometryPrimitives.h"

struct FrameResize {
    // The frame at the press, photo units, unturned.
    Orbel::geometry::Rectangle start;
    // The grabbed side, 1 to 4 (see FrameSides.h).
    int side = 0;
    // The press and the pointer in the frame's unturned photo space.
    Orbel::geometry::Point press;
    Orbel::geometry::Point pointer;
    Orbel::geometry::Size photo;
    // Width over height.
    float aspectRatio = 1.0f;
    Orbel::geometry::Size minimum;
    bool keepInsidePhoto = false;
};

// The start rectangle for a side of 0.
Orbel::geometry::Rectangle ResizedFrame(const FrameResize& resize);
