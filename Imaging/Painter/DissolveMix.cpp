#include "Imaging/Painter/DissolveMix.h"

#include <cmath>
#include <cstdint>

namespace Orbel::Imaging {

namespace {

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
        bad |= std::uint32_t((both >> 24) != 0xffu) & std::uint32_t(either != 0);
    }
    return bad == 0;
}

} // namespace

bool mixOpaqueOrEmptyLayers(const QImage& from, const QImage& to, float weight, QImage& result)
{
    if (!(weight >= 0.0f && weight <= 1.0f) || from.size() != to.size() || result.size() != from.size()
        || !isMixedLayerFormat(from.format()) || !isMixedLayerFormat(to.format())
        || result.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Weights of 8 bits: 256 takes all of `to`, 0 all of `from`.
    const auto toWeight = std::uint32_t(std::lround(double(weight) * 256.0));
    const std::uint32_t fromWeight = 256 - toWeight;
    const int width = from.width();
    for (int y = 0; y < from.height(); ++y) {
        const auto* fromRow = reinterpret_cast<const std::uint32_t*>(from.constScanLine(y));
        const auto* toRow = reinterpret_cast<const std::uint32_t*>(to.constScanLine(y));
        if (!rowsOpaqueOrEmptyTogether(fromRow, toRow, width))
            return false;
        const auto* fromBytes = reinterpret_cast<const std::uint8_t*>(fromRow);
        const auto* toBytes = reinterpret_cast<const std::uint8_t*>(toRow);
        auto* out = result.scanLine(y);
        for (int i = 0; i < 4 * width; ++i)
            out[i] = std::uint8_t((fromBytes[i] * fromWeight + toBytes[i] * toWeight + 128) >> 8);
    }
    return true;
}

} // namespace Orbel::Imaging
