#pragma once
// Pixel buffers for the convolution tests and a plain single-threaded reference convolution to compare with.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Kinemora::Testing {

// A buffer of 32-bit pixels with rows of row_bytes (at least 4 * width). Allocated to the exact size so that
// the address sanitizer sees any read past the last row.
struct PixelGrid {
    int width = 0;
    int height = 0;
    int row_bytes = 0;
    std::vector<unsigned char> bytes;

    PixelGrid(int w, int h, int padding_bytes = 0)
        : width(w)
        , height(h)
        , row_bytes(4 * w + padding_bytes)
        , bytes(static_cast<std::size_t>(row_bytes) * h, 0xcd)
    {
    }

    std::uint32_t at(int x, int y) const
    {
        std::uint32_t value;
        std::memcpy(&value, bytes.data() + static_cast<std::size_t>(y) * row_bytes + 4 * x, 4);
        return value;
    }
    void set(int x, int y, std::uint32_t value)
    {
        std::memcpy(bytes.data() + static_cast<std::size_t>(y) * row_bytes + 4 * x, &value, 4);
    }
    int channel(int x, int y, int c) const { return (at(x, y) >> (8 * c)) & 0xff; }
    void fill(std::uint32_t value)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                set(x, y, value);
    }
    // Reproducible noise in every channel.
    void fillNoise(std::uint32_t seed)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                set(x, y, seed ^ (seed >> 13));
            }
        }
    }
    const unsigned char* data() const { return bytes.data(); }
    unsigned char* data() { return bytes.data(); }

    // The pixels only (row padding ignored).
    bool samePixels(const PixelGrid& other) const
    {
        if (width != other.width || height != other.height)
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != other.at(x, y))
                    return false;
        return true;
    }
};

// Index rules of the passes: mirrored without repeating the edge (2(n-1) - i at the end) or, for the
// two-dimensional pass, with the edge repeated at the end (2n - 1 - i); still outside -> nearest edge.
inline int referenceMirror(int i, int n, bool repeat_end)
{
    int m = i < 0 ? -i : (i > n - 1 ? (repeat_end ? 2 * n - 1 - i : 2 * (n - 1) - i) : i);
    return std::clamp(m, 0, n - 1);
}

inline std::uint32_t referenceStore(const long sums[4], int divisor)
{
    std::uint32_t value = 0;
    for (int c = 0; c < 4; ++c) {
        // Rounded to the nearest level.
        const long v = std::clamp((sums[c] + divisor / 2) / divisor, 0L, 255L);
        value |= static_cast<std::uint32_t>(v) << (8 * c);
    }
    return value;
}

// Kernel of kernel_width x kernel_height weights centred on each pixel (centre index size / 2).
inline PixelGrid referenceConvolve(const PixelGrid& in, const int* weights, int kernel_width, int kernel_height,
                                   int divisor, bool repeat_end)
{
    PixelGrid out(in.width, in.height);
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            long sums[4] = {0, 0, 0, 0};
            for (int ky = 0; ky < kernel_height; ++ky) {
                for (int kx = 0; kx < kernel_width; ++kx) {
                    const int sx = referenceMirror(x - kernel_width / 2 + kx, in.width, repeat_end);
                    const int sy = referenceMirror(y - kernel_height / 2 + ky, in.height, repeat_end);
                    for (int c = 0; c < 4; ++c)
                        sums[c] += static_cast<long>(weights[ky * kernel_width + kx]) * in.channel(sx, sy, c);
                }
            }
            out.set(x, y, referenceStore(sums, divisor));
        }
    }
    return out;
}

// A one-row kernel horizontally, then the same weights vertically.
inline PixelGrid referenceSeparable(const PixelGrid& in, const int* weights, int size, int divisor)
{
    const PixelGrid horizontal = referenceConvolve(in, weights, size, 1, divisor, false);
    return referenceConvolve(horizontal, weights, 1, size, divisor, false);
}

} // namespace Kinemora::Testing
