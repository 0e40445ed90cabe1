#include "Imaging/Models/ImageModel_Convolution.h"

#include "OrbelFoundation/Exception.h"

#include <boost/thread/thread.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace Orbel::Imaging {

namespace {

constexpr const char* kSource = "Imaging/ImageModel_Convolution";

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KINEMORA_CONVOLUTION_AVX2 1
#define KINEMORA_CONVOLUTION_INLINE inline __attribute__((always_inline))
#include <immintrin.h>
#else
#define KINEMORA_CONVOLUTION_AVX2 0
#define KINEMORA_CONVOLUTION_INLINE inline
#endif

// Weights are fixed point: each Gaussian value times this, divided by the sum of all values.
constexpr double kWeightScale = 4096.0;

// Far beyond any useful sigma (every weight is 0 long before), but keeps a crafted sigma from sizing the kernel.
constexpr int kMaximumSeparableRadius = 65536;
constexpr int kMaximumSquareRadius = 1024;

// r = the integer part of 1 + sigma; 1 when sigma is not positive (or not a number).
int kernelRadius(double sigma, int maximum)
{
    if (!(sigma > 0.0))
        return 1;
    const double reach = std::floor(1.0 + sigma);
    return reach >= maximum ? maximum : static_cast<int>(reach);
}

// exp(-d^2 / (2 sigma^2)). Without a usable sigma only the centre has weight: the limit of a tiny sigma,
// which leaves the image unchanged.
double gaussian(double distance_squared, double sigma)
{
    if (!(sigma > 0.0))
        return distance_squared == 0.0 ? 1.0 : 0.0;
    return std::exp(-distance_squared / (2.0 * sigma * sigma));
}

boost::shared_array<int> fixedPointWeights(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double value : values)
        sum += value;
    boost::shared_array<int> weights(new int[values.size()]);
    for (std::size_t i = 0; i < values.size(); ++i)
        weights[i] = static_cast<int>(values[i] * kWeightScale / sum);
    return weights;
}

// Mirror of the two-dimensional pass: -1 reads 1 at the start, n reads n - 1 at the end.
inline int mirrorIndexRepeatingEnd(int i, int n)
{
    if (i < 0)
        i = -i;
    else if (i > n - 1)
        i = 2 * n - 1 - i;
    return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
}

inline void accumulate(RGBAPixelSum& sum, const RGBAPixel& pixel, int weight)
{
    for (int c = 0; c < 4; ++c)
        sum.channel[c] += weight * pixel.channel[c];
}

// Rounded to the nearest level: truncation would darken every blurred picture by half a level a pass.
inline void store(RGBAPixel& pixel, const RGBAPixelSum& sum, int divisor)
{
    for (int c = 0; c < 4; ++c) {
        const std::int64_t value = (std::int64_t(sum.channel[c]) + divisor / 2) / divisor;
        pixel.channel[c] = static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }
}

// Division of a pixel sum by the kernel's divisor, rounded to the nearest level, as an addition of half
// the divisor, a multiplication and a shift, exact for every sum the kernel can give (m = ceil(2^k / d)
// with k = N + ceil(log2 d) is exact below 2^N). Sums that round to 0 or less store 0 either way. Kernels
// whose sums could overflow the product keep plain division.
class SumDivider {
public:
    SumDivider(const int* weights, int count, int divisor)
        : m_divisor(divisor)
        , m_half(divisor > 0 ? divisor / 2 : 0)
    {
        std::uint64_t reach = 0;
        for (int i = 0; i < count; ++i)
            reach += std::uint64_t(std::abs(std::int64_t(weights[i])));
        const std::uint64_t largest = reach * 255 + std::uint64_t(m_half);
        m_largest = largest;
        if (divisor > 0) {
            m_divisor_float = float(divisor);
            m_inverse = 1.0f / float(divisor);
        }
        int sumBits = 0;
        while (sumBits < 64 && (largest >> sumBits) != 0)
            ++sumBits;
        int divisorBits = 0;
        while (divisorBits < 32 && (std::uint64_t(1) << divisorBits) < std::uint64_t(divisor))
            ++divisorBits;
        if (divisor <= 0 || sumBits > 31)
            return;
        m_shift = sumBits + divisorBits;
        m_multiplier = ((std::uint64_t(1) << m_shift) + std::uint64_t(divisor) - 1) / std::uint64_t(divisor);
        m_exact = true;
    }

    // Whether every sum of the kernel (all weights from 0 to 32767, products of 16-bit numbers), plus the divisor, is below 2^24, so that it
    // and its division are exact in floats: the form a compiler turns into vector instructions.
    bool dividesInFloats(const int* weights, int count) const
    {
        if (m_divisor <= 0 || m_largest + std::uint64_t(m_divisor) >= (std::uint64_t(1) << 24))
            return false;
        for (int i = 0; i < count; ++i)
            if (weights[i] < 0 || weights[i] > 32767)
                return false;
        return true;
    }
    // When dividesInFloats: the same as operator(), clamped to 255. The quotient of the float product is at
    // most one off (every value is exact below 2^24), and the remainder puts it right.
    std::uint8_t level(std::int32_t sum) const
    {
        const float biased = float(sum + m_half);
        float quotient = float(std::int32_t(biased * m_inverse));
        const float remainder = biased - quotient * m_divisor_float;
        quotient += (remainder >= m_divisor_float ? 1.0f : 0.0f) - (remainder < 0.0f ? 1.0f : 0.0f);
        return std::uint8_t(quotient < 255.0f ? quotient : 255.0f);
    }

    std::int32_t operator()(std::int32_t sum) const
    {
        const std::int64_t biased = std::int64_t(sum) + m_half;
        if (!m_exact)
            return std::int32_t(biased / m_divisor);
        return biased <= 0 ? 0 : std::int32_t((std::uint64_t(biased) * m_multiplier) >> m_shift);
    }

private:
    int m_divisor;
    int m_half;
    std::uint64_t m_multiplier = 0;
    int m_shift = 0;
    std::uint64_t m_largest = 0;
    float m_divisor_float = 1.0f;
    float m_inverse = 1.0f;
    bool m_exact = false;
};

inline void store(RGBAPixel& pixel, const RGBAPixelSum& sum, const SumDivider& divide)
{
    for (int c = 0; c < 4; ++c) {
        const std::int32_t value = divide(sum.channel[c]);
        pixel.channel[c] = static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }
}

template <class Pixel>
inline const Pixel* rowOf(const unsigned char* base, int row_bytes, int y)
{
    return reinterpret_cast<const Pixel*>(base + static_cast<std::ptrdiff_t>(y) * row_bytes);
}

template <class Pixel>
inline Pixel* rowOf(unsigned char* base, int row_bytes, int y)
{
    return reinterpret_cast<Pixel*>(base + static_cast<std::ptrdiff_t>(y) * row_bytes);
}

// Starts the pass on two threads and joins both; a thread that cannot start throws the threading library's
// resource error, after the other has been joined (it works on the caller's buffers).
void runOnTwoThreads(void* (*pass)(void*), void* first_arguments, void* second_arguments)
{
    boost::thread first(pass, first_arguments);
    boost::thread second;
    try {
        second = boost::thread(pass, second_arguments);
    } catch (...) {
        first.join();
        throw;
    }
    first.join();
    second.join();
}

// One band of rows of a separable convolution: the horizontal pass of each source row the band needs,
// kept in a ring of kernel_size rows (a row lands in the slot of its index modulo kernel_size: the rows one
// output row needs, mirrored at the edges, span at most kernel_size indexes), then the vertical pass.
struct SeparableBand {
    const int* weights = nullptr;
    int size = 0;
    const SumDivider* divide = nullptr;
    const unsigned char* src_ptr = nullptr;
    int src_row_bytes = 0;
    unsigned char* dst_ptr = nullptr;
    int dst_row_bytes = 0;
    int width = 0;
    int height = 0;
    int first_row = 0;
    int end_row = 0;
    std::vector<RGBAPixel> rows;
    std::vector<int> row_of_slot;
    // Every sum divides exactly in floats (dividesInFloats): the interior works byte by byte.
    bool float_sums = false;
    // The byte sums of one row, for kernels of a width not known at compile time (4 per pixel).
    std::vector<std::int32_t> sums;
};

// The interior of a row of the horizontal pass byte by byte (each channel byte sums the bytes a whole pixel
// apart), and a row of the vertical pass likewise: the same sums and the same division as the pixel loops,
// in loops a compiler turns into vector instructions (weights and divider copied, so that the byte stores
// cannot alias them).
template <int Size>
KINEMORA_CONVOLUTION_INLINE void horizontalBytesBody(const SeparableBand& band, const std::uint8_t* __restrict in,
                                                     std::uint8_t* __restrict out, int begin, int end)
{
    static_assert(Size > 0, "a kernel width known at compile time");
    constexpr int h = Size / 2;
    std::int16_t weights[Size];
    for (int k = 0; k < Size; ++k)
        weights[k] = std::int16_t(band.weights[k]);
    const SumDivider divide = *band.divide;
    for (int i = begin; i < end; ++i) {
        std::int32_t sum = 0;
        for (int k = 0; k < Size; ++k)
            sum += std::int32_t(weights[k]) * std::int32_t(std::int16_t(in[i + 4 * (k - h)]));
        out[i] = divide.level(sum);
    }
}

template <int Size>
KINEMORA_CONVOLUTION_INLINE void verticalBytesBody(const SeparableBand& band, const std::uint8_t* const* rows,
                                                   std::uint8_t* __restrict out, int count)
{
    static_assert(Size > 0, "a kernel width known at compile time");
    std::int16_t weights[Size];
    const std::uint8_t* taps[Size];
    for (int k = 0; k < Size; ++k) {
        weights[k] = std::int16_t(band.weights[k]);
        taps[k] = rows[k];
    }
    const SumDivider divide = *band.divide;
    for (int i = 0; i < count; ++i) {
        std::int32_t sum = 0;
        for (int k = 0; k < Size; ++k)
            sum += std::int32_t(weights[k]) * std::int32_t(std::int16_t(taps[k][i]));
        out[i] = divide.level(sum);
    }
}

// The same sums for a kernel of any width: one tap at a time over the whole row into the band's sums (the
// integer sums of the same products, so the same levels), then the division.
KINEMORA_CONVOLUTION_INLINE void horizontalBytesAnyBody(const SeparableBand& band, const std::uint8_t* __restrict in,
                                                        std::uint8_t* __restrict out, int begin, int end,
                                                        std::int32_t* __restrict sums)
{
    const int size = band.size;
    const int* weights = band.weights;
    const int h = size / 2;
    const int count = end - begin;
    for (int i = 0; i < count; ++i)
        sums[i] = 0;
    for (int k = 0; k < size; ++k) {
        const std::int32_t weight = std::int16_t(weights[k]);
        const std::uint8_t* __restrict taps = in + begin + 4 * (k - h);
        for (int i = 0; i < count; ++i)
            sums[i] += weight * std::int32_t(std::int16_t(taps[i]));
    }
    const SumDivider divide = *band.divide;
    for (int i = 0; i < count; ++i)
        out[begin + i] = divide.level(sums[i]);
}

KINEMORA_CONVOLUTION_INLINE void verticalBytesAnyBody(const SeparableBand& band, const std::uint8_t* const* rows,
                                                      std::uint8_t* __restrict out, int count,
                                                      std::int32_t* __restrict sums)
{
    const int size = band.size;
    const int* weights = band.weights;
    for (int i = 0; i < count; ++i)
        sums[i] = 0;
    for (int k = 0; k < size; ++k) {
        const std::int32_t weight = std::int16_t(weights[k]);
        const std::uint8_t* __restrict taps = rows[k];
        for (int i = 0; i < count; ++i)
            sums[i] += weight * std::int32_t(std::int16_t(taps[i]));
    }
    const SumDivider divide = *band.divide;
    for (int i = 0; i < count; ++i)
        out[i] = divide.level(sums[i]);
}

// The same loops for processors with AVX2 (twice as wide), chosen once at run time; elsewhere the
// baseline ones.
#if KINEMORA_CONVOLUTION_AVX2
template <int Size>
__attribute__((target("avx2"))) void horizontalBytesAVX2(const SeparableBand& band, const std::uint8_t* in,
                                                         std::uint8_t* out, int begin, int end)
{
    horizontalBytesBody<Size>(band, in, out, begin, end);
}

template <int Size>
__attribute__((target("avx2"))) void verticalBytesAVX2(const SeparableBand& band, const std::uint8_t* const* rows,
                                                       std::uint8_t* out, int count)
{
    verticalBytesBody<Size>(band, rows, out, count);
}

// sums[i] += weight * taps[i], eight bytes at a time.
__attribute__((target("avx2"))) KINEMORA_CONVOLUTION_INLINE void
accumulateBytesAVX2(std::int32_t* sums, const std::uint8_t* taps, std::int32_t weight, int count)
{
    const __m256i weights = _mm256_set1_epi32(weight);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i bytes = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(taps + i)));
        __m256i* sum = reinterpret_cast<__m256i*>(sums + i);
        _mm256_storeu_si256(sum, _mm256_add_epi32(_mm256_loadu_si256(sum), _mm256_mullo_epi32(bytes, weights)));
    }
    for (; i < count; ++i)
        sums[i] += weight * std::int32_t(taps[i]);
}

__attribute__((target("avx2"))) void levelsAVX2(const SumDivider& divider, const std::int32_t* sums, std::uint8_t* out,
                                                int count)
{
    const SumDivider divide = divider;
    for (int i = 0; i < count; ++i)
        out[i] = divide.level(sums[i]);
}

__attribute__((target("avx2"))) void horizontalBytesAnyAVX2(const SeparableBand& band, const std::uint8_t* in,
                                                            std::uint8_t* out, int begin, int end, std::int32_t* sums)
{
    const int h = band.size / 2;
    const int count = end - begin;
    std::fill(sums, sums + count, 0);
    for (int k = 0; k < band.size; ++k)
        accumulateBytesAVX2(sums, in + begin + 4 * (k - h), std::int16_t(band.weights[k]), count);
    levelsAVX2(*band.divide, sums, out + begin, count);
}

__attribute__((target("avx2"))) void verticalBytesAnyAVX2(const SeparableBand& band, const std::uint8_t* const* rows,
                                                          std::uint8_t* out, int count, std::int32_t* sums)
{
    std::fill(sums, sums + count, 0);
    for (int k = 0; k < band.size; ++k)
        accumulateBytesAVX2(sums, rows[k], std::int16_t(band.weights[k]), count);
    levelsAVX2(*band.divide, sums, out, count);
}

bool convolutionHasAVX2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void horizontalBytesAny(SeparableBand& band, const std::uint8_t* in, std::uint8_t* out, int begin, int end)
{
#if KINEMORA_CONVOLUTION_AVX2
    if (convolutionHasAVX2())
        return horizontalBytesAnyAVX2(band, in, out, begin, end, band.sums.data());
#endif
    horizontalBytesAnyBody(band, in, out, begin, end, band.sums.data());
}

void verticalBytesAny(SeparableBand& band, const std::uint8_t* const* rows, std::uint8_t* out, int count)
{
#if KINEMORA_CONVOLUTION_AVX2
    if (convolutionHasAVX2())
        return verticalBytesAnyAVX2(band, rows, out, count, band.sums.data());
#endif
    verticalBytesAnyBody(band, rows, out, count, band.sums.data());
}

template <int Size>
void horizontalBytes(const SeparableBand& band, const std::uint8_t* in, std::uint8_t* out, int begin, int end)
{
#if KINEMORA_CONVOLUTION_AVX2
    if (convolutionHasAVX2())
        return horizontalBytesAVX2<Size>(band, in, out, begin, end);
#endif
    horizontalBytesBody<Size>(band, in, out, begin, end);
}

template <int Size>
void verticalBytes(const SeparableBand& band, const std::uint8_t* const* rows, std::uint8_t* out, int count)
{
#if KINEMORA_CONVOLUTION_AVX2
    if (convolutionHasAVX2())
        return verticalBytesAVX2<Size>(band, rows, out, count);
#endif
    verticalBytesBody<Size>(band, rows, out, count);
}

// The horizontal pass of one row, as convolve1a computes it. Size is the kernel's when known at compile
// time (Size > 0).
template <int Size>
void separableRow(SeparableBand& band, const RGBAPixel* in, RGBAPixel* out)
{
    const int size = Size > 0 ? Size : band.size;
    const int n = band.width;
    const int h = size / 2;
    const int* weights = band.weights;
    const SumDivider& divide = *band.divide;
    const int interior_begin = std::min(h, n);
    const int interior_end = std::max(n - h, interior_begin);
    const auto mirrored = [&](int x) {
        RGBAPixelSum sum{};
        for (int k = 0; k < size; ++k)
            accumulate(sum, in[separableMirrorIndex(x + k - h, n)], weights[k]);
        store(out[x], sum, divide);
    };
    for (int x = 0; x < interior_begin; ++x)
        mirrored(x);
    if (band.float_sums) {
        if constexpr (Size > 0)
            horizontalBytes<Size>(band, reinterpret_cast<const std::uint8_t*>(in), reinterpret_cast<std::uint8_t*>(out),
                                  4 * interior_begin, 4 * interior_end);
        else
            horizontalBytesAny(band, reinterpret_cast<const std::uint8_t*>(in), reinterpret_cast<std::uint8_t*>(out),
                               4 * interior_begin, 4 * interior_end);
        for (int x = interior_end; x < n; ++x)
            mirrored(x);
        return;
    }
    for (int x = interior_begin; x < interior_end; ++x) {
        const RGBAPixel* taps = in + (x - h);
        RGBAPixelSum sum{};
        for (int k = 0; k < size; ++k)
            accumulate(sum, taps[k], weights[k]);
        store(out[x], sum, divide);
    }
    for (int x = interior_end; x < n; ++x)
        mirrored(x);
}

// The band's output rows, each the vertical pass (as convolve1b computes it) over the ring's rows.
template <int Size>
void separableBand(SeparableBand& band)
{
    const int size = Size > 0 ? Size : band.size;
    const int h = size / 2;
    const int width = band.width;
    const SumDivider& divide = *band.divide;
    std::vector<const RGBAPixel*> taps(static_cast<std::size_t>(size));
    std::vector<const std::uint8_t*> tap_bytes(static_cast<std::size_t>(size));
    for (int y = band.first_row; y < band.end_row; ++y) {
        for (int k = 0; k < size; ++k) {
            const int row = separableMirrorIndex(y + k - h, band.height);
            const std::size_t slot = static_cast<std::size_t>(row % size);
            RGBAPixel* kept = band.rows.data() + slot * static_cast<std::size_t>(width);
            if (band.row_of_slot[slot] != row) {
                separableRow<Size>(band, rowOf<RGBAPixel>(band.src_ptr, band.src_row_bytes, row), kept);
                band.row_of_slot[slot] = row;
            }
            taps[static_cast<std::size_t>(k)] = kept;
        }
        RGBAPixel* out = rowOf<RGBAPixel>(band.dst_ptr, band.dst_row_bytes, y);
        if (band.float_sums) {
            for (int k = 0; k < size; ++k)
                tap_bytes[static_cast<std::size_t>(k)] =
                    reinterpret_cast<const std::uint8_t*>(taps[static_cast<std::size_t>(k)]);
            if constexpr (Size > 0)
                verticalBytes<Size>(band, tap_bytes.data(), reinterpret_cast<std::uint8_t*>(out), 4 * width);
            else
                verticalBytesAny(band, tap_bytes.data(), reinterpret_cast<std::uint8_t*>(out), 4 * width);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            RGBAPixelSum sum{};
            for (int k = 0; k < size; ++k)
                accumulate(sum, taps[static_cast<std::size_t>(k)][x], band.weights[k]);
            store(out[x], sum, divide);
        }
    }
}

} // namespace

void ConvolutionKernel::kernelGaussianWithSigma(double sigma)
{
    const int r = kernelRadius(sigma, kMaximumSquareRadius);
    const int n = 2 * r + 1;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n) * n);
    for (int j = -r; j <= r; ++j) {
        for (int l = -r; l <= r; ++l) {
            const double distance = std::sqrt(static_cast<float>(j * j + l * l));
            values.push_back(gaussian(distance * distance, sigma));
        }
    }
    m_weights = fixedPointWeights(values);
    m_width = n;
    m_height = n;
}

void ConvolutionKernel::kernelSeparableGaussianWithSigma(double sigma)
{
    const int r = kernelRadius(sigma, kMaximumSeparableRadius);
    const int n = 2 * r + 1;
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double offset = i - r;
        values[static_cast<std::size_t>(i)] = gaussian(offset * offset, sigma);
    }
    m_weights = fixedPointWeights(values);
    m_width = n;
    m_height = 1;
}

void ConvolutionKernel::kernelSharpen()
{
    static const int sharpen[9] = {-1, -2, -1, -2, 16, -2, -1, -2, -1};
    m_weights = boost::shared_array<int>(new int[9]);
    std::copy(sharpen, sharpen + 9, m_weights.get());
    m_width = 3;
    m_height = 3;
}

void ConvolutionKernel::kernelSeparableWithWeights(const std::vector<int>& weights)
{
    m_weights = boost::shared_array<int>(new int[weights.size()]);
    std::copy(weights.begin(), weights.end(), m_weights.get());
    m_width = int(weights.size());
    m_height = 1;
}

int ConvolutionKernel::divisor() const
{
    if (!m_weights)
        return 1;
    int sum = 0;
    for (int i = 0; i < m_width * m_height; ++i)
        sum += m_weights[i];
    return sum == 0 ? 1 : sum;
}

template <class Pixel, class PixelSum>
void* convolve1a(void* arguments)
{
    const ConvolveArguments1& a = *static_cast<const ConvolveArguments1*>(arguments);
    const int n = a.pixels_wide;
    const int h = a.kernel_size / 2;
    const SumDivider divide(a.kernel_data, a.kernel_size, a.divisor);
    // Columns [interior_begin, interior_end) need no mirrored index.
    const int interior_begin = std::min(h, n);
    const int interior_end = std::max(n - h, interior_begin);
    for (int y = a.part; y < a.pixels_high; y += a.part_count) {
        const Pixel* in = rowOf<Pixel>(a.src_ptr, a.src_row_bytes, y);
        Pixel* out = rowOf<Pixel>(a.dst_ptr, a.dst_row_bytes, y);
        const auto mirrored = [&](int x) {
            PixelSum sum{};
            for (int k = 0; k < a.kernel_size; ++k)
                accumulate(sum, in[separableMirrorIndex(x + k - h, n)], a.kernel_data[k]);
            store(out[x], sum, divide);
        };
        for (int x = 0; x < interior_begin; ++x)
            mirrored(x);
        for (int x = interior_begin; x < interior_end; ++x) {
            const Pixel* taps = in + (x - h);
            PixelSum sum{};
            for (int k = 0; k < a.kernel_size; ++k)
                accumulate(sum, taps[k], a.kernel_data[k]);
            store(out[x], sum, divide);
        }
        for (int x = interior_end; x < n; ++x)
            mirrored(x);
    }
    return nullptr;
}

// Row by row: each output row sums whole input rows, so every read walks memory in order.
template <class Pixel, class PixelSum>
void* convolve1b(void* arguments)
{
    const ConvolveArguments1& a = *static_cast<const ConvolveArguments1*>(arguments);
    const int n = a.pixels_high;
    const int width = a.pixels_wide;
    const int h = a.kernel_size / 2;
    const SumDivider divide(a.kernel_data, a.kernel_size, a.divisor);
    if (width <= 0)
        return nullptr;
    std::vector<PixelSum> sums(static_cast<std::size_t>(width));
    for (int y = a.part; y < n; y += a.part_count) {
        std::fill(sums.begin(), sums.end(), PixelSum{});
        for (int k = 0; k < a.kernel_size; ++k) {
            const int weight = a.kernel_data[k];
            const Pixel* in = rowOf<Pixel>(a.src_ptr, a.src_row_bytes, separableMirrorIndex(y + k - h, n));
            for (int x = 0; x < width; ++x)
                accumulate(sums[static_cast<std::size_t>(x)], in[x], weight);
        }
        Pixel* out = rowOf<Pixel>(a.dst_ptr, a.dst_row_bytes, y);
        for (int x = 0; x < width; ++x)
            store(out[x], sums[static_cast<std::size_t>(x)], divide);
    }
    return nullptr;
}

template <class Pixel, class PixelSum>
void* convolve2(void* arguments)
{
    const ConvolveArguments2& a = *static_cast<const ConvolveArguments2*>(arguments);
    const int kw = a.kernel_width;
    const int kh = a.kernel_height;
    const int left = kw / 2;
    const int top = kh / 2;
    for (int y = a.part; y < a.pixels_high; y += a.part_count) {
        Pixel* out = rowOf<Pixel>(a.dst_ptr, a.dst_row_bytes, y);
        const bool interior_row = y - top >= 0 && y - top + kh <= a.pixels_high;
        for (int x = 0; x < a.pixels_wide; ++x) {
            PixelSum sum{};
            if (interior_row && x - left >= 0 && x - left + kw <= a.pixels_wide) {
                for (int ky = 0; ky < kh; ++ky) {
                    const Pixel* taps = rowOf<Pixel>(a.src_ptr, a.src_row_bytes, y - top + ky) + (x - left);
                    const int* weights = a.kernel_data + ky * kw;
                    for (int kx = 0; kx < kw; ++kx)
                        accumulate(sum, taps[kx], weights[kx]);
                }
            } else {
                for (int ky = 0; ky < kh; ++ky) {
                    const Pixel* row =
                        rowOf<Pixel>(a.src_ptr, a.src_row_bytes, mirrorIndexRepeatingEnd(y - top + ky, a.pixels_high));
                    const int* weights = a.kernel_data + ky * kw;
                    for (int kx = 0; kx < kw; ++kx)
                        accumulate(sum, row[mirrorIndexRepeatingEnd(x - left + kx, a.pixels_wide)], weights[kx]);
                }
            }
            store(out[x], sum, a.divisor);
        }
    }
    return nullptr;
}

template void* convolve1a<RGBAPixel, RGBAPixelSum>(void*);
template void* convolve1b<RGBAPixel, RGBAPixelSum>(void*);
template void* convolve2<RGBAPixel, RGBAPixelSum>(void*);

void convolveSeparable(const ConvolutionKernel& kernel, const unsigned char* src_ptr, int src_row_bytes,
                       unsigned char* dst_ptr, int dst_row_bytes, int pixels_wide, int pixels_high)
{
    // Zero weights at both ends add nothing to any sum: leave them out (a very large sigma has thousands).
    const int* kernel_data = kernel.weights();
    int kernel_size = kernel_data ? kernel.width() : 0;
    while (kernel_size > 1 && kernel_data[0] == 0 && kernel_data[kernel_size - 1] == 0) {
        ++kernel_data;
        kernel_size -= 2;
    }
    if (pixels_wide <= 0 || pixels_high <= 0 || kernel_size <= 0)
        return;
    const SumDivider divide(kernel_data, kernel_size, kernel.divisor());

    // Two bands of rows, each with the rows of its horizontal pass that its vertical pass still needs.
    const int middle = pixels_high / 2;
    SeparableBand bands[2];
    for (int part = 0; part < 2; ++part) {
        SeparableBand& band = bands[part];
        band.weights = kernel_data;
        band.size = kernel_size;
        band.divide = &divide;
        band.src_ptr = src_ptr;
        band.src_row_bytes = src_row_bytes;
        band.dst_ptr = dst_ptr;
        band.dst_row_bytes = dst_row_bytes;
        band.width = pixels_wide;
        band.height = pixels_high;
        band.first_row = part == 0 ? 0 : middle;
        band.end_row = part == 0 ? middle : pixels_high;
        band.rows.resize(static_cast<std::size_t>(kernel_size) * static_cast<std::size_t>(pixels_wide));
        band.row_of_slot.assign(static_cast<std::size_t>(kernel_size), -1);
        band.float_sums = divide.dividesInFloats(kernel_data, kernel_size);
        if (band.float_sums && kernel_size != 3 && kernel_size != 5 && kernel_size != 7)
            band.sums.resize(4 * static_cast<std::size_t>(pixels_wide));
    }
    void (*pass)(SeparableBand&) = &separableBand<0>;
    if (kernel_size == 3)
        pass = &separableBand<3>;
    else if (kernel_size == 5)
        pass = &separableBand<5>;
    else if (kernel_size == 7)
        pass = &separableBand<7>;
    // The caller's thread takes the first band.
    boost::thread second(pass, std::ref(bands[1]));
    try {
        pass(bands[0]);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
}

void convolveTwoDimensional(const ConvolutionKernel& kernel, const unsigned char* src_ptr, int src_row_bytes,
                            unsigned char* dst_ptr, int dst_row_bytes, int pixels_wide, int pixels_high)
{
    const bool has_weights = kernel.weights() != nullptr;
    ConvolveArguments2 parts[2];
    for (int part = 0; part < 2; ++part) {
        parts[part] = {kernel.weights(),
                       has_weights ? kernel.width() : 0,
                       has_weights ? kernel.height() : 0,
                       kernel.divisor(),
                       pixels_wide,
                       pixels_high,
                       src_row_bytes,
                       dst_row_bytes,
                       src_ptr,
                       dst_ptr,
                       part,
                       2};
    }
    runOnTwoThreads(&convolve2<RGBAPixel, RGBAPixelSum>, &parts[0], &parts[1]);
}

void blurPixels(const unsigned char* src_ptr, int src_row_bytes, unsigned char* dst_ptr, int dst_row_bytes,
                int pixels_wide, int pixels_high, float radius)
{
    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(radius);
    const int kernel_size_y = kernel.height();
    DoThrowAt(kSource, 561, kernel_size_y == 1);

    const int* kernel_data = kernel.weights();
    DoThrowAt(kSource, 569, kernel_data != NULL);
    DoThrowAt(kSource, 570, src_ptr != NULL);
    DoThrowAt(kSource, 572, dst_ptr != NULL);

    convolveSeparable(kernel, src_ptr, src_row_bytes, dst_ptr, dst_row_bytes, pixels_wide, pixels_high);
}

} // namespace Orbel::Imaging

#undef KINEMORA_CONVOLUTION_AVX2
#undef KINEMORA_CONVOLUTION_INLINE
