#include "Imaging/Painter/ShrunkLayerReads.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// Below this shrink the lines read are most of the image's.
constexpr double kLeastShrink = 8.0;
// Lines read on either side of the one a centre falls on: the bilinear neighbour, and one more for the
// engine's fixed-point rounding.
constexpr int kReadMargin = 2;

bool isStrongShrink(double scale)
{
    return std::isfinite(scale) && scale != 0 && std::abs(scale) * kLeastShrink <= 1.0;
}

// The runs of the image's lines (of `count`) read by the device's lines [first, end) through
// device = scale * line + offset.
bool linesRead(int count, double scale, double offset, int first, int end, std::vector<LineRun>* runs)
{
    runs->clear();
    if (count <= 0 || end <= first)
        return true;
    std::vector<char> read(std::size_t(count), 0);
    for (int device = first; device < end; ++device) {
        const double u = (device + 0.5 - offset) / scale;
        if (!std::isfinite(u))
            return false;
        // Centres beyond the image read its edge lines.
        const int line = int(std::floor(std::clamp(u, 0.0, double(count - 1))));
        for (int near = std::max(line - kReadMargin, 0); near <= std::min(line + kReadMargin, count - 1); ++near)
            read[std::size_t(near)] = 1;
    }
    for (int line = 0; line < count;) {
        if (!read[std::size_t(line)]) {
            ++line;
            continue;
        }
        const int runFirst = line;
        while (line < count && read[std::size_t(line)])
            ++line;
        runs->push_back({runFirst, line});
    }
    return true;
}

} // namespace

bool shrunkLayerReads(const QSize& size, const QTransform& toDevice, const QRect& deviceArea, ShrunkLayerReads* reads)
{
    if (toDevice.type() > QTransform::TxScale || !isStrongShrink(toDevice.m11()) || !isStrongShrink(toDevice.m22()))
        return false;
    return linesRead(size.height(), toDevice.m22(), toDevice.dy(), deviceArea.top(), deviceArea.bottom() + 1,
                     &reads->rows)
        && linesRead(size.width(), toDevice.m11(), toDevice.dx(), deviceArea.left(), deviceArea.right() + 1,
                     &reads->columns);
}

std::vector<int> linesInRuns(int first, int count, const std::vector<LineRun>* runs)
{
    std::vector<int> lines;
    if (!runs) {
        lines.resize(std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i)
            lines[std::size_t(i)] = i;
        return lines;
    }
    for (const LineRun& run : *runs) {
        for (int line = std::max(run.first, first); line < std::min(run.end, first + count); ++line)
            lines.push_back(line - first);
    }
    return lines;
}

} // namespace Orbel::Imaging
