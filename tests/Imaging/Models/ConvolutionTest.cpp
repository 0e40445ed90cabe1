/*
 * Compares the convolution passes and the blurs built on them with hand-computed pixels and with
 * plain reference implementations. The helpers wrap pixel grids in the argument structs that the
 * passes take, run each part in turn on the calling thread and return the output grid.
 * Single-weight kernels over numbered pixels reveal which source pixel is read at the edges;
 * noise, flat colours and a single bright pixel test the arithmetic. The one-dimensional passes
 * and the two-dimensional pass treat the far edge differently, so each has its own expectations.
 */
#include "Imaging/ConvolutionTestSupport.h"

#include "Imaging/Models/ImageModel_Convolution.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Orbel::Imaging;
using Kinemora::Testing::PixelGrid;
using Kinemora::Testing::referenceConvolve;
using Kinemora::Testing::referenceSeparable;

namespace {

using Pass = void* (*)(void*);
// The passes take and return void*, the shape of a thread's entry function, so a test can call
// them directly with a pointer to their arguments.
const Pass horizontalPass = &convolve1a<RGBAPixel, RGBAPixelSum>;
const Pass verticalPass = &convolve1b<RGBAPixel, RGBAPixelSum>;
const Pass squarePass = &convolve2<RGBAPixel, RGBAPixelSum>;

// Puts the level into all four bytes, so any channel can be read back: grey(54) is 0x36363636.
constexpr std::uint32_t grey(int level)
{
    return 0x01010101u * static_cast<std::uint32_t>(level);
}

// A one-dimensional pass run on the calling thread, its rows or columns dealt out to part_count parts.
PixelGrid runPass(Pass pass, const PixelGrid& in, const std::vector<int>& weights, int divisor, int part_count)
{
    PixelGrid out(in.width, in.height, 12);
    // Each part fills only its share of the output, so the grid is complete only after every part
    // number from 0 to part_count - 1 has run.
    for (int part = 0; part < part_count; ++part) {
        ConvolveArguments1 arguments{weights.data(), static_cast<int>(weights.size()),
                                     divisor,        in.width,
                                     in.height,      in.row_bytes,
                                     out.row_bytes,  in.data(),
                                     out.data(),     part,
                                     part_count};
        pass(&arguments);
    }
    return out;
}

PixelGrid runSquarePass(const PixelGrid& in, const std::vector<int>& weights, int kernel_width, int kernel_height,
                        int divisor, int part_count)
{
    PixelGrid out(in.width, in.height, 4);
    for (int part = 0; part < part_count; ++part) {
        ConvolveArguments2 arguments{weights.data(), kernel_width,  kernel_height, divisor,    in.width, in.height,
                                     in.row_bytes,   out.row_bytes, in.data(),     out.data(), part,     part_count};
        squarePass(&arguments);
    }
    return out;
}

// The whole blur as callers use it: blurPixels makes its kernel from sigma and runs both
// directions, unlike runPass, which takes ready weights and runs one.
PixelGrid blurred(const PixelGrid& in, float sigma)
{
    PixelGrid out(in.width, in.height, 8);
    blurPixels(in.data(), in.row_bytes, out.data(), out.row_bytes, in.width, in.height, sigma);
    return out;
}

std::vector<int> separableWeights(double sigma)
{
    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    // A separable kernel has a height of 1, so its width is the number of weights. They are copied
    // because the kernel ends with this function.
    return std::vector<int>(kernel.weights(), kernel.weights() + kernel.width());
}

// A kernel of five weights that reads only the pixel `offset` away, so the output shows which pixel was read.
std::vector<int> tapAt(int offset)
{
    std::vector<int> weights(5, 0);
    // Offsets from -2 to 2 map to indices 0 to 4, with the centre at 2. With a divisor of 1 the
    // one weight copies its pixel unchanged.
    weights[static_cast<std::size_t>(offset + 2)] = 1;
    return weights;
}

// Pixel i of a row or column of n (at most 255) holds grey(i + 1).
PixelGrid numbered(int n, bool vertical)
{
    PixelGrid grid(vertical ? 1 : n, vertical ? n : 1, 4);
    // Levels start at 1 so that an output of 0, where nothing was read, cannot pass for pixel 0:
    // sourceIndexAt turns it into -1.
    for (int i = 0; i < n; ++i)
        grid.set(vertical ? 0 : i, vertical ? i : 0, grey(i + 1));
    return grid;
}

int sourceIndexAt(const PixelGrid& out, int i, bool vertical)
{
    return out.channel(vertical ? 0 : i, vertical ? i : 0, 0) - 1;
}

TEST(Convolution, EdgesAreMirroredWithoutRepeatingTheEdgePixel)
{
    struct Case {
        int offset;
        std::vector<int> sources;
    };
    // Each list names the pixel read for outputs 0 to 4. With offset 2, output 3 wants pixel 5 and
    // gets 3, and output 4 wants pixel 6 and gets 2: the reads turn back at pixel 4 without using
    // it twice.
    const Case cases[] = {
        {-2, {2, 1, 0, 1, 2}}, {-1, {1, 0, 1, 2, 3}}, {0, {0, 1, 2, 3, 4}}, {1, {1, 2, 3, 4, 3}}, {2, {2, 3, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(testing::Message() << "offset " << c.offset << (vertical ? " vertical" : " horizontal"));
            const PixelGrid out =
                runPass(vertical ? verticalPass : horizontalPass, numbered(5, vertical), tapAt(c.offset), 1, 1);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(sourceIndexAt(out, i, vertical), c.sources[i]) << "at " << i;
        }
    }
    // A row of 100: column -1 reads 1, column -2 reads 2, column 100 reads 98.
    for (bool vertical : {false, true}) {
        const PixelGrid row = numbered(100, vertical);
        const Pass pass = vertical ? verticalPass : horizontalPass;
        EXPECT_EQ(sourceIndexAt(runPass(pass, row, tapAt(-1), 1, 1), 0, vertical), 1);
        EXPECT_EQ(sourceIndexAt(runPass(pass, row, tapAt(-2), 1, 1), 0, vertical), 2);
        EXPECT_EQ(sourceIndexAt(runPass(pass, row, tapAt(1), 1, 1), 99, vertical), 98);
    }
}

TEST(Convolution, TwoDimensionalPassRepeatsTheEdgePixelAtTheEnd)
{
    struct Case {
        int offset;
        std::vector<int> sources;
    };
    // The near edge mirrors as in the one-dimensional passes, but at the far edge pixel 5 reads 4
    // and pixel 6 reads 3, so the last pixel is used twice. The two rules must stay apart, as
    // either test fails if one pass takes over the other's.
    const Case cases[] = {
        {-2, {2, 1, 0, 1, 2}},
        {-1, {1, 0, 1, 2, 3}},
        {1, {1, 2, 3, 4, 4}},
        {2, {2, 3, 4, 4, 3}},
    };
    for (const Case& c : cases) {
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(testing::Message() << "offset " << c.offset << (vertical ? " vertical" : " horizontal"));
            // A kernel of 5 by 1 or 1 by 5 lets the two-dimensional pass use the same
            // single-weight kernels along a row or a column.
            const PixelGrid out =
                runSquarePass(numbered(5, vertical), tapAt(c.offset), vertical ? 1 : 5, vertical ? 5 : 1, 1, 1);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(sourceIndexAt(out, i, vertical), c.sources[i]) << "at " << i;
        }
    }
}

TEST(Convolution, TinyRowMatchesHandComputation)
{
    // Weights 436, 3223, 436 over 4095: the edge pixels read their mirror (255) twice:
    // 872 * 255 / 4095 = 54.3, the centre 3223 * 255 / 4095 = 200.7, each rounded to the nearest level.
    PixelGrid row(3, 1);
    row.fill(grey(0));
    row.set(1, 0, grey(255));
    const PixelGrid horizontal = runPass(horizontalPass, row, separableWeights(0.5), 4095, 1);
    // The picture is one row high, so every weight of the vertical pass falls on the same pixel.
    // The weights add up to the divisor, so that pass changes nothing and the full blur must equal
    // the horizontal pass alone.
    const PixelGrid both = blurred(row, 0.5f);
    for (const PixelGrid* out : {&horizontal, &both}) {
        EXPECT_EQ(out->at(0, 0), grey(54));
        EXPECT_EQ(out->at(1, 0), grey(201));
        EXPECT_EQ(out->at(2, 0), grey(54));
    }
}

TEST(Convolution, FlatImageStaysFlatIncludingEdges)
{
    // Sigma 20 gives a kernel of 43 weights, far wider than most of these pictures, so the
    // mirrored reads have to turn back several times and still land on a pixel.
    for (int size : {1, 2, 3, 17, 48}) {
        for (float sigma : {0.5f, 2.0f, 8.0f, 20.0f}) {
            // The channels of a colour differ, so mixing them up would show. The last one has a
            // zero top byte beside bytes that are not zero, and these must survive.
            for (std::uint32_t colour : {0xff000000u, 0xffffffffu, 0x80336699u, 0x00fe0102u}) {
                SCOPED_TRACE(testing::Message() << size << " sigma " << sigma << " colour " << std::hex << colour);
                PixelGrid flat(size + 5, size, 4);
                flat.fill(colour);
                const PixelGrid out = blurred(flat, sigma);
                EXPECT_TRUE(out.samePixels(flat));
            }
        }
    }
}

// Rounded to the nearest level in each pass, a blur keeps a picture's mean: truncated, a fine pattern came
// out about a level darker.
TEST(Convolution, BlurKeepsTheMeanLevelOfAFinePattern)
{
    // Large enough that the mirrored edges move the mean by a few hundredths at most.
    PixelGrid in(200, 150, 4);
    in.fillNoise(11);
    for (float sigma : {0.75f, 2.0f, 3.0f}) {
        SCOPED_TRACE(sigma);
        const PixelGrid out = blurred(in, sigma);
        for (int c = 0; c < 4; ++c) {
            double before = 0;
            double after = 0;
            for (int y = 0; y < in.height; ++y) {
                for (int x = 0; x < in.width; ++x) {
                    before += in.channel(x, y, c);
                    after += out.channel(x, y, c);
                }
            }
            const double pixels = double(in.width) * in.height;
            // Cutting instead of rounding loses about half a level in each pass, so about one in
            // all. The limit of 0.25 lies well below that and well above the drift from the edges.
            EXPECT_NEAR(after / pixels, before / pixels, 0.25) << "channel " << c;
        }
    }
}

TEST(Convolution, ImpulseSpreadsIntoTheProductOfTheTwoPasses)
{
    PixelGrid image(41, 41);
    image.fill(0);
    // The bright pixel is 20 away from every edge and the kernel reaches 3, so mirroring plays no
    // part in the result.
    image.set(20, 20, 0xffffffffu);
    const PixelGrid out = blurred(image, 2.0f);
    const std::vector<int> w = separableWeights(2.0);
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 41; ++x) {
            const int dx = x - 20;
            const int dy = y - 20;
            int expected = 0;
            // The first pass is rounded to a whole level before the second uses it, so the order
            // of the steps matters. Adding 2046, half of 4093, rounds to the nearest. At a corner
            // of the spread, (255 * 287 + 2046) / 4093 = 18, then (18 * 287 + 2046) / 4093 = 1.
            if (std::abs(dx) <= 3 && std::abs(dy) <= 3)
                expected = ((255 * w[dx + 3] + 2046) / 4093 * w[dy + 3] + 2046) / 4093;
            ASSERT_EQ(out.at(x, y), grey(expected)) << x << "," << y;
        }
    }
    // Centre: 255 * 885 / 4093 = 55.1 after the first pass, 55 * 885 / 4093 = 11.9 after the second.
    EXPECT_EQ(out.at(20, 20), grey(12));
}

TEST(Convolution, SplitBetweenThreadsMatchesOneThread)
{
    struct Size {
        int width;
        int height;
    };
    // Single rows, single columns and single pixels are included, so that there are cases with
    // more parts than rows or columns to deal out.
    const Size sizes[] = {{1, 1}, {2, 3}, {3, 2}, {7, 5}, {8, 6}, {33, 17}, {64, 1}, {1, 64}, {9, 40}};
    std::uint32_t seed = 1;
    for (const Size& size : sizes) {
        for (double sigma : {0.5, 2.0, 8.0}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " sigma " << sigma);
            PixelGrid in(size.width, size.height, 16);
            in.fillNoise(seed++);
            const std::vector<int> w = separableWeights(sigma);
            // Only the weights are at hand here, and the divisor of a separable kernel is their
            // sum: 436 + 3223 + 436 = 4095 for sigma 0.5.
            const int divisor = [&] {
                int s = 0;
                for (int v : w)
                    s += v;
                return s;
            }();

            // The same weights serve as one row here and as one column below. The last argument is
            // false for the one-dimensional passes and true for the two-dimensional one, in line
            // with their different far edges.
            const PixelGrid reference_h =
                referenceConvolve(in, w.data(), static_cast<int>(w.size()), 1, divisor, false);
            const PixelGrid reference_v =
                referenceConvolve(in, w.data(), 1, static_cast<int>(w.size()), divisor, false);
            for (int parts : {1, 2, 3}) {
                EXPECT_TRUE(runPass(horizontalPass, in, w, divisor, parts).samePixels(reference_h)) << parts;
                EXPECT_TRUE(runPass(verticalPass, in, w, divisor, parts).samePixels(reference_v)) << parts;
            }
            // These sigmas are exact in float, so blurPixels arrives at the same weights as the
            // double used for the reference.
            EXPECT_TRUE(blurred(in, static_cast<float>(sigma))
                            .samePixels(referenceSeparable(in, w.data(), static_cast<int>(w.size()), divisor)));
        }
    }
}

// The separable blur works by bands of rows that keep only the rows of the first pass still needed; for
// every kernel width (those with a pass of their own and the rest) and inside a larger buffer it gives the
// two passes' pixels.
TEST(Convolution, SeparableBlurByBandsMatchesTheTwoPasses)
{
    PixelGrid big(70, 50, 12);
    big.fillNoise(3);
    // The radii are 1, 1, 2, 3, 4 and 7, which gives kernels of 3, 3, 5, 7, 9 and 15 weights.
    for (double sigma : {0.3, 0.9, 1.5, 2.5, 3.5, 6.0}) {
        const std::vector<int> w = separableWeights(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        // The largest part, 58 by 40 from (7, 5), ends at column 65 and row 45 and so still lies
        // inside the 70 by 50 buffer with pixels around it.
        for (const int width : {1, 5, 31, 58}) {
            for (const int height : {1, 2, 9, 40}) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << " sigma " << sigma);
                // The part of the big buffer from (7, 5), its rows as far apart as the big buffer's.
                PixelGrid in(width, height);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        in.set(x, y, big.at(x + 7, y + 5));
                PixelGrid out(70, 50, 12);
                // Five rows down and seven pixels of 4 bytes across. One offset fits both buffers
                // because they are made with the same measurements.
                const std::size_t offset = 5 * static_cast<std::size_t>(big.row_bytes) + 7 * 4;
                convolveSeparable(kernel, big.data() + offset, big.row_bytes, out.data() + offset, out.row_bytes, width,
                                  height);
                const PixelGrid expected =
                    referenceSeparable(in, w.data(), static_cast<int>(w.size()), kernel.divisor());
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        ASSERT_EQ(out.at(x + 7, y + 5), expected.at(x, y)) << x << "," << y;
            }
        }
    }
}

// Kernels of a width with no pass of its own sum a whole row one tap at a time; rows long enough for the vector
// loops, and a width that leaves a tail, still give the two passes' pixels.
TEST(Convolution, WideRowsOfAnyKernelWidthMatchTheTwoPasses)
{
    // The width is odd, so a loop that takes pixels in groups of any even size has some left over
    // at the end of a row.
    PixelGrid in(397, 45, 8);
    in.fillNoise(11);
    // The kernels have 9, 21 and 29 weights.
    for (double sigma : {3.5, 9.0, 13.7}) {
        SCOPED_TRACE(testing::Message() << "sigma " << sigma);
        const std::vector<int> w = separableWeights(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        PixelGrid out(in.width, in.height, 8);
        convolveSeparable(kernel, in.data(), in.row_bytes, out.data(), out.row_bytes, in.width, in.height);
        EXPECT_TRUE(out.samePixels(referenceSeparable(in, w.data(), static_cast<int>(w.size()), kernel.divisor())));
    }
}

// The passes divide by multiplying; every kind of kernel still gives what plain division gives.
TEST(Convolution, OneDimensionalPassesDivideExactlyForAnyKernel)
{
    struct Kernel {
        const char* name;
        std::vector<int> weights;
        int divisor;
    };
    // Some of these leave the range of a level: weights 2, 3, 2 over 3 turn 255 into 595, and the
    // negative weights can reach -510. Pass and reference must agree there too. At the other end,
    // 1, 1, 1 over 1000 adds up to at most 765, so only levels 0 and 1 can result. The wide
    // weights sum to 255 * 3145728 = 802160640, which still fits into 32 signed bits.
    const Kernel kernels[] = {
        {"divisor 1", {0, 1, 0}, 1},
        {"divisor 3 of weights 7", {2, 3, 2}, 3},
        {"a divisor just under a power of two", {1000, 2095, 1000}, 4095},
        {"a power of two", {1024, 2048, 1024}, 4096},
        {"negative weights", {-1, 3, -1}, 1},
        {"a divisor larger than any sum", {1, 1, 1}, 1000},
        {"wide weights", {1 << 20, 1 << 20, 1 << 20}, 3 << 20},
        {"weights above the divisor", {5000, 9000, 5000}, 4001},
    };
    PixelGrid in(23, 11, 8);
    in.fillNoise(7);
    for (const Kernel& kernel : kernels) {
        SCOPED_TRACE(kernel.name);
        const int size = static_cast<int>(kernel.weights.size());
        const int* w = kernel.weights.data();
        EXPECT_TRUE(runPass(horizontalPass, in, kernel.weights, kernel.divisor, 2)
                        .samePixels(referenceConvolve(in, w, size, 1, kernel.divisor, false)));
        EXPECT_TRUE(runPass(verticalPass, in, kernel.weights, kernel.divisor, 2)
                        .samePixels(referenceConvolve(in, w, 1, size, kernel.divisor, false)));
    }
}

TEST(Convolution, TwoDimensionalKernelsMatchReference)
{
    PixelGrid in(13, 8, 4);
    in.fillNoise(42);
    ConvolutionKernel sharpen;
    sharpen.kernelSharpen();
    ConvolutionKernel gaussian;
    gaussian.kernelGaussianWithSigma(1.5);
    for (const ConvolutionKernel* kernel : {&sharpen, &gaussian}) {
        SCOPED_TRACE(kernel->width());
        const std::vector<int> w(kernel->weights(), kernel->weights() + kernel->width() * kernel->height());
        const PixelGrid expected =
            referenceConvolve(in, w.data(), kernel->width(), kernel->height(), kernel->divisor(), true);
        // The kernel is run twice, directly through the pass and then through
        // convolveTwoDimensional, and both must give the reference's pixels.
        EXPECT_TRUE(runSquarePass(in, w, kernel->width(), kernel->height(), kernel->divisor(), 1).samePixels(expected));
        PixelGrid out(in.width, in.height);
        convolveTwoDimensional(*kernel, in.data(), in.row_bytes, out.data(), out.row_bytes, in.width, in.height);
        EXPECT_TRUE(out.samePixels(expected));
    }
}

TEST(Convolution, KernelWiderThanTheImageStaysInsideTheBuffer)
{
    // Exact-size buffers: the address sanitizer reports any read past them.
    const float inf = std::numeric_limits<float>::infinity();
    // Sigma 3 already reaches 4 pixels to each side of a picture of 3: column -4 mirrors to 4,
    // which is still outside, and has to turn back once more to 0.
    for (float sigma : {3.0f, 50.0f, 1e6f, inf}) {
        SCOPED_TRACE(sigma);
        PixelGrid in(3, 3);
        in.fillNoise(7);
        const std::vector<int> w = separableWeights(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        EXPECT_TRUE(blurred(in, sigma).samePixels(
            referenceSeparable(in, w.data(), static_cast<int>(w.size()), kernel.divisor())));

        PixelGrid flat(3, 3);
        flat.fill(0xff204060u);
        // For sigma 1e6 and infinity all weights are 0 and the divisor is 1, so the blur gives
        // zeros and a flat picture cannot stay as it was.
        if (kernel.divisor() > 1) {
            EXPECT_TRUE(blurred(flat, sigma).samePixels(flat));
        }
    }
    // These sigmas give the kernel 0, 4096, 0 over 4096, which copies every pixel.
    for (float sigma : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(sigma);
        PixelGrid in(3, 3);
        in.fillNoise(9);
        EXPECT_TRUE(blurred(in, sigma).samePixels(in));
    }
}

TEST(Convolution, NullBuffersFailTheirChecks)
{
    PixelGrid in(4, 4);
    PixelGrid out(4, 4);
    using Kinemora::Testing::failedCheckText;
    // Each call has a single null buffer and is otherwise well formed, with rows of 4 pixels at 4
    // bytes, so the text of the failed check shows which of the two pointers was refused.
    EXPECT_EQ(failedCheckText([&] { blurPixels(nullptr, 16, out.data(), 16, 4, 4, 2.0f); }),
              "Imaging/ImageModel_Convolution:570: ASSERT FAILED src_ptr != NULL");
    EXPECT_EQ(failedCheckText([&] { blurPixels(in.data(), 16, nullptr, 16, 4, 4, 2.0f); }),
              "Imaging/ImageModel_Convolution:572: ASSERT FAILED dst_ptr != NULL");
}

} // namespace
