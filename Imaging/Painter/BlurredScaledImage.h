#pragma once
// Smooth drawing of an opaque image blurred by a separable kernel through a scale and a move, in one
// resampling: the kernel's taps folded into the bilinear weights of each axis, a pass down over only the
// source rows the destination reads and a pass across, with no blurred copy of the image. Any thread; the
// images must not be drawn into elsewhere meanwhile.
#include "Imaging/Painter/ShrunkLayerReads.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <vector>

namespace Orbel::Imaging {

// What drawScaledOpaqueImage draws from the source blurred first by `kernel` (one row of fixed-point
// weights, an odd count with the centre in the middle, applied across and then down, each pass divided by
// the weights' sum, edges mirrored as ImageModel_Convolution's separable passes mirror them), within a
// level of that blurred copy drawn (which rounds after each pass). False, writing nothing, where
// drawScaledOpaqueImage would refuse the copy, where the drawing enlarges along either axis (blurring the
// fewer source pixels costs less there), where a weight is negative or none is positive, or where the
// folded taps of one destination pixel span more than 16 source pixels or more than the source. With
// `rowsWritten`, only the area's rows in those runs (destination rows) are written.
bool drawBlurredScaledOpaqueImage(QImage& destination, const QRect& area, const QImage& source,
                                  const QRect& sourceBounds, const QTransform& toDevice, const std::vector<int>& kernel,
                                  const std::vector<LineRun>* rowsWritten = nullptr);

} // namespace Orbel::Imaging
