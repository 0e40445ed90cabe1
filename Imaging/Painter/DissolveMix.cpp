/*
 * Blends two 32-bit layers byte by byte with 8-bit weights, without arithmetic on alpha apart from
 * the other channels. That is exact enough only where a pixel is opaque in both layers or zero in
 * both, so the two functions that take a pair of layers test their rows for this, while
 * mixLayerInto leaves it to its caller. mixOpaqueOrEmptyLayers tests and mixes row by row;
 * mixOpaqueOrEmptyLayersOnto tests the whole area before its first write. All three end in
 * mixBytes and return false for a weight, format or geometry they do not take.
 */
#include "Imaging/Painter/DissolveMix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Orbel::Imaging {

namespace {

// Both formats keep alpha in the top byte of a 32-bit word, which the shifts by 24 below rely on.
bool isMixedLayerFormat(QImage::Format format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Whether every pixel of the two rows is opaque in both or zero in both.
bool rowsOpaqueOrEmptyTogether(const std::uint32_t* from, const std::uint32_t* to, int count)
{
    std::uint32_t bad = 0;
    for (int x = 0; x < count; ++x) {
        const std::uint32_t both = from[x] & to[x];
        const std::uint32_t either = from[x] | to[x];
        // The ANDed alpha is 0xff only if both alphas are, and the OR is zero only if both words
        // are. An opaque 0xff102030 over 0x00000000 gives alpha 0 with a non-zero OR, so it counts
        // as bad; so does a pixel with zero alpha but colour bits left in it.
        bad |= std::uint32_t((both >> 24) != 0xffu) & std::uint32_t(either != 0);
    }
    return bad == 0;
}

// Every pixel of the two rows opaque in both, or none empty in both: the row is mixed in one sweep.
bool rowsOpaqueTogether(const std::uint32_t* from, const std::uint32_t* to, int count)
{
    // Starting from all ones lets one AND gather every alpha of both rows; a single alpha below
    // 0xff clears a bit of the top byte.
    std::uint32_t both = 0xffffffffu;
    for (int x = 0; x < count; ++x)
        both &= from[x] & to[x];
    return (both >> 24) == 0xffu;
}

// Weights of 8 bits: 256 takes all of `to`, 0 all of `from`.
std::uint32_t toWeightOf(float weight)
{
    // The result runs from 0 to 256 inclusive, given the callers' check that the weight lies in
    // [0, 1]. A weight of 0.3 gives 76.8, rounded to 77, which leaves 179 for `from`.
    return std::uint32_t(std::lround(double(weight) * 256.0));
}

// The weights add up to 256, so equal bytes come out unchanged: 255 gives (65280 + 128) >> 8 =
// 255, which keeps opaque pixels opaque. With toWeight 77, 200 and 100 give (35800 + 7700 + 128)
// >> 8 = 170. `out` may be `from` itself, as each byte is read before it is written.
void mixBytes(const std::uint8_t* from, const std::uint8_t* to, std::uint32_t toWeight, int count, std::uint8_t* out)
{
    const std::uint32_t fromWeight = 256 - toWeight;
    for (int i = 0; i < count; ++i)
        out[i] = std::uint8_t((from[i] * fromWeight + to[i] * toWeight + 128) >> 8);
}

} // namespace

bool mixOpaqueOrEmptyLayers(const QImage& from, const QImage& to, float weight, QImage& result)
{
    // Written as a negated range so that a NaN weight, which fails both comparisons, is refused
    // too.
    if (!(weight >= 0.0f && weight <= 1.0f) || from.size() != to.size() || result.size() != from.size()
        || !isMixedLayerFormat(from.format()) || !isMixedLayerFormat(to.format())
        || result.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const std::uint32_t toWeight = toWeightOf(weight);
    const int width = from.width();
    for (int y = 0; y < from.height(); ++y) {
        const auto* fromRow = reinterpret_cast<const std::uint32_t*>(from.constScanLine(y));
        const auto* toRow = reinterpret_cast<const std::uint32_t*>(to.constScanLine(y));
        if (!rowsOpaqueOrEmptyTogether(fromRow, toRow, width))
            return false;
        mixBytes(reinterpret_cast<const std::uint8_t*>(fromRow), reinterpret_cast<const std::uint8_t*>(toRow), toWeight,
                 4 * width, result.scanLine(y));
    }
    return true;
}

bool mixOpaqueOrEmptyLayersOnto(const QImage& from, const QImage& to, float weight, QImage& destination,
                                const QRect& area, const QPoint& offset)
{
    if (!(weight >= 0.0f && weight <= 1.0f) || from.size() != to.size() || !isMixedLayerFormat(from.format())
        || !isMixedLayerFormat(to.format()) || !isMixedLayerFormat(destination.format())
        || !destination.rect().contains(area) || !from.rect().translated(offset).contains(area))
        return false;
    const int width = area.width();
    // Layer coordinates are destination coordinates minus the offset: an area starting at x = 30
    // with an offset of 10 reads from layer column 20.
    const int left = area.left() - offset.x();
    // Checked whole before a pixel is written: a refusal leaves the destination to the caller's own draw.
    std::vector<char> opaqueRows(std::size_t(std::max(0, area.height())));
    for (int y = 0; y < area.height(); ++y) {
        const int row = area.top() + y - offset.y();
        const auto* fromRow = reinterpret_cast<const std::uint32_t*>(from.constScanLine(row)) + left;
        const auto* toRow = reinterpret_cast<const std::uint32_t*>(to.constScanLine(row)) + left;
        if (!rowsOpaqueOrEmptyTogether(fromRow, toRow, width))
            return false;
        // Kept for the second pass, so that it need not scan the rows again to choose between one
        // sweep and single pixels.
        opaqueRows[std::size_t(y)] = rowsOpaqueTogether(fromRow, toRow, width);
    }
    const std::uint32_t toWeight = toWeightOf(weight);
    // The destination may be a painter's device: written in place, never detached from it.
    uchar* const bits = const_cast<uchar*>(destination.constBits());
    const auto bytesPerLine = std::size_t(destination.bytesPerLine());
    for (int y = 0; y < area.height(); ++y) {
        const int row = area.top() + y - offset.y();
        const auto* fromRow = reinterpret_cast<const std::uint32_t*>(from.constScanLine(row)) + left;
        const auto* toRow = reinterpret_cast<const std::uint32_t*>(to.constScanLine(row)) + left;
        // The row is found in bytes, since a line may be padded, and the column is then stepped in
        // 32-bit pixels.
        auto* out = reinterpret_cast<std::uint32_t*>(bits + std::size_t(area.top() + y) * bytesPerLine) + area.left();
        if (opaqueRows[std::size_t(y)]) {
            mixBytes(reinterpret_cast<const std::uint8_t*>(fromRow), reinterpret_cast<const std::uint8_t*>(toRow),
                     toWeight, 4 * width, reinterpret_cast<std::uint8_t*>(out));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // After the first pass a zero OR means empty in both layers. Mixing such a pixel would
            // write zero over the destination instead of keeping it.
            if ((fromRow[x] | toRow[x]) != 0)
                mixBytes(reinterpret_cast<const std::uint8_t*>(fromRow + x),
                         reinterpret_cast<const std::uint8_t*>(toRow + x), toWeight, 4,
                         reinterpret_cast<std::uint8_t*>(out + x));
        }
    }
    return true;
}

bool mixLayerInto(const QImage& to, float weight, QImage& destination, const QRect& area, const QPoint& offset)
{
    if (!(weight >= 0.0f && weight <= 1.0f) || !isMixedLayerFormat(to.format())
        || !isMixedLayerFormat(destination.format()) || !destination.rect().contains(area)
        || !to.rect().translated(offset).contains(area))
        return false;
    const std::uint32_t toWeight = toWeightOf(weight);
    // The destination may be a painter's device: written in place, never detached from it.
    uchar* const bits = const_cast<uchar*>(destination.constBits());
    const auto bytesPerLine = std::size_t(destination.bytesPerLine());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* toRow = to.constScanLine(y - offset.y()) + 4 * std::size_t(area.left() - offset.x());
        uchar* out = bits + std::size_t(y) * bytesPerLine + 4 * std::size_t(area.left());
        // The destination row is both `from` and the output, so its old pixels take the weight 256
        // - toWeight.
        mixBytes(out, toRow, toWeight, 4 * area.width(), out);
    }
    return true;
}

} // namespace Orbel::Imaging
