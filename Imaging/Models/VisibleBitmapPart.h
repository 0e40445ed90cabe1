#pragma once
// The part of a bitmap that a drawing through a transform-and-clip list can show, so that work on its
// pixels (a blur) can leave the rest alone. Values only; any thread.
#include "Imaging/Painter/GraphicsTypes.h"

namespace Orbel::Imaging {

// A rectangle of whole pixels of a bitmap.
struct BitmapPixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const BitmapPixelRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// The pixels of a bitmap of that size, drawn as the painter context draws bitmaps (upright in a space
// whose y grows upwards: pixel (i, j), row j counted from the top, lies on [i, i + 1] x [h - j - 1, h - j]
// of the list's innermost space, h the bitmap's height), that the intersection of the list's clips can show: the clips' common bounds,
// widened by two units of the outer space (pixels a clip's edge touches), carried back into the
// bitmap, widened by `margin` pixels (a filter's reach) and kept inside the bitmap. Empty when the
// clips meet nowhere; the whole bitmap when the list has no clip or its transform is not an invertible
// plane transform.
BitmapPixelRect visibleBitmapPart(const TransformAndClipList& list, int pixelsWide, int pixelsHigh, int margin);

} // namespace Orbel::Imaging
