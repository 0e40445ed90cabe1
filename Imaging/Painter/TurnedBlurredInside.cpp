#include "Imaging/Painter/TurnedBlurredInside.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KINEMORA_INSIDE_AVX2 1
#include <immintrin.h>
#else
#define KINEMORA_INSIDE_AVX2 0
#endif

namespace Orbel::Imaging {

namespace {

// The engine's fixed point of positions: 16 bits of fraction.
constexpr double kFixedOne = 65536.0;
constexpr int kFixedHalf = 32768;
// Fractions kept to 10 bits for the weight tables (a thousandth of a pixel).
constexpr int kFractionBits = 10;
constexpr int kFractions = 1 << kFractionBits;
// Weights of 14 bits, each axis's summing to kWeightOne; rows are weighed down first and kept with 7 bits of
// fraction, then weighed across.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kMiddleShift = 7;
constexpr int kOutputShift = 2 * kWeightBits - kMiddleShift;
// How many pixels ahead along a row the rows read are asked for.
constexpr int kPrefetchPixels = 32;

// The four weights of one axis at one fraction, as two pairs of 16-bit weights (the first in the low half).
struct FoldedPairs {
    std::int32_t low = 0;
    std::int32_t high = 0;
};

using WeightTable = std::array<FoldedPairs, kFractions + 1>;

// The kernel, centred in three taps, folded with the bilinear pair at each fraction: tap t reads the pixel
// t - 1 from the pair's first.
WeightTable foldedWeights(const std::vector<int>& kernel)
{
    int k[3] = {0, 0, 0};
    const int offset = (3 - int(kernel.size())) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        k[offset + int(i)] = kernel[i];
        sum += kernel[i];
    }
    WeightTable table;
    for (int q = 0; q <= kFractions; ++q) {
        const double f = double(q) / kFractions;
        int w[4];
        int total = 0;
        int largest = 0;
        for (int t = 0; t < 4; ++t) {
            const double exact = ((t < 3 ? (1 - f) * k[t] : 0.0) + (t > 0 ? f * k[t - 1] : 0.0)) / sum;
            w[t] = int(std::lround(exact * kWeightOne));
            total += w[t];
            if (w[t] > w[largest])
                largest = t;
        }
        // Flat areas stay flat.
        w[largest] += kWeightOne - total;
        table[std::size_t(q)] = {std::int32_t(std::uint32_t(w[0]) | (std::uint32_t(w[1]) << 16)),
                                 std::int32_t(std::uint32_t(w[2]) | (std::uint32_t(w[3]) << 16))};
    }
    return table;
}

int fractionIndex(int fixed)
{
    return ((fixed & 0xffff) + (1 << (15 - kFractionBits))) >> (16 - kFractionBits);
}

std::int32_t lowWeight(std::int32_t pair)
{
    return std::int16_t(std::uint32_t(pair) & 0xffffu);
}

std::int32_t highWeight(std::int32_t pair)
{
    return std::int16_t(std::uint32_t(pair) >> 16);
}

// One row's pixels from (fx, fy) stepping by (fdx, fdy): the 4 x 4 pixels from (x0 - 1, y0 - 1), weighed down,
// kept with 7 bits of fraction, weighed across.
struct RowWalk {
    const std::uint8_t* bits;
    qsizetype stride;
    int fx;
    int fy;
    int fdx;
    int fdy;
    const WeightTable* across;
    const WeightTable* down;
};

// What one pixel of a walk reads: the upper left of its 4 x 4 source pixels and the folded weights across and down.
struct PixelTaps {
    const std::uint8_t* corner;
    const FoldedPairs* across;
    const FoldedPairs* down;
};

PixelTaps pixelTaps(const RowWalk& walk)
{
    const int q = fractionIndex(walk.fx);
    const int r = fractionIndex(walk.fy);
    const int x0 = (walk.fx >> 16) + (q >> kFractionBits);
    const int y0 = (walk.fy >> 16) + (r >> kFractionBits);
    return {walk.bits + qsizetype(y0 - 1) * walk.stride + qsizetype(x0 - 1) * 4,
            &(*walk.across)[std::size_t(q & (kFractions - 1))], &(*walk.down)[std::size_t(r & (kFractions - 1))]};
}

void walkRowPortable(std::uint32_t* out, int count, RowWalk walk)
{
    for (int i = 0; i < count; ++i, walk.fx += walk.fdx, walk.fy += walk.fdy) {
        const PixelTaps taps = pixelTaps(walk);
        const FoldedPairs& wx = *taps.across;
        const FoldedPairs& wy = *taps.down;
        const std::int32_t ax[4] = {lowWeight(wx.low), highWeight(wx.low), lowWeight(wx.high), highWeight(wx.high)};
        const std::int32_t ay[4] = {lowWeight(wy.low), highWeight(wy.low), lowWeight(wy.high), highWeight(wy.high)};
        const std::uint8_t* corner = taps.corner;
        std::uint32_t pixel = 0;
        for (int channel = 0; channel < 4; ++channel) {
            std::int32_t sum = 0;
            for (int c = 0; c < 4; ++c) {
                std::int32_t column = 0;
                for (int j = 0; j < 4; ++j)
                    column += ay[j] * corner[qsizetype(j) * walk.stride + c * 4 + channel];
                sum += ax[c] * ((column + (1 << (kMiddleShift - 1))) >> kMiddleShift);
            }
            const std::int32_t value = (sum + (1 << (kOutputShift - 1))) >> kOutputShift;
            pixel |= std::uint32_t(std::clamp(value, 0, 255)) << (8 * channel);
        }
        out[i] = pixel | 0xff000000u;
    }
}

#if KINEMORA_INSIDE_AVX2

// One column of four rows (paired byte by byte in `upper` and `lower`) weighed down, with 7 bits of fraction.
__attribute__((target("avx2"))) inline __m128i weighedDown(__m128i upper, __m128i lower, __m128i upperWeights,
                                                           __m128i lowerWeights)
{
    const __m128i sum = _mm_add_epi32(_mm_madd_epi16(_mm_cvtepu8_epi16(upper), upperWeights),
                                      _mm_madd_epi16(_mm_cvtepu8_epi16(lower), lowerWeights));
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (kMiddleShift - 1))), kMiddleShift);
}

// The same arithmetic four channels at once: rows paired byte by byte and weighed down by pairs, the four
// columns packed to 16 bits and paired for the weighing across.
__attribute__((target("avx2"))) void walkRowAVX2(std::uint32_t* out, int count, RowWalk walk)
{
    const __m128i outputRounding = _mm_set1_epi32(1 << (kOutputShift - 1));
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (int i = 0; i < count; ++i, walk.fx += walk.fdx, walk.fy += walk.fdy) {
        const PixelTaps taps = pixelTaps(walk);
        const FoldedPairs& wx = *taps.across;
        const FoldedPairs& wy = *taps.down;
        const std::uint8_t* corner = taps.corner;
        // The photo is read along a slant the hardware does not foresee: the rows of a pixel further on asked
        // for now.
        {
            const int ahead = walk.fx + kPrefetchPixels * walk.fdx;
            const int below = walk.fy + kPrefetchPixels * walk.fdy;
            const char* far = reinterpret_cast<const char*>(walk.bits) + qsizetype((below >> 16) - 1) * walk.stride
                + qsizetype((ahead >> 16) - 1) * 4;
            if (i + kPrefetchPixels < count) {
                _mm_prefetch(far, _MM_HINT_T0);
                _mm_prefetch(far + walk.stride, _MM_HINT_T0);
                _mm_prefetch(far + 2 * walk.stride, _MM_HINT_T0);
                _mm_prefetch(far + 3 * walk.stride, _MM_HINT_T0);
            }
        }
        const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(corner));
        const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(corner + walk.stride));
        const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(corner + 2 * walk.stride));
        const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(corner + 3 * walk.stride));
        const __m128i upperLeft = _mm_unpacklo_epi8(r0, r1);
        const __m128i upperRight = _mm_unpackhi_epi8(r0, r1);
        const __m128i lowerLeft = _mm_unpacklo_epi8(r2, r3);
        const __m128i lowerRight = _mm_unpackhi_epi8(r2, r3);
        const __m128i upperWeights = _mm_set1_epi32(wy.low);
        const __m128i lowerWeights = _mm_set1_epi32(wy.high);
        const __m128i c0 = weighedDown(upperLeft, lowerLeft, upperWeights, lowerWeights);
        const __m128i c1 =
            weighedDown(_mm_srli_si128(upperLeft, 8), _mm_srli_si128(lowerLeft, 8), upperWeights, lowerWeights);
        const __m128i c2 = weighedDown(upperRight, lowerRight, upperWeights, lowerWeights);
        const __m128i c3 =
            weighedDown(_mm_srli_si128(upperRight, 8), _mm_srli_si128(lowerRight, 8), upperWeights, lowerWeights);
        // Columns 0 and 1 (2 and 3) channel by channel in pairs of 16 bits.
        const __m128i first = _mm_packs_epi32(c0, c1);
        const __m128i second = _mm_packs_epi32(c2, c3);
        const __m128i firstPairs = _mm_unpacklo_epi16(first, _mm_unpackhi_epi64(first, first));
        const __m128i secondPairs = _mm_unpacklo_epi16(second, _mm_unpackhi_epi64(second, second));
        __m128i sum = _mm_add_epi32(_mm_madd_epi16(firstPairs, _mm_set1_epi32(wx.low)),
                                    _mm_madd_epi16(secondPairs, _mm_set1_epi32(wx.high)));
        sum = _mm_srai_epi32(_mm_add_epi32(sum, outputRounding), kOutputShift);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, sum), _mm_setzero_si128());
        out[i] = std::uint32_t(_mm_cvtsi128_si32(_mm_or_si128(bytes, opaque)));
    }
}

bool hasAVX2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The interval of x (real) where a + b x lies in [low, high].
void narrowTo(double a, double b, double low, double high, double* from, double* to)
{
    if (b == 0) {
        if (a < low || a > high) {
            *from = 1;
            *to = 0;
        }
        return;
    }
    double x1 = (low - a) / b;
    double x2 = (high - a) / b;
    if (x1 > x2)
        std::swap(x1, x2);
    *from = std::max(*from, x1);
    *to = std::min(*to, x2);
}

} // namespace

std::vector<RowSpan> turnedInsideSpans(const QRect& area, const QTransform& toDevice, const QRectF& drawn,
                                       int kernelSize)
{
    std::vector<RowSpan> spans;
    if (area.isEmpty() || toDevice.type() > QTransform::TxShear)
        return spans;
    bool invertible = false;
    const QTransform toImage = toDevice.inverted(&invertible);
    if (!invertible)
        return spans;
    const double margin = kernelSize / 2 + 2;
    const QRectF inside = drawn.adjusted(margin, margin, -margin, -margin);
    spans.resize(std::size_t(area.height()));
    if (inside.isEmpty())
        return spans;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        // Every corner of the pixels [x, x + 1] x [row, row + 1] inside: the corners' x from, to.
        double from = area.left();
        double to = area.right();
        for (const double y : {double(row), double(row + 1)}) {
            const double u = toImage.m21() * y + toImage.dx();
            const double v = toImage.m22() * y + toImage.dy();
            for (const double corner : {0.0, 1.0}) {
                narrowTo(u + toImage.m11() * corner, toImage.m11(), inside.left(), inside.right(), &from, &to);
                narrowTo(v + toImage.m12() * corner, toImage.m12(), inside.top(), inside.bottom(), &from, &to);
            }
        }
        // A pixel kept back from each end against rounding.
        const int left = int(std::ceil(from)) + 1;
        const int right = int(std::floor(to)) - 1;
        if (left <= right)
            spans[std::size_t(row - area.top())] = {left, right + 1};
    }
    return spans;
}

void drawTurnedBlurredInside(QImage& destination, int top, const std::vector<RowSpan>& spans, const QImage& source,
                             const QTransform& toDevice, const std::vector<int>& kernel)
{
    bool invertible = false;
    const QTransform toImage = toDevice.inverted(&invertible);
    if (!invertible || spans.empty())
        return;
    const WeightTable weights = foldedWeights(kernel);
    // As the engine steps: the increments truncated, each span's start taken afresh.
    const int fdx = int(toImage.m11() * kFixedOne);
    const int fdy = int(toImage.m12() * kFixedOne);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const RowSpan& span = spans[i];
        if (span.left >= span.right)
            continue;
        const double cx = span.left + 0.5;
        const double cy = top + int(i) + 0.5;
        RowWalk walk{source.constBits(),
                     source.bytesPerLine(),
                     int((toImage.m21() * cy + toImage.m11() * cx + toImage.dx()) * kFixedOne) - kFixedHalf,
                     int((toImage.m22() * cy + toImage.m12() * cx + toImage.dy()) * kFixedOne) - kFixedHalf,
                     fdx,
                     fdy,
                     &weights,
                     &weights};
        auto* out = reinterpret_cast<std::uint32_t*>(destination.scanLine(top + int(i))) + span.left;
#if KINEMORA_INSIDE_AVX2
        if (hasAVX2()) {
            walkRowAVX2(out, span.right - span.left, walk);
            continue;
        }
#endif
        walkRowPortable(out, span.right - span.left, walk);
    }
}

} // namespace Orbel::Imaging
