#include "Platform/Media/Rgb32ToYuv420.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KINEMORA_YUV420_AVX2 1
#endif

namespace Kinemora::Platform {

namespace {

constexpr int rounded(double value)
{
    return value < 0 ? int(value - 0.5) : int(value + 0.5);
}

// BT.709 at limited range: luma 16-235 and chroma 16-240 over 0-255 components.
constexpr double Kr = 0.2126;
constexpr double Kb = 0.0722;
constexpr double Kg = 1 - Kr - Kb;
constexpr double LumaScale = 219.0 / 255.0;
constexpr double ChromaScale = 224.0 / 255.0;

// Luma in 1/32768 of a level.
constexpr int LumaShift = 15;
constexpr int YR = rounded(Kr * LumaScale * (1 << LumaShift));
constexpr int YG = rounded(Kg * LumaScale * (1 << LumaShift));
constexpr int YB = rounded(Kb * LumaScale * (1 << LumaShift));
constexpr int LumaBias = (16 << LumaShift) + (1 << (LumaShift - 1));

// Chroma from the sum of two pixels, to 64 times the level of their average (32 times their sum).
constexpr int ChromaShift = 11;
constexpr double PairScale = 32.0 * (1 << ChromaShift);
constexpr int UR = rounded(-ChromaScale * Kr / (2 * (1 - Kb)) * PairScale);
constexpr int UG = rounded(-ChromaScale * Kg / (2 * (1 - Kb)) * PairScale);
constexpr int UB = rounded(ChromaScale / 2 * PairScale);
constexpr int VR = rounded(ChromaScale / 2 * PairScale);
constexpr int VG = rounded(-ChromaScale * Kg / (2 * (1 - Kr)) * PairScale);
constexpr int VB = rounded(-ChromaScale * Kb / (2 * (1 - Kr)) * PairScale);
constexpr int ChromaBias = 1 << (ChromaShift - 1);
static_assert(UB < 32768 && VR < 32768, "chroma coefficients are 16-bit");

// The scaler's bicubic (B = 0, C = 0.6) halving, at offsets -3.5 .. 3.5 rows from the chroma's place,
// in 1/16384: symmetric, so four taps over the sums of mirrored rows.
constexpr int Taps[4] = {-230, -691, 1971, 7142};
static_assert(2 * (Taps[0] + Taps[1] + Taps[2] + Taps[3]) == 1 << 14, "the taps keep a flat level");
constexpr int FilterShift = 20;
constexpr int FilterBias = (128 << FilterShift) + (1 << (FilterShift - 1));
constexpr int FilterRows = 8;

void convertRowFrom(const std::uint8_t* source, int x, int width, std::uint8_t* y, std::int16_t* u, std::int16_t* v)
{
    for (; x < width; x += 2) {
        const std::uint8_t* pair = source + 4 * x;
        // Bytes in memory: blue, green, red, alpha.
        for (int i = 0; i < 2; ++i) {
            const std::uint8_t* pixel = pair + 4 * i;
            y[x + i] = std::uint8_t((YB * pixel[0] + YG * pixel[1] + YR * pixel[2] + LumaBias) >> LumaShift);
        }
        const int b = pair[0] + pair[4];
        const int g = pair[1] + pair[5];
        const int r = pair[2] + pair[6];
        u[x / 2] = std::int16_t((UB * b + UG * g + UR * r + ChromaBias) >> ChromaShift);
        v[x / 2] = std::int16_t((VB * b + VG * g + VR * r + ChromaBias) >> ChromaShift);
    }
}

void filterColumnsFrom(const std::int16_t* const rows[FilterRows], int column, int count, std::uint8_t* target)
{
    for (; column < count; ++column) {
        int sum = FilterBias;
        for (int k = 0; k < 4; ++k)
            sum += Taps[k] * (rows[k][column] + rows[FilterRows - 1 - k][column]);
        target[column] = std::uint8_t(std::clamp(sum >> FilterShift, 0, 255));
    }
}

#ifdef KINEMORA_YUV420_AVX2

// Byte indices of a lane of four pixels (blue, green, red, alpha in memory); -1 gives zero.
#define KINEMORA_YUV420_LANES(...) _mm256_setr_epi8(__VA_ARGS__, __VA_ARGS__)

// Twice the plain luma sum of eight pixels with twice its bias, from words (b, r) and (2 g, 0) of each:
// 2 YB b + 2 YR r + YG 2 g. So the level is the sum's third byte (the sum stays below 2^24).
__attribute__((target("avx2"))) inline __m256i doubledLumaAvx2(__m256i pixels)
{
    const __m256i blueRed = _mm256_and_si256(pixels, _mm256_set1_epi32(0x00FF00FF));
    const __m256i doubledGreen = _mm256_maddubs_epi16(pixels, _mm256_set1_epi32(0x0200));
    return _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(blueRed, _mm256_set1_epi32(2 * YR << 16 | 2 * YB)),
                                             _mm256_madd_epi16(doubledGreen, _mm256_set1_epi32(YG))),
                            _mm256_set1_epi32(2 * LumaBias));
}

// One chroma component of pairs of pixels from their words (b, g) and (r, 1), the bias the second word's
// coefficient.
__attribute__((target("avx2"))) inline __m256i chromaAvx2(__m256i blueGreenSums, __m256i redSums, int blue, int green,
                                                          int red)
{
    const __m256i sum = _mm256_add_epi32(
        _mm256_madd_epi16(blueGreenSums, _mm256_set1_epi32(int(unsigned(green) << 16 | (unsigned(blue) & 0xFFFFu)))),
        _mm256_madd_epi16(redSums, _mm256_set1_epi32(int(unsigned(ChromaBias) << 16 | (unsigned(red) & 0xFFFFu)))));
    return _mm256_srai_epi32(sum, ChromaShift);
}

__attribute__((target("avx2"))) void convertRowAvx2(const std::uint8_t* source, const std::uint8_t* next, int width,
                                                    std::uint8_t* y, std::int16_t* u, std::int16_t* v)
{
    const __m256i firstLuma = KINEMORA_YUV420_LANES(2, 6, 10, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i secondLuma = KINEMORA_YUV420_LANES(-1, -1, -1, -1, 2, 6, 10, 14, -1, -1, -1, -1, -1, -1, -1, -1);
    // The components of each pair of pixels side by side, summed by a multiply-add with ones: words
    // (b0 + b1, g0 + g1) of both pairs of a lane, then (r0 + r1, 0).
    const __m256i pairOrder = KINEMORA_YUV420_LANES(0, 4, 1, 5, 8, 12, 9, 13, 2, 6, -1, -1, 10, 14, -1, -1);
    const __m256i ones = _mm256_set1_epi8(1);
    // Four-pixel groups 0, 2, 1, 3 (luma) or pairs 0-1, 4-5, 2-3, 6-7 (chroma) back in order.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        if (next)
            _mm_prefetch(reinterpret_cast<const char*>(next + 4 * x), _MM_HINT_T0);
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 4 * x));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 4 * x + 32));

        const __m256i lumaBytes = _mm256_or_si256(_mm256_shuffle_epi8(doubledLumaAvx2(first), firstLuma),
                                                  _mm256_shuffle_epi8(doubledLumaAvx2(second), secondLuma));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(y + x),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(lumaBytes, inOrder)));

        const __m256i firstSums = _mm256_maddubs_epi16(_mm256_shuffle_epi8(first, pairOrder), ones);
        const __m256i secondSums = _mm256_maddubs_epi16(_mm256_shuffle_epi8(second, pairOrder), ones);
        // Pairs 0, 1, 4, 5 | 2, 3, 6, 7; a 1 beside each red sum.
        const __m256i blueGreenSums = _mm256_unpacklo_epi64(firstSums, secondSums);
        const __m256i redSums =
            _mm256_add_epi16(_mm256_unpackhi_epi64(firstSums, secondSums), _mm256_set1_epi32(1 << 16));
        const __m256i chromaWords =
            _mm256_permutevar8x32_epi32(_mm256_packs_epi32(chromaAvx2(blueGreenSums, redSums, UB, UG, UR),
                                                           chromaAvx2(blueGreenSums, redSums, VB, VG, VR)),
                                        inOrder);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + x / 2), _mm256_castsi256_si128(chromaWords));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v + x / 2), _mm256_extracti128_si256(chromaWords, 1));
    }
    convertRowFrom(source, x, width, y, u, v);
}

#undef KINEMORA_YUV420_LANES

// Sixteen columns of a chroma row from its eight rows, as words.
__attribute__((target("avx2"))) inline __m256i filteredAvx2(const std::int16_t* const rows[FilterRows],
                                                            std::ptrdiff_t column)
{
    // Two taps to a 32-bit lane, the first in the low half.
    const __m256i outer = _mm256_set1_epi32(int(unsigned(Taps[1]) << 16 | (unsigned(Taps[0]) & 0xFFFFu)));
    const __m256i inner = _mm256_set1_epi32(int(unsigned(Taps[3]) << 16 | (unsigned(Taps[2]) & 0xFFFFu)));
    const __m256i bias = _mm256_set1_epi32(FilterBias);
    __m256i at[FilterRows];
    for (int k = 0; k < FilterRows; ++k)
        at[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + column));
    const __m256i s0 = _mm256_add_epi16(at[0], at[7]);
    const __m256i s1 = _mm256_add_epi16(at[1], at[6]);
    const __m256i s2 = _mm256_add_epi16(at[2], at[5]);
    const __m256i s3 = _mm256_add_epi16(at[3], at[4]);
    // Columns 0-3 | 8-11 and 4-7 | 12-15; packing puts them back in order.
    __m256i low = _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(s0, s1), outer),
                                   _mm256_madd_epi16(_mm256_unpacklo_epi16(s2, s3), inner));
    __m256i high = _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(s0, s1), outer),
                                    _mm256_madd_epi16(_mm256_unpackhi_epi16(s2, s3), inner));
    low = _mm256_srai_epi32(_mm256_add_epi32(low, bias), FilterShift);
    high = _mm256_srai_epi32(_mm256_add_epi32(high, bias), FilterShift);
    return _mm256_packs_epi32(low, high);
}

// Both chroma planes of a row, sixteen columns a step; each v row lies vFromU after its u row.
__attribute__((target("avx2"))) void filterColumnsAvx2(const std::int16_t* const us[FilterRows], std::ptrdiff_t vFromU,
                                                       int count, std::uint8_t* u, std::uint8_t* v)
{
    // Copies of the row pointers, which the stores of bytes could otherwise change for the compiler.
    const std::int16_t* rows[FilterRows];
    std::copy_n(us, FilterRows, rows);
    std::ptrdiff_t column = 0;
    for (; column + 16 <= count; column += 16) {
        // u 0-7, v 0-7 | u 8-15, v 8-15, then u before v.
        const __m256i bytes = _mm256_permute4x64_epi64(
            _mm256_packus_epi16(filteredAvx2(rows, column), filteredAvx2(rows, column + vFromU)), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(u + column), _mm256_castsi256_si128(bytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(v + column), _mm256_extracti128_si256(bytes, 1));
    }
    const std::int16_t* vs[FilterRows];
    for (int k = 0; k < FilterRows; ++k)
        vs[k] = us[k] + vFromU;
    filterColumnsFrom(us, int(column), count, u);
    filterColumnsFrom(vs, int(column), count, v);
}

#endif

} // namespace

Rgb32ToYuv420::Rgb32ToYuv420(bool useProcessorExtensions)
{
#ifdef KINEMORA_YUV420_AVX2
    m_avx2 = useProcessorExtensions && __builtin_cpu_supports("avx2");
#else
    (void)useProcessorExtensions;
    m_avx2 = false;
#endif
}

void Rgb32ToYuv420::convert(const std::uint8_t* pixels, int bytesPerLine, int width, int height,
                            const Yuv420Planes& planes)
{
    const int chromaWidth = width / 2;
    m_rows.resize(std::size_t(2 * FilterRows) * std::size_t(chromaWidth));
    const auto uRow = [&](int row) { return m_rows.data() + std::size_t(row % FilterRows) * chromaWidth; };
    const std::ptrdiff_t vFromU = std::ptrdiff_t(FilterRows) * chromaWidth;
    const auto vRow = [&](int row) { return uRow(row) + vFromU; };
    int converted = 0;
    for (int chromaRow = 0; chromaRow < height / 2; ++chromaRow) {
        // Chroma row j lies between rows 2j and 2j + 1 and is filtered over rows 2j - 3 .. 2j + 4.
        for (const int last = std::min(2 * chromaRow + 4, height - 1); converted <= last; ++converted) {
            const std::uint8_t* source = pixels + std::ptrdiff_t(converted) * bytesPerLine;
            std::uint8_t* luma = planes.y + std::ptrdiff_t(converted) * planes.yStride;
#ifdef KINEMORA_YUV420_AVX2
            if (m_avx2) {
                // The next row's pixels are fetched while this one converts.
                const std::uint8_t* next = converted + 1 < height ? source + bytesPerLine : nullptr;
                convertRowAvx2(source, next, width, luma, uRow(converted), vRow(converted));
                continue;
            }
#endif
            convertRowFrom(source, 0, width, luma, uRow(converted), vRow(converted));
        }
        const std::int16_t* us[FilterRows];
        const std::int16_t* vs[FilterRows];
        for (int k = 0; k < FilterRows; ++k) {
            const int row = std::clamp(2 * chromaRow - 3 + k, 0, height - 1);
            us[k] = uRow(row);
            vs[k] = vRow(row);
        }
        std::uint8_t* u = planes.u + std::ptrdiff_t(chromaRow) * planes.uStride;
        std::uint8_t* v = planes.v + std::ptrdiff_t(chromaRow) * planes.vStride;
#ifdef KINEMORA_YUV420_AVX2
        if (m_avx2) {
            filterColumnsAvx2(us, vFromU, chromaWidth, u, v);
            continue;
        }
#endif
        filterColumnsFrom(us, 0, chromaWidth, u);
        filterColumnsFrom(vs, 0, chromaWidth, v);
    }
}

} // namespace Kinemora::Platform
