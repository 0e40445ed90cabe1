#pragma once
// The mix of a dissolve's two layers in one pass, for pixels that are opaque in both layers or empty in
// both (a picture letterboxed in its layer): the same mix as the painter's, within a level or two of
// rounding. Any thread; the images must not be drawn into elsewhere meanwhile.
#include <QImage>
#include <QPoint>
#include <QRect>

namespace Orbel::Imaging {

// Writes into `result` (premultiplied ARGB32, of the layers' size) from × (1 - weight) + to × weight for
// the 32-bit layers `from` and `to` of one size, and says so. False, where `result` is left partly
// written, unless the sizes and formats are those, the weight lies in [0, 1] and each pixel is opaque in
// both layers or zero in both.
bool mixOpaqueOrEmptyLayers(const QImage& from, const QImage& to, float weight, QImage& result);

// The same mix drawn over `area` of `destination` (32-bit ARGB, straight or premultiplied: an opaque mix is
// the same in both), the layers' pixel (x, y) landing on (x, y) + offset: where both layers are empty the
// destination keeps its pixel, as a draw of the mixed layer over it leaves it. False, writing nothing,
// unless the layers and weight are as above, the area lies in the destination and in the moved layers
// and each pixel the area reads is opaque in both layers or zero in both.
bool mixOpaqueOrEmptyLayersOnto(const QImage& from, const QImage& to, float weight, QImage& destination,
                                const QRect& area, const QPoint& offset);

// The same mix with the destination's own pixels of `area` as `from`: destination × (1 - weight) + to ×
// weight, byte for byte what mixOpaqueOrEmptyLayersOnto writes where `from` holds those pixels. For
// pixels opaque in both (an opaque mix is the same straight or premultiplied); none is checked. False,
// writing nothing, unless the formats are those, the weight lies in [0, 1] and the area lies in the
// destination and in the moved layer.
bool mixLayerInto(const QImage& to, float weight, QImage& destination, const QRect& area, const QPoint& offset);

} // namespace Orbel::Imaging
