#include "Imaging/Painter/ScaledOpaqueImage.h"

#include "Imaging/Painter/BlurredScaledImage.h"
#include "Imaging/Painter/RectanglePath.h"
#include "Imaging/Painter/ScaledSampling.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Orbel::Imaging {

namespace {

constexpr std::uint32_t kScaledRoundingHalf = 1u << (2 * kScaledWeightBits - 1);
// Edges within this of a whole pixel count as on it (the rasterizer's finest step is 1/64).
constexpr double kScaledEdgeSlack = 1.0 / 256.0;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KINEMORA_SCALED_AVX2 1
#define KINEMORA_SCALED_INLINE inline __attribute__((always_inline))
#include <immintrin.h>
#else
#define KINEMORA_SCALED_AVX2 0
#define KINEMORA_SCALED_INLINE inline
#endif

// Two source rows weighed into one, every channel of columns [0, count) of the pointers given, times
// kScaledWeightOne.
KINEMORA_SCALED_INLINE void weighRowsBody(const uchar* top, const uchar* bottom, std::uint32_t weight, int count,
                                          std::uint32_t* out)
{
    const std::uint32_t other = kScaledWeightOne - weight;
    for (int i = 0; i < 4 * count; ++i)
        out[i] = top[i] * other + bottom[i] * weight;
}

// The weighed row sampled at each destination column: opaque pixels, rounded to 8 bits. `weighed` holds
// source column 0 at its start.
KINEMORA_SCALED_INLINE void sampleColumnsBody(const std::uint32_t* weighed, const ScaledTap* columns, int count,
                                              uchar* out)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t* a = weighed + 4 * columns[i].first;
        const std::uint32_t* b = weighed + 4 * columns[i].second;
        const std::uint32_t w = columns[i].weight;
        const std::uint32_t v = kScaledWeightOne - w;
        std::uint32_t sums[4];
        for (int c = 0; c < 4; ++c)
            sums[c] = (a[c] * v + b[c] * w + kScaledRoundingHalf) >> (2 * kScaledWeightBits);
        for (int c = 0; c < 3; ++c)
            out[4 * i + c] = uchar(sums[c]);
        out[4 * i + 3] = 0xff;
    }
}

#if KINEMORA_SCALED_AVX2
__attribute__((target("avx2"))) void weighRowsAVX2(const uchar* top, const uchar* bottom, std::uint32_t weight,
                                                   int count, std::uint32_t* out)
{
    weighRowsBody(top, bottom, weight, count, out);
}

// Two pixels at a time, the four channels of each side by side: the same sums as the baseline loop.
__attribute__((target("avx2"))) void sampleColumnsAVX2(const std::uint32_t* weighed, const ScaledTap* columns,
                                                       int count, uchar* out)
{
    const __m256i one = _mm256_set1_epi32(int(kScaledWeightOne));
    const __m256i half = _mm256_set1_epi32(int(kScaledRoundingHalf));
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const ScaledTap& left = columns[i];
        const ScaledTap& right = columns[i + 1];
        const __m256i a = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + 4 * left.first))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + 4 * right.first)), 1);
        const __m256i b = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + 4 * left.second))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + 4 * right.second)), 1);
        const __m256i w = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi32(int(left.weight))),
                                                  _mm_set1_epi32(int(right.weight)), 1);
        __m256i sum = _mm256_add_epi32(_mm256_mullo_epi32(a, _mm256_sub_epi32(one, w)), _mm256_mullo_epi32(b, w));
        sum = _mm256_srli_epi32(_mm256_add_epi32(sum, half), 2 * kScaledWeightBits);
        // Each half packs to its pixel's four bytes at the start of that half.
        sum = _mm256_packus_epi16(_mm256_packus_epi32(sum, sum), sum);
        const __m128i pixels =
            _mm_or_si128(_mm_unpacklo_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1)), opaque);
        std::memcpy(out + 4 * i, &pixels, 8);
    }
    if (i < count)
        sampleColumnsBody(weighed, columns + i, count - i, out + 4 * i);
}

bool scaledHasAVX2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void weighRows(const uchar* top, const uchar* bottom, std::uint32_t weight, int count, std::uint32_t* out)
{
#if KINEMORA_SCALED_AVX2
    if (scaledHasAVX2())
        return weighRowsAVX2(top, bottom, weight, count, out);
#endif
    weighRowsBody(top, bottom, weight, count, out);
}

void sampleColumns(const std::uint32_t* weighed, const ScaledTap* columns, int count, uchar* out)
{
#if KINEMORA_SCALED_AVX2
    if (scaledHasAVX2())
        return sampleColumnsAVX2(weighed, columns, count, out);
#endif
    sampleColumnsBody(weighed, columns, count, out);
}

#undef KINEMORA_SCALED_AVX2
#undef KINEMORA_SCALED_INLINE

bool isWholePixel(double value)
{
    return std::abs(value - std::round(value)) <= kScaledEdgeSlack;
}

} // namespace

bool drawScaledOpaqueImage(QImage& destination, const QRect& area, const QImage& source, const QRect& sourceBounds,
                           const QTransform& toDevice, const std::vector<LineRun>* rowsWritten)
{
    ScaledSampling sampling;
    if (!scaledSamplingOf(destination, area, source, sourceBounds, toDevice, &sampling))
        return false;
    if (area.isEmpty())
        return true;
    const std::vector<ScaledTap>& columns = sampling.columns;
    const std::vector<ScaledTap>& rows = sampling.rows;
    const int left = sampling.left;
    const int right = sampling.right;
    if (!isOpaqueArea(source, left, sampling.top, right, sampling.bottom))
        return false;

    // Each destination row: its two source rows weighed into one over the columns read, then sampled
    // across. Columns are counted from the first one read.
    std::vector<ScaledTap> shifted = columns;
    for (ScaledTap& tap : shifted) {
        tap.first -= left;
        tap.second -= left;
    }
    const int count = right - left + 1;
    std::vector<std::uint32_t> weighed(4 * std::size_t(count));
    // The destination may be a painter's device: written in place, never detached from it.
    uchar* const bits = const_cast<uchar*>(destination.constBits());
    const auto bytesPerLine = std::size_t(destination.bytesPerLine());
    for (const int y : linesInRuns(area.top(), area.height(), rowsWritten)) {
        const ScaledTap& tap = rows[std::size_t(y)];
        weighRows(source.constScanLine(tap.first) + 4 * left, source.constScanLine(tap.second) + 4 * left, tap.weight,
                  count, weighed.data());
        uchar* out = bits + std::size_t(area.top() + y) * bytesPerLine + 4 * std::size_t(area.left());
        sampleColumns(weighed.data(), shifted.data(), area.width(), out);
    }
    return true;
}

bool drawImageThroughScale(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& clip,
                           const std::vector<int>* blurKernel, const std::vector<LineRun>* rowsWritten)
{
    const QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    if (!(painter.renderHints() & QPainter::SmoothPixmapTransform) || painter.opacity() != 1.0)
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return false;
    if (!(sourceRect.x() >= 0) || !(sourceRect.y() >= 0) || !sourceRect.isValid())
        return false;
    if (!isWholePixel(clip.left()) || !isWholePixel(clip.top()) || !isWholePixel(clip.right())
        || !isWholePixel(clip.bottom()))
        return false;

    auto& destination = *static_cast<QImage*>(device);
    // A scaled device's own scale is not in the painter's combined transform.
    if (destination.devicePixelRatio() != 1.0)
        return false;
    const QRect wholeClip(QPoint(int(std::lround(clip.left())), int(std::lround(clip.top()))),
                          QPoint(int(std::lround(clip.right())) - 1, int(std::lround(clip.bottom())) - 1));
    const QRect area = wholeClip & destination.rect();
    const QTransform toDevice = painter.combinedTransform();
    // The painter draws only the part of the source rectangle the image holds.
    const QRectF drawn = sourceRect & QRectF(image.rect());
    if (drawn.isEmpty())
        return false;
    // Every pixel of the area wholly inside the drawn rectangle: no edge of it is smoothed.
    const QRectF covered = toDevice.mapRect(drawn);
    if (!area.isEmpty()
        && (covered.left() > area.left() + kScaledEdgeSlack || covered.top() > area.top() + kScaledEdgeSlack
            || covered.right() < area.right() + 1 - kScaledEdgeSlack
            || covered.bottom() < area.bottom() + 1 - kScaledEdgeSlack))
        return false;
    // The source rectangle rounded outward, as the raster engine keeps its reads.
    const QRect sourceBounds = drawn.toAlignedRect();
    return blurKernel
        ? drawBlurredScaledOpaqueImage(destination, area, image, sourceBounds, toDevice, *blurKernel, rowsWritten)
        : drawScaledOpaqueImage(destination, area, image, sourceBounds, toDevice, rowsWritten);
}

bool isRectangularDeviceClip(const QPainterPath& path, QRectF* rectangle)
{
    if (!isRectanglePath(path))
        return false;
    *rectangle = path.boundingRect();
    return true;
}

} // namespace Orbel::Imaging
