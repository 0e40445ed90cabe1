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

__attribute__((target("avx2"))) void convertRowAvx2(const std::uint8_t* source, int width, std::uint8_t* y,
                                                    std::int16_t* u, std::int16_t* v)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lumaCoefficients = _mm256_setr_epi16(YB, YG, YR, 0, YB, YG, YR, 0, YB, YG, YR, 0, YB, YG, YR, 0);
    const __m256i uCoefficients = _mm256_setr_epi16(UB, UG, UR, 0, UB, UG, UR, 0, UB, UG, UR, 0, UB, UG, UR, 0);
    const __m256i vCoefficients = _mm256_setr_epi16(VB, VG, VR, 0, VB, VG, VR, 0, VB, VG, VR, 0, VB, VG, VR, 0);
    const __m256i lumaBias = _mm256_set1_epi32(LumaBias);
    const __m256i chromaBias = _mm256_set1_epi32(ChromaBias);
    const __m256i lumaOrder = _mm256_setr_epi32(0, 4, 0, 4, 0, 4, 0, 4);
    const __m256i chromaOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 4 * x));
        // 16-bit components of pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
        const __m256i low = _mm256_unpacklo_epi8(pixels, zero);
        const __m256i high = _mm256_unpackhi_epi8(pixels, zero);
        __m256i luma =
            _mm256_hadd_epi32(_mm256_madd_epi16(low, lumaCoefficients), _mm256_madd_epi16(high, lumaCoefficients));
        luma = _mm256_srai_epi32(_mm256_add_epi32(luma, lumaBias), LumaShift);
        const __m256i lumaBytes = _mm256_packus_epi16(_mm256_packs_epi32(luma, luma), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(y + x),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(lumaBytes, lumaOrder)));

        // Sums of pairs 0+1, 2+3 | 4+5, 6+7.
        const __m256i pairs = _mm256_unpacklo_epi64(_mm256_add_epi16(low, _mm256_shuffle_epi32(low, 0x4E)),
                                                    _mm256_add_epi16(high, _mm256_shuffle_epi32(high, 0x4E)));
        // u01 u23 v01 v23 | u45 u67 v45 v67, then the u's before the v's.
        __m256i chroma =
            _mm256_hadd_epi32(_mm256_madd_epi16(pairs, uCoefficients), _mm256_madd_epi16(pairs, vCoefficients));
        chroma = _mm256_srai_epi32(_mm256_add_epi32(chroma, chromaBias), ChromaShift);
        chroma = _mm256_permutevar8x32_epi32(chroma, chromaOrder);
        const __m256i chromaWords = _mm256_packs_epi32(chroma, chroma);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(u + x / 2), _mm256_castsi256_si128(chromaWords));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(v + x / 2), _mm256_extracti128_si256(chromaWords, 1));
    }
    convertRowFrom(source, x, width, y, u, v);
}

__attribute__((target("avx2"))) void filterColumnsAvx2(const std::int16_t* const rows[FilterRows], int count,
                                                       std::uint8_t* target)
{
    // Two taps to a 32-bit lane, the first in the low half.
    const __m256i outer = _mm256_set1_epi32(int(unsigned(Taps[1]) << 16 | (unsigned(Taps[0]) & 0xFFFFu)));
    const __m256i inner = _mm256_set1_epi32(int(unsigned(Taps[3]) << 16 | (unsigned(Taps[2]) & 0xFFFFu)));
    const __m256i bias = _mm256_set1_epi32(FilterBias);
    __m256i at[FilterRows];
    int column = 0;
    for (; column + 16 <= count; column += 16) {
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
        const __m256i words = _mm256_packs_epi32(low, high);
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + column), _mm256_castsi256_si128(bytes));
    }
    filterColumnsFrom(rows, column, count, target);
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
    const auto vRow = [&](int row) { return uRow(row) + std::size_t(FilterRows) * chromaWidth; };
    int converted = 0;
    for (int chromaRow = 0; chromaRow < height / 2; ++chromaRow) {
        // Chroma row j lies between rows 2j and 2j + 1 and is filtered over rows 2j - 3 .. 2j + 4.
        for (const int last = std::min(2 * chromaRow + 4, height - 1); converted <= last; ++converted) {
            const std::uint8_t* source = pixels + std::ptrdiff_t(converted) * bytesPerLine;
            std::uint8_t* luma = planes.y + std::ptrdiff_t(converted) * planes.yStride;
#ifdef KINEMORA_YUV420_AVX2
            if (m_avx2) {
                convertRowAvx2(source, width, luma, uRow(converted), vRow(converted));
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
            filterColumnsAvx2(us, chromaWidth, u);
            filterColumnsAvx2(vs, chromaWidth, v);
            continue;
        }
#endif
        filterColumnsFrom(us, 0, chromaWidth, u);
        filterColumnsFrom(vs, 0, chromaWidth, v);
    }
}

} // namespace Kinemora::Platform
