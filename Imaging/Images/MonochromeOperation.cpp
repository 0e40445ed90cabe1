#include "Imaging/Images/MonochromeOperation.h"

#include "Imaging/Images/ChannelClamp.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KINEMORA_MONOCHROME_AVX2 1
#include <immintrin.h>
#else
#define KINEMORA_MONOCHROME_AVX2 0
#endif

namespace Orbel::Imaging {

namespace {

#if KINEMORA_MONOCHROME_AVX2
bool monochromeHasAVX2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Four pixels at a time in double, each step the scalar operator's own (no fused multiply-add), so the
// pixels are the same; returns how many pixels it did (a multiple of four).
__attribute__((target("avx2"))) int monochromeRowAVX2(RGBA* row, int count, const float tint[3], float amount)
{
    const __m256d zero = _mm256_setzero_pd();
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d two = _mm256_set1_pd(2.0);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d full = _mm256_set1_pd(255.0);
    const __m256d redWeight = _mm256_set1_pd(0.2125);
    const __m256d greenWeight = _mm256_set1_pd(0.7154);
    const __m256d blueWeight = _mm256_set1_pd(0.0721);
    const __m256d toUnit = _mm256_set1_pd(1.0 / 255);
    const __m256d mix = _mm256_set1_pd(double(amount));
    const __m256d keep = _mm256_sub_pd(one, mix);
    const __m128i byteMask = _mm_set1_epi32(0xff);
    __m256d tints[3];
    __m256d multiplied[3];
    for (int i = 0; i < 3; ++i) {
        tints[i] = _mm256_set1_pd(double(tint[i]));
        // 255 * t * 2, the factor of l below half luminance.
        multiplied[i] = _mm256_mul_pd(_mm256_mul_pd(full, tints[i]), two);
    }
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + done));
        __m256d channels[3];
        for (int i = 0; i < 3; ++i)
            channels[i] = _mm256_cvtepi32_pd(_mm_and_si128(_mm_srli_epi32(pixels, 16 - 8 * i), byteMask));
        const __m256d sum =
            _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(redWeight, channels[0]), _mm256_mul_pd(greenWeight, channels[1])),
                          _mm256_mul_pd(blueWeight, channels[2]));
        // Through float, as the scalar luminance is.
        const __m256d l = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_mul_pd(sum, toUnit)));
        const __m256d below = _mm256_cmp_pd(l, half, _CMP_LE_OQ);
        const __m256d twiceL = _mm256_mul_pd(two, l);
        __m128i result = _mm_andnot_si128(_mm_set1_epi32(0xffffff), pixels);
        for (int i = 0; i < 3; ++i) {
            const __m256d low = _mm256_mul_pd(multiplied[i], l);
            const __m256d high =
                _mm256_mul_pd(full,
                              _mm256_sub_pd(_mm256_sub_pd(_mm256_add_pd(twiceL, _mm256_mul_pd(two, tints[i])),
                                                          _mm256_mul_pd(twiceL, tints[i])),
                                            one));
            const __m256d overlay = _mm256_blendv_pd(high, low, below);
            __m256d value = _mm256_add_pd(_mm256_mul_pd(channels[i], keep), _mm256_mul_pd(mix, overlay));
            // Not a number and below zero give 0, above 255 gives 255, the rest truncated.
            value = _mm256_and_pd(value, _mm256_cmp_pd(value, zero, _CMP_GE_OQ));
            value = _mm256_min_pd(value, full);
            result = _mm_or_si128(result, _mm_slli_epi32(_mm256_cvttpd_epi32(value), 16 - 8 * i));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + done), result);
    }
    return done;
}
#endif

} // namespace

MonochromeOperation::MonochromeOperation(const Graphics::Color& color, float amount)
    : m_color(color)
    , m_amount(amount)
    , m_tint{color.redComponent(), color.greenComponent(), color.blueComponent()}
{
}

RGBA MonochromeOperation::operator()(RGBA pixel, int, int) const
{
    const int channels[3] = {redOf(pixel), greenOf(pixel), blueOf(pixel)};
    const float luminance =
        static_cast<float>((0.2125 * channels[0] + 0.7154 * channels[1] + 0.0721 * channels[2]) * (1.0 / 255));
    // The overlay and the mix are evaluated in double on the float luminance and components: exact enough
    // that a white tint screens every pixel above half luminance to 255.
    const double l = luminance;
    int result[3];
    for (int i = 0; i < 3; ++i) {
        const double t = m_tint[i];
        const double overlay = l <= 0.5 ? 255.0 * t * 2.0 * l : 255.0 * (2.0 * l + 2.0 * t - 2.0 * l * t - 1.0);
        result[i] = clampChannel(channels[i] * (1.0 - m_amount) + m_amount * overlay);
    }
    return makeRGBA(alphaOf(pixel), result[0], result[1], result[2]);
}

void MonochromeOperation::applyToRow(RGBA* row, int count) const
{
    int done = 0;
#if KINEMORA_MONOCHROME_AVX2
    if (monochromeHasAVX2())
        done = monochromeRowAVX2(row, count, m_tint, m_amount);
#endif
    for (; done < count; ++done)
        row[done] = (*this)(row[done], done, 0);
}

} // namespace Orbel::Imaging
