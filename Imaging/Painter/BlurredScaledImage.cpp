#include "Imaging/Painter/BlurredScaledImage.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/ScaledSampling.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Orbel::Imaging {

namespace {

// Folded weights of 14 bits: 8-bit channels weighed down fit 16 bits with 7 bits of fraction, and those
// weighed across fit 31 bits.
constexpr int kFoldedWeightBits = 14;
constexpr int kFoldedWeightOne = 1 << kFoldedWeightBits;
constexpr int kMiddleFractionBits = 7;
constexpr int kFoldedMaximumTaps = 16;
constexpr int kMiddleShift = kFoldedWeightBits - kMiddleFractionBits;
constexpr int kOutputShift = kFoldedWeightBits + kMiddleFractionBits;
// Every value weighed down carries half a level of the output: the weights across sum to kFoldedWeightOne,
// so the sum across holds its own rounding. The weighing down rounds as well.
constexpr int kMiddleRounding = (1 << (kMiddleShift - 1)) + ((1 << (kMiddleFractionBits - 1)) << kMiddleShift);

// The source pixels (columns or rows) each destination pixel of one axis reads with the kernel folded in:
// `count` of them (even) from its start, with weights summing to kFoldedWeightOne.
struct FoldedTaps {
    int count = 0;
    std::vector<int> starts;
    std::vector<std::int16_t> weights;
};

// The bilinear taps of one axis of a source `length` pixels long, each spread by the kernel (mirrored at
// the source's edges as the blur reads). False where they span too many pixels.
bool foldTaps(const std::vector<ScaledTap>& bilinear, const std::vector<int>& kernel, int length, FoldedTaps* folded)
{
    const int size = int(kernel.size());
    const int reach = size / 2;
    double divisor = 0;
    for (const int weight : kernel)
        divisor += weight;
    std::vector<int> lows(bilinear.size());
    int widest = 0;
    for (std::size_t i = 0; i < bilinear.size(); ++i) {
        int low = INT_MAX;
        int high = INT_MIN;
        for (const int centre : {bilinear[i].first, bilinear[i].second}) {
            for (int k = 0; k < size; ++k) {
                const int index = separableMirrorIndex(centre + k - reach, length);
                low = std::min(low, index);
                high = std::max(high, index);
            }
        }
        lows[i] = low;
        widest = std::max(widest, high - low + 1);
    }
    const int count = widest + (widest & 1);
    if (count > kFoldedMaximumTaps || count > length)
        return false;

    folded->count = count;
    folded->starts.resize(bilinear.size());
    folded->weights.assign(bilinear.size() * std::size_t(count), 0);
    const double scale = double(kFoldedWeightOne) / (double(kScaledWeightOne) * divisor);
    double exact[kFoldedMaximumTaps];
    for (std::size_t i = 0; i < bilinear.size(); ++i) {
        const ScaledTap& tap = bilinear[i];
        const int start = std::min(lows[i], length - count);
        std::fill(exact, exact + count, 0.0);
        for (int k = 0; k < size; ++k) {
            exact[separableMirrorIndex(tap.first + k - reach, length) - start] +=
                double(kScaledWeightOne - tap.weight) * kernel[std::size_t(k)];
            exact[separableMirrorIndex(tap.second + k - reach, length) - start] +=
                double(tap.weight) * kernel[std::size_t(k)];
        }
        // Rounded, the largest weight taking what rounding left over, so that flat areas stay flat.
        std::int16_t* weights = folded->weights.data() + i * std::size_t(count);
        int sum = 0;
        int largest = 0;
        for (int t = 0; t < count; ++t) {
            weights[t] = std::int16_t(std::lround(exact[t] * scale));
            sum += weights[t];
            if (weights[t] > weights[largest])
                largest = t;
        }
        weights[largest] = std::int16_t(weights[largest] + kFoldedWeightOne - sum);
        folded->starts[i] = start;
    }
    return true;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KINEMORA_FOLDED_AVX2 1
#define KINEMORA_FOLDED_INLINE inline __attribute__((always_inline))
#include <immintrin.h>
#else
#define KINEMORA_FOLDED_AVX2 0
#define KINEMORA_FOLDED_INLINE inline
#endif

// Count source rows weighed into one, byte by byte over `bytes` bytes, with 7 bits of fraction and the
// output's rounding added. Count > 0 is known at compile time (a loop the compiler turns into vector
// instructions); 0 takes `count`.
template <int Count>
KINEMORA_FOLDED_INLINE void weighRowsBody(const std::uint8_t* const* rows, const std::int16_t* weights, int count,
                                          int bytes, std::int16_t* __restrict out)
{
    if constexpr (Count > 0) {
        std::int16_t w[Count];
        const std::uint8_t* r[Count];
        for (int t = 0; t < Count; ++t) {
            w[t] = weights[t];
            r[t] = rows[t];
        }
        for (int i = 0; i < bytes; ++i) {
            std::int32_t sum = kMiddleRounding;
            for (int t = 0; t < Count; ++t)
                sum += std::int32_t(w[t]) * std::int32_t(std::int16_t(r[t][i]));
            out[i] = std::int16_t(sum >> kMiddleShift);
        }
    } else {
        for (int i = 0; i < bytes; ++i) {
            std::int32_t sum = kMiddleRounding;
            for (int t = 0; t < count; ++t)
                sum += std::int32_t(weights[t]) * std::int32_t(rows[t][i]);
            out[i] = std::int16_t(sum >> kMiddleShift);
        }
    }
}

// The weighed row sampled at each destination pixel: `count` taps of four channels from its start (pixels
// counted from the row's first), opaque pixels rounded to 8 bits.
KINEMORA_FOLDED_INLINE void sampleColumnsBody(const std::int16_t* middle, const FoldedTaps& columns, int begin, int end,
                                              std::uint8_t* out)
{
    const int count = columns.count;
    for (int i = begin; i < end; ++i) {
        const std::int16_t* taps = middle + 4 * columns.starts[std::size_t(i)];
        const std::int16_t* weights = columns.weights.data() + std::size_t(i) * std::size_t(count);
        std::int32_t sums[3] = {0, 0, 0};
        for (int t = 0; t < count; ++t)
            for (int c = 0; c < 3; ++c)
                sums[c] += std::int32_t(weights[t]) * taps[4 * t + c];
        for (int c = 0; c < 3; ++c)
            out[4 * i + c] = std::uint8_t(std::min(sums[c] >> kOutputShift, 255));
        out[4 * i + 3] = 0xff;
    }
}

// The source rows the next destination row reads and this one does not, `count` of them `stride` bytes apart
// from `first` (at the first column read): fetched into the cache while this row is weighed.
struct RowsAhead {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    int count = 0;
};

#if KINEMORA_FOLDED_AVX2
// 32 bytes of `Count` rows from `i`: pairs of rows with their bytes interleaved and widened by unpacks inside
// each half, multiplied by the pair's weights and added in one step, as the baseline loop sums.
template <int Count>
__attribute__((target("avx2"))) KINEMORA_FOLDED_INLINE void
weighRowsStep(const std::uint8_t* const* source, const __m256i* pairs, int i, std::int16_t* out)
{
    const __m256i rounding = _mm256_set1_epi32(kMiddleRounding);
    const __m256i zero = _mm256_setzero_si256();
    // Pixels 0 and 4 of the step in the halves of the first sum, 1 and 5 in the second, and so on.
    __m256i sums[4] = {rounding, rounding, rounding, rounding};
    for (int p = 0; p < Count / 2; ++p) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source[2 * p] + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source[2 * p + 1] + i));
        const __m256i low = _mm256_unpacklo_epi8(a, b);
        const __m256i high = _mm256_unpackhi_epi8(a, b);
        sums[0] = _mm256_add_epi32(sums[0], _mm256_madd_epi16(_mm256_unpacklo_epi8(low, zero), pairs[p]));
        sums[1] = _mm256_add_epi32(sums[1], _mm256_madd_epi16(_mm256_unpackhi_epi8(low, zero), pairs[p]));
        sums[2] = _mm256_add_epi32(sums[2], _mm256_madd_epi16(_mm256_unpacklo_epi8(high, zero), pairs[p]));
        sums[3] = _mm256_add_epi32(sums[3], _mm256_madd_epi16(_mm256_unpackhi_epi8(high, zero), pairs[p]));
    }
    const __m256i first =
        _mm256_packs_epi32(_mm256_srai_epi32(sums[0], kMiddleShift), _mm256_srai_epi32(sums[1], kMiddleShift));
    const __m256i second =
        _mm256_packs_epi32(_mm256_srai_epi32(sums[2], kMiddleShift), _mm256_srai_epi32(sums[3], kMiddleShift));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16), _mm256_permute2x128_si256(first, second, 0x31));
}

// Four rows in 16-bit sums, each weight split into its high bits (w >> 6, at most 255 where no weight is one)
// and its low six bits, each multiplied with the pixels' bytes less 128 (signed) two rows at once: the sums
// stay within 16 bits with four rows, and (64 high + low + rounding) >> 7 is ((high + ((low + 64) >> 6)) >> 1),
// so the step gives what weighRowsStep gives, with a quarter of its shuffles.
constexpr int kLowWeightBits = 6;
// What the bytes less 128 take from each weighed value, and the output's half level it carries.
constexpr int kFlippedOffset =
    ((128 << kFoldedWeightBits) + kMiddleRounding - (1 << (kMiddleShift - 1))) >> kMiddleShift;

struct FourRowWeights {
    __m256i highs[2];
    __m256i lows[2];
};

__attribute__((target("avx2"))) KINEMORA_FOLDED_INLINE void
weighFourRowsStep(const std::uint8_t* const* source, const FourRowWeights& weights, int i, std::int16_t* out)
{
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    // Bytes 0-7 and 16-23 of the step in the first sums, 8-15 and 24-31 in the second.
    __m256i highs[2];
    __m256i lows[2];
    for (int p = 0; p < 2; ++p) {
        const __m256i a =
            _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source[2 * p] + i)), flip);
        const __m256i b =
            _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source[2 * p + 1] + i)), flip);
        const __m256i pixels[2] = {_mm256_unpacklo_epi8(a, b), _mm256_unpackhi_epi8(a, b)};
        for (int h = 0; h < 2; ++h) {
            const __m256i high = _mm256_maddubs_epi16(weights.highs[p], pixels[h]);
            const __m256i low = _mm256_maddubs_epi16(weights.lows[p], pixels[h]);
            highs[h] = p == 0 ? high : _mm256_add_epi16(highs[h], high);
            lows[h] = p == 0 ? low : _mm256_add_epi16(lows[h], low);
        }
    }
    const __m256i rounding = _mm256_set1_epi16(1 << (kMiddleShift - 1));
    const __m256i offset = _mm256_set1_epi16(kFlippedOffset);
    __m256i values[2];
    for (int h = 0; h < 2; ++h) {
        const __m256i low = _mm256_srai_epi16(_mm256_add_epi16(lows[h], rounding), kLowWeightBits);
        values[h] = _mm256_add_epi16(_mm256_srai_epi16(_mm256_add_epi16(highs[h], low), 1), offset);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permute2x128_si256(values[0], values[1], 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16),
                        _mm256_permute2x128_si256(values[0], values[1], 0x31));
}

// The rows weighed 64 bytes a step (a cache line of each row ahead fetched), then 32, 16 and the rest.
template <int Count>
__attribute__((target("avx2"))) void weighRowsAVX2(const std::uint8_t* const* rows, const std::int16_t* weights,
                                                   int count, int bytes, const RowsAhead& ahead, std::int16_t* out)
{
    if constexpr (Count == 0 || Count % 2 != 0) {
        weighRowsBody<Count>(rows, weights, count, bytes, out);
    } else {
        constexpr int Pairs = Count / 2;
        __m256i pairs[Pairs];
        const std::uint8_t* source[Count];
        for (int t = 0; t < Count; ++t)
            source[t] = rows[t];
        for (int p = 0; p < Pairs; ++p)
            pairs[p] = _mm256_set1_epi32(int(std::uint32_t(std::uint16_t(weights[2 * p]))
                                             | (std::uint32_t(std::uint16_t(weights[2 * p + 1])) << 16)));
        const __m256i rounding = _mm256_set1_epi32(kMiddleRounding);
        int i = 0;
        if (Count == 4 && std::all_of(weights, weights + 4, [](std::int16_t w) { return w < kFoldedWeightOne; })) {
            // The two rows' parts of a pair in the bytes of a 16-bit value.
            const auto bytePair = [&](int p, int shift, int mask) {
                return short(((weights[2 * p] >> shift) & mask) | (((weights[2 * p + 1] >> shift) & mask) << 8));
            };
            FourRowWeights split;
            for (int p = 0; p < 2; ++p) {
                split.highs[p] = _mm256_set1_epi16(bytePair(p, kLowWeightBits, 0xff));
                split.lows[p] = _mm256_set1_epi16(bytePair(p, 0, (1 << kLowWeightBits) - 1));
            }
            for (; i + 64 <= bytes; i += 64) {
                for (int r = 0; r < ahead.count; ++r)
                    _mm_prefetch(reinterpret_cast<const char*>(ahead.first + r * ahead.stride + i), _MM_HINT_T0);
                weighFourRowsStep(source, split, i, out);
                weighFourRowsStep(source, split, i + 32, out);
            }
        } else {
            for (; i + 64 <= bytes; i += 64) {
                for (int r = 0; r < ahead.count; ++r)
                    _mm_prefetch(reinterpret_cast<const char*>(ahead.first + r * ahead.stride + i), _MM_HINT_T0);
                weighRowsStep<Count>(source, pairs, i, out);
                weighRowsStep<Count>(source, pairs, i + 32, out);
            }
        }
        if (i + 32 <= bytes) {
            weighRowsStep<Count>(source, pairs, i, out);
            i += 32;
        }
        if (i + 16 <= bytes) {
            __m256i low = rounding;
            __m256i high = rounding;
            for (int p = 0; p < Pairs; ++p) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source[2 * p] + i));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source[2 * p + 1] + i));
                low = _mm256_add_epi32(low, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(a, b)), pairs[p]));
                high =
                    _mm256_add_epi32(high, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(a, b)), pairs[p]));
            }
            // The pack works within halves: bytes 0-3, 8-11, 4-7, 12-15, put back in order.
            const __m256i packed =
                _mm256_packs_epi32(_mm256_srai_epi32(low, kMiddleShift), _mm256_srai_epi32(high, kMiddleShift));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                                _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
            i += 16;
        }
        const std::uint8_t* rest[Count];
        for (int t = 0; t < Count; ++t)
            rest[t] = source[t] + i;
        weighRowsBody<0>(rest, weights, count, bytes - i, out + i);
    }
}

#endif

// The pass across: per block of eight destination pixels, the offsets of their first taps in the weighed row
// (in its 16-bit values), and the pairs of neighbouring weights, each pair as one 32-bit word (the first in
// its low half) four times over, for pixels q and q + 4 of the block side by side: pixel q's pairs in the
// first half and q + 4's in the second, eight words a pair. The last block is filled up with the last
// pixel's offset and weights of zero.
struct AcrossTaps {
    int pairsPerPixel = 0;
    std::vector<int> offsets;
    std::vector<std::int32_t> pairs;
};

constexpr int kAcrossBlock = 8;

AcrossTaps acrossTapsOf(const FoldedTaps& columns)
{
    AcrossTaps across;
    const std::size_t half = std::size_t(columns.count) / 2;
    const std::size_t pixels = columns.starts.size();
    const std::size_t blocks = (pixels + kAcrossBlock - 1) / kAcrossBlock;
    across.pairsPerPixel = int(half);
    across.offsets.resize(blocks * kAcrossBlock, pixels > 0 ? 4 * columns.starts.back() : 0);
    across.pairs.assign(blocks * kAcrossBlock * half * 4, 0);
    for (std::size_t i = 0; i < pixels; ++i) {
        across.offsets[i] = 4 * columns.starts[i];
        const std::size_t q = i % kAcrossBlock;
        for (std::size_t j = 0; j < half; ++j) {
            const std::int16_t* weights = columns.weights.data() + i * std::size_t(columns.count) + 2 * j;
            const auto word = std::int32_t(std::uint32_t(std::uint16_t(weights[0]))
                                           | (std::uint32_t(std::uint16_t(weights[1])) << 16));
            std::int32_t* lane = across.pairs.data() + 8 * (((i - q) / 2 + q % 4) * half + j) + 4 * (q / 4);
            std::fill(lane, lane + 4, word);
        }
    }
    return across;
}

#if KINEMORA_FOLDED_AVX2
// The sums of destination pixels q and q + 4 of a block (its offsets and its pairs of weights given) in each
// of Rows weighed rows, each pixel in one half, shifted to 8 bits: pairs of neighbouring taps with their
// channels interleaved, multiplied by the pair's weights and added in one step. The rows share the loads
// of the offsets and weights.
template <int Rows>
__attribute__((target("avx2"))) KINEMORA_FOLDED_INLINE void acrossSums(const std::int16_t* const* middles,
                                                                       const int* offsets, const __m256i* blockWeights,
                                                                       int pairs, int q, __m256i* sums)
{
    const __m256i interleave = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3,
                                                10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const int first = offsets[q];
    const int second = offsets[q + 4];
    const __m256i* weights = blockWeights + q * pairs;
    for (int r = 0; r < Rows; ++r)
        sums[r] = _mm256_setzero_si256();
    int j = 0;
    // Two pairs of taps of each pixel loaded at once, their halves regrouped by pair.
    for (; j + 1 < pairs; j += 2) {
        const __m256i lowWeights = _mm256_loadu_si256(weights + j);
        const __m256i highWeights = _mm256_loadu_si256(weights + j + 1);
        for (int r = 0; r < Rows; ++r) {
            const __m256i ofA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(middles[r] + first + 8 * j));
            const __m256i ofB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(middles[r] + second + 8 * j));
            const __m256i low = _mm256_shuffle_epi8(_mm256_permute2x128_si256(ofA, ofB, 0x20), interleave);
            const __m256i high = _mm256_shuffle_epi8(_mm256_permute2x128_si256(ofA, ofB, 0x31), interleave);
            sums[r] = _mm256_add_epi32(
                sums[r], _mm256_add_epi32(_mm256_madd_epi16(low, lowWeights), _mm256_madd_epi16(high, highWeights)));
        }
    }
    if (j < pairs) {
        const __m256i lastWeights = _mm256_loadu_si256(weights + j);
        for (int r = 0; r < Rows; ++r) {
            const auto half = [&](int offset) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(middles[r] + offset + 8 * j));
            };
            const __m256i taps = _mm256_shuffle_epi8(
                _mm256_inserti128_si256(_mm256_castsi128_si256(half(first)), half(second), 1), interleave);
            sums[r] = _mm256_add_epi32(sums[r], _mm256_madd_epi16(taps, lastWeights));
        }
    }
    for (int r = 0; r < Rows; ++r)
        sums[r] = _mm256_srai_epi32(sums[r], kOutputShift);
}

// Eight destination pixels a step in each of Rows rows: the packs, which work within halves, leave pixels
// 0-3 in the first half and 4-7 in the second, in order. The last block, filled up, is written through a copy.
template <int Half, int Rows>
__attribute__((target("avx2"))) void sampleColumnsAVX2(const std::int16_t* const* middles, const AcrossTaps& across,
                                                       int count, std::uint8_t* const* outs)
{
    const int pairs = Half > 0 ? Half : across.pairsPerPixel;
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    // Read through pointers of their own: the stores into the bytes of the rows may alias the tables.
    const int* __restrict offsets = across.offsets.data();
    const auto* __restrict weights = reinterpret_cast<const __m256i*>(across.pairs.data());
    const std::int16_t* middle[Rows];
    std::uint8_t* out[Rows];
    for (int r = 0; r < Rows; ++r) {
        middle[r] = middles[r];
        out[r] = outs[r];
    }
    for (int i = 0; i < count; i += kAcrossBlock, offsets += kAcrossBlock, weights += 4 * pairs) {
        __m256i sums[4][Rows];
        for (int q = 0; q < 4; ++q)
            acrossSums<Rows>(middle, offsets, weights, pairs, q, sums[q]);
        for (int r = 0; r < Rows; ++r) {
            const __m256i low = _mm256_packus_epi32(sums[0][r], sums[1][r]);
            const __m256i high = _mm256_packus_epi32(sums[2][r], sums[3][r]);
            const __m256i pixels = _mm256_or_si256(_mm256_packus_epi16(low, high), opaque);
            if (i + kAcrossBlock <= count) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[r] + 4 * i), pixels);
            } else {
                std::uint8_t rest[4 * kAcrossBlock];
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(rest), pixels);
                std::memcpy(out[r] + 4 * i, rest, 4 * std::size_t(count - i));
            }
        }
    }
}

bool foldedHasAVX2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

template <int Count>
void weighRowsBaseline(const std::uint8_t* const* rows, const std::int16_t* weights, int count, int bytes,
                       const RowsAhead&, std::int16_t* out)
{
    weighRowsBody<Count>(rows, weights, count, bytes, out);
}

using WeighRows = void (*)(const std::uint8_t* const*, const std::int16_t*, int, int, const RowsAhead&, std::int16_t*);

template <int Count>
WeighRows weighRowsFor()
{
#if KINEMORA_FOLDED_AVX2
    if (foldedHasAVX2())
        return &weighRowsAVX2<Count>;
#endif
    return &weighRowsBaseline<Count>;
}

WeighRows weighRowsOf(int count)
{
    switch (count) {
    case 4:
        return weighRowsFor<4>();
    case 6:
        return weighRowsFor<6>();
    case 8:
        return weighRowsFor<8>();
    case 10:
        return weighRowsFor<10>();
    default:
        return weighRowsFor<0>();
    }
}

// `rows` (one or two) weighed rows sampled into as many destination rows.
void sampleColumns(const std::int16_t* const* middles, int rows, const FoldedTaps& columns, const AcrossTaps& across,
                   int count, std::uint8_t* const* outs)
{
#if KINEMORA_FOLDED_AVX2
    if (foldedHasAVX2()) {
        if (rows == 2) {
            if (columns.count == 4)
                return sampleColumnsAVX2<2, 2>(middles, across, count, outs);
            if (columns.count == 6)
                return sampleColumnsAVX2<3, 2>(middles, across, count, outs);
            return sampleColumnsAVX2<0, 2>(middles, across, count, outs);
        }
        if (columns.count == 4)
            return sampleColumnsAVX2<2, 1>(middles, across, count, outs);
        if (columns.count == 6)
            return sampleColumnsAVX2<3, 1>(middles, across, count, outs);
        return sampleColumnsAVX2<0, 1>(middles, across, count, outs);
    }
#endif
    for (int r = 0; r < rows; ++r)
        sampleColumnsBody(middles[r], columns, 0, count, outs[r]);
}

#undef KINEMORA_FOLDED_AVX2
#undef KINEMORA_FOLDED_INLINE

} // namespace

bool drawBlurredScaledOpaqueImage(QImage& destination, const QRect& area, const QImage& source,
                                  const QRect& sourceBounds, const QTransform& toDevice, const std::vector<int>& kernel,
                                  const std::vector<LineRun>* rowsWritten)
{
    if (kernel.empty() || kernel.size() % 2 == 0
        || std::any_of(kernel.begin(), kernel.end(), [](int w) { return w < 0; })
        || std::none_of(kernel.begin(), kernel.end(), [](int w) { return w > 0; }))
        return false;
    if (std::abs(toDevice.m11()) > 1 || std::abs(toDevice.m22()) > 1)
        return false;
    ScaledSampling sampling;
    if (!scaledSamplingOf(destination, area, source, sourceBounds, toDevice, &sampling))
        return false;
    if (area.isEmpty())
        return true;
    // Zero weights at both ends add nothing: left out, as the blur leaves them out.
    std::vector<int> weights = kernel;
    while (weights.size() > 1 && weights.front() == 0 && weights.back() == 0)
        weights = std::vector<int>(weights.begin() + 1, weights.end() - 1);
    FoldedTaps columns;
    FoldedTaps rows;
    if (!foldTaps(sampling.columns, weights, source.width(), &columns)
        || !foldTaps(sampling.rows, weights, source.height(), &rows))
        return false;
    const int left = *std::min_element(columns.starts.begin(), columns.starts.end());
    const int right = *std::max_element(columns.starts.begin(), columns.starts.end()) + columns.count - 1;
    const int top = *std::min_element(rows.starts.begin(), rows.starts.end());
    const int bottom = *std::max_element(rows.starts.begin(), rows.starts.end()) + rows.count - 1;
    if (!isOpaqueArea(source, left, top, right, bottom))
        return false;

    // Each destination row: its source rows weighed into one over the columns read, then sampled across.
    // Columns are counted from the first one read.
    for (int& start : columns.starts)
        start -= left;
    const AcrossTaps across = acrossTapsOf(columns);
    const int span = right - left + 1;
    // Destination rows weighed two at a time and sampled across together, the tables read once for both.
    std::vector<std::int16_t> middles(2 * 4 * std::size_t(span));
    std::vector<const std::uint8_t*> sourceRows(std::size_t(rows.count));
    const WeighRows weighRows = weighRowsOf(rows.count);
    // The destination may be a painter's device: written in place, never detached from it.
    uchar* const bits = const_cast<uchar*>(destination.constBits());
    const auto bytesPerLine = std::size_t(destination.bytesPerLine());
    RowsAhead ahead;
    ahead.stride = source.bytesPerLine();
    const std::int16_t* const weighed[2] = {middles.data(), middles.data() + 4 * std::size_t(span)};
    std::uint8_t* outs[2] = {nullptr, nullptr};
    const std::vector<int> written = linesInRuns(area.top(), area.height(), rowsWritten);
    for (std::size_t k = 0; k < written.size(); ++k) {
        const int y = written[k];
        const int slot = int(k % 2);
        const int start = rows.starts[std::size_t(y)];
        for (int t = 0; t < rows.count; ++t)
            sourceRows[std::size_t(t)] = source.constScanLine(start + t) + 4 * left;
        ahead.count = 0;
        if (k + 1 < written.size()) {
            // Rows read going down the source, or up it where the drawing mirrors.
            const int next = rows.starts[std::size_t(written[k + 1])];
            const int low = next >= start ? std::max(next, start + rows.count) : next;
            const int high = next >= start ? next + rows.count : std::min(next + rows.count, start);
            if (low < high) {
                ahead.first = source.constScanLine(low) + 4 * left;
                ahead.count = high - low;
            }
        }
        weighRows(sourceRows.data(), rows.weights.data() + std::size_t(y) * std::size_t(rows.count), rows.count,
                  4 * span, ahead, middles.data() + std::size_t(slot) * 4 * std::size_t(span));
        outs[slot] = bits + std::size_t(area.top() + y) * bytesPerLine + 4 * std::size_t(area.left());
        // The second row of a pair, or the last row alone.
        if (slot == 1 || k + 1 == written.size())
            sampleColumns(weighed, slot + 1, columns, across, area.width(), outs);
    }
    return true;
}

} // namespace Orbel::Imaging
