#pragma once
// Integer convolution of 32-bit pixels: Gaussian kernels in fixed point (weights scaled to 4096) and the
// passes that apply them, each pass split between two threads. Works on raw pixel buffers: a pointer to the
// first byte of the top row and the bytes per row; the four 8-bit channels are treated alike whatever they mean.
// Thread-safe: every call works only on the buffers it is given and joins its threads before it returns.
#include <boost/shared_array.hpp>

#include <cstdint>
#include <vector>

namespace Orbel::Imaging {

class ConvolutionKernel {
public:
    // Weights are trunc(g * 4096 / sum of g). A sigma that is not positive (or NaN) keeps only the centre
    // weight, which leaves pixels unchanged; r is capped far beyond the sigma at which every weight is 0.
    // Square kernel of side 2r + 1 with r the integer part of 1 + sigma.
    void kernelGaussianWithSigma(double sigma);
    // One-row kernel of width 2r + 1 with r the integer part of 1 + sigma.
    void kernelSeparableGaussianWithSigma(double sigma);
    // The 3 x 3 kernel (-1, -2, -1 / -2, 16, -2 / -1, -2, -1).
    void kernelSharpen();
    // One-row kernel of these weights (an odd count, the centre in the middle).
    void kernelSeparableWithWeights(const std::vector<int>& weights);

    // The sum of all weights; 1 when there are none or they sum to 0.
    int divisor() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // m_width x m_height weights, row by row; null before a kernel is built.
    const int* weights() const { return m_weights.get(); }

private:
    int m_width = 0;
    int m_height = 0;
    boost::shared_array<int> m_weights;
};

struct RGBAPixel {
    std::uint8_t channel[4];
};

struct RGBAPixelSum {
    std::int32_t channel[4];
};

// One thread of a one-dimensional pass: it writes the rows (or columns) part, part + part_count, ...
struct ConvolveArguments1 {
    const int* kernel_data;
    int kernel_size;
    int divisor;
    int pixels_wide;
    int pixels_high;
    int src_row_bytes;
    int dst_row_bytes;
    const unsigned char* src_ptr;
    unsigned char* dst_ptr;
    int part;
    int part_count;
};

// One thread of a two-dimensional pass: it writes the rows part, part + part_count, ...
struct ConvolveArguments2 {
    const int* kernel_data;
    int kernel_width;
    int kernel_height;
    int divisor;
    int pixels_wide;
    int pixels_high;
    int src_row_bytes;
    int dst_row_bytes;
    const unsigned char* src_ptr;
    unsigned char* dst_ptr;
    int part;
    int part_count;
};

// The index a one-dimensional pass reads for index i of a row (or column) of n pixels: mirrored without
// repeating the edge pixel (-1 reads 1, n reads n - 2); an index that the mirror still leaves outside (a
// kernel wider than the row) is clamped, so no read ever leaves the buffer.
inline int separableMirrorIndex(int i, int n)
{
    if (i < 0)
        i = -i;
    else if (i > n - 1)
        i = 2 * (n - 1) - i;
    return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
}

// The passes take a pointer to their arguments and return null (thread entry points). Edges are mirrored
// without repeating the edge pixel (the two-dimensional pass repeats it at the end); a mirrored index that
// still falls outside, with a kernel wider than the image, is clamped to the nearest edge pixel.
// Instances exist for <RGBAPixel, RGBAPixelSum> only.
template <class Pixel, class PixelSum>
void* convolve1a(void* arguments); // horizontal, ConvolveArguments1
template <class Pixel, class PixelSum>
void* convolve1b(void* arguments); // vertical, ConvolveArguments1
template <class Pixel, class PixelSum>
void* convolve2(void* arguments); // ConvolveArguments2

// A one-row kernel applied horizontally, then vertically, from src into dst (both pixels_wide x
// pixels_high; not the same buffer): the pixels of convolve1a into an intermediate image and convolve1b from
// it, computed by bands of rows on the caller's thread and one more, each band keeping only the rows of the
// horizontal pass its vertical pass still needs.
void convolveSeparable(const ConvolutionKernel& kernel, const unsigned char* src_ptr, int src_row_bytes,
                       unsigned char* dst_ptr, int dst_row_bytes, int pixels_wide, int pixels_high);

// A square kernel from src into dst on two threads.
void convolveTwoDimensional(const ConvolutionKernel& kernel, const unsigned char* src_ptr, int src_row_bytes,
                            unsigned char* dst_ptr, int dst_row_bytes, int pixels_wide, int pixels_high);

// The Gaussian blur of sigma `radius` from src into dst, both pixels_wide x pixels_high. Fails through the internal check error on null buffers.
void blurPixels(const unsigned char* src_ptr, int src_row_bytes, unsigned char* dst_ptr, int dst_row_bytes,
                int pixels_wide, int pixels_high, float radius);

} // namespace Orbel::Imaging
