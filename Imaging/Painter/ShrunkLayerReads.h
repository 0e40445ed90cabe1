#pragma once
// The pixels of an image that a drawing through a strong shrink can read. The raster engine samples each
// device pixel's centre, bilinear or nearest, so an image shrunk to a small part of its size is read only at
// the crossings of a few of its rows and columns: a per-pixel operation on a layer drawn so need change only
// those. Values only; any thread.
#include <QRect>
#include <QSize>
#include <QTransform>

#include <vector>

namespace Orbel::Imaging {

// Lines [first, end) of the image along one axis.
struct LineRun {
    int first;
    int end;
};

struct ShrunkLayerReads {
    // Ascending, apart and inside the image: a pixel may be read where a row run meets a column run.
    std::vector<LineRun> rows;
    std::vector<LineRun> columns;
};

// The runs of rows and columns of an image of that size that the raster engine may read drawing it through
// `toDevice` onto the device pixels of `deviceArea`: around each device pixel centre carried back (clamped
// into the image, as the engine clamps its reads), the line it falls on and two on either side. False where
// it may read about every pixel: any transform but a scale and a move, or a shrink of less than eight times
// along either axis.
bool shrunkLayerReads(const QSize& size, const QTransform& toDevice, const QRect& deviceArea, ShrunkLayerReads* reads);

// The lines of [first, first + count) that lie in the runs (every one where `runs` is null), ascending and
// counted from `first`.
std::vector<int> linesInRuns(int first, int count, const std::vector<LineRun>* runs);

} // namespace Orbel::Imaging
