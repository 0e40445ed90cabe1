#pragma once
// A layout group's frame (unit coordinates of the movie, y upwards) as four margins in whole pixels, and
// the frame a typed margin gives. An edited edge stays at least a tenth of the movie from the opposite
// edge of the movie; the frame's other edge moves only as far as needed to keep it a tenth wide (or
// high). Nothing bounds a margin below: a negative one puts the edge outside the movie.
// Thread contract: pure functions.
#include "OrbelFoundation/GeometryPrimitives.h"

struct LayoutFrameMargins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Each margin rounded to the nearest pixel (halves upwards), negative ones too.
LayoutFrameMargins layoutFrameMargins(const Orbel::geometry::Rectangle& frame, const Orbel::geometry::Size& movie);

Orbel::geometry::Rectangle frameWithLeftMargin(const Orbel::geometry::Rectangle& frame, float pixels, float movieWidth);
Orbel::geometry::Rectangle frameWithRightMargin(const Orbel::geometry::Rectangle& frame, float pixels,
                                                float movieWidth);
Orbel::geometry::Rectangle frameWithTopMargin(const Orbel::geometry::Rectangle& frame, float pixels, float movieHeight);
Orbel::geometry::Rectangle frameWithBottomMargin(const Orbel::geometry::Rectangle& frame, float pixels,
                                                 float movieHeight);
