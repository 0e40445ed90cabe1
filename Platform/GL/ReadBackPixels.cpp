#include "Platform/GL/ReadBackPixels.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kinemora::Platform {

namespace {

// The pixel's red, green, blue and alpha bytes as an ARGB word, each colour at most its alpha.
inline std::uint32_t withinAlpha(std::uint32_t pixel)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &pixel, 4);
    const std::uint32_t alpha = bytes[3];
    const std::uint32_t red = std::min<std::uint32_t>(bytes[0], alpha);
    const std::uint32_t green = std::min<std::uint32_t>(bytes[1], alpha);
    const std::uint32_t blue = std::min<std::uint32_t>(bytes[2], alpha);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// withinAlpha over a row, four pixels at a time where the processor has SSE2. `to` may be `from`.
void rowWithinAlpha(const std::uint32_t* from, std::uint32_t* to, int width)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i greenAndAlpha = _mm_set1_epi32(int(0xff00ff00u));
    const __m128i redAndBlue = _mm_set1_epi32(0x00ff00ff);
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // Alpha in every byte of its pixel, so that one unsigned byte minimum holds each colour.
        __m128i alpha = _mm_srli_epi32(pixels, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i held = _mm_min_epu8(pixels, alpha);
        // Red and blue change places.
        const __m128i outer = _mm_and_si128(held, redAndBlue);
        const __m128i swapped = _mm_or_si128(_mm_slli_epi32(outer, 16), _mm_srli_epi32(outer, 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_and_si128(held, greenAndAlpha), swapped));
    }
#endif
    for (; x < width; ++x)
        to[x] = withinAlpha(from[x]);
}

} // namespace

void holdWithinAlpha(QImage& pixels)
{
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels.scanLine(y));
        rowWithinAlpha(row, row, width);
    }
}

void turnOverAsPremultiplied(QImage& pixels)
{
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<std::uint32_t> upperWas(std::size_t(std::max(width, 0)));
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<std::uint32_t*>(pixels.scanLine(top));
        auto* lower = reinterpret_cast<std::uint32_t*>(pixels.scanLine(bottom));
        if (top == bottom) {
            rowWithinAlpha(upper, upper, width);
            break;
        }
        std::copy_n(upper, width, upperWas.data());
        rowWithinAlpha(lower, upper, width);
        rowWithinAlpha(upperWas.data(), lower, width);
    }
}

} // namespace Kinemora::Platform
