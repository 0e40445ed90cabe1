/*
 * Pins down the weights and divisors that ConvolutionKernel computes for Gaussian and sharpening
 * kernels. A Gaussian is scaled to a total of 4096 and each weight is cut to a whole number, so
 * the divisor, the sum of the weights, ends slightly below that. The tests check exact values for
 * some sigmas, general properties such as symmetry for others, and the results for sigmas that are
 * zero, negative, not a number or huge.
 */
#include "Imaging/Models/ImageModel_Convolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Orbel::Imaging::ConvolutionKernel;

namespace {

std::vector<int> weightsOf(const ConvolutionKernel& kernel)
{
    return std::vector<int>(kernel.weights(), kernel.weights() + kernel.width() * kernel.height());
}

TEST(ConvolutionKernel, SeparableWeightsOfKnownSigmas)
{
    struct Case {
        double sigma;
        std::vector<int> weights;
        int divisor;
    };
    // For sigma 0.5 the terms are 1 and twice exp(-2), in all 1.2707: 4096 / 1.2707 = 3223.5 gives
    // 3223, and 0.1353 of that gives 436. The divisor is the sum, 436 + 3223 + 436 = 4095.
    const Case cases[] = {
        {2.0, {287, 536, 781, 885, 781, 536, 287}, 4093},
        {0.5, {436, 3223, 436}, 4095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(c.sigma);
        EXPECT_EQ(kernel.height(), 1);
        EXPECT_EQ(weightsOf(kernel), c.weights);
        EXPECT_EQ(kernel.divisor(), c.divisor);
    }
}

TEST(ConvolutionKernel, SeparableKernelIsSymmetricWithDivisorJustBelow4096)
{
    for (double sigma : {0.3, 1.0, 2.5, 3.7, 8.0, 10.0, 20.0, 40.0}) {
        SCOPED_TRACE(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        // The radius is 1 + sigma cut to a whole number: sigma 2.5 gives 3 and so 7 weights.
        const int r = static_cast<int>(1 + sigma);
        ASSERT_EQ(kernel.width(), 2 * r + 1);
        const std::vector<int> weights = weightsOf(kernel);
        for (int i = 0; i < r; ++i) {
            EXPECT_EQ(weights[i], weights[2 * r - i]);
            // Neighbours may be equal, since cutting to whole numbers can level the flat top of a
            // wide Gaussian.
            EXPECT_LE(weights[i], weights[i + 1]);
        }
        EXPECT_LE(kernel.divisor(), 4096);
        // Each weight loses less than one by the cut, so the sum falls short by less than the
        // number of weights: with 7 weights it stays above 4089.
        EXPECT_GT(kernel.divisor(), 4096 - kernel.width());
    }
}

TEST(ConvolutionKernel, SigmaWithoutUsableValueLeavesPixelsUnchanged)
{
    for (double sigma :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        // All the weight is on the centre, and 4096 / 4096 gives each pixel back as it was.
        EXPECT_EQ(weightsOf(kernel), (std::vector<int>{0, 4096, 0}));
        EXPECT_EQ(kernel.divisor(), 4096);
    }
}

TEST(ConvolutionKernel, HugeSigmaGivesBoundedKernelOfZeroWeights)
{
    for (double sigma : {1e6, 1e30, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(sigma);
        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        EXPECT_LE(kernel.width(), 2 * 65536 + 1);
        const std::vector<int> weights = weightsOf(kernel);
        // Shared among up to 131073 nearly equal weights, 4096 leaves about 0.03 for each, which
        // is cut to 0. The centre is the peak of the curve, so a 0 there stands for the rest. The
        // divisor of 1 keeps a division by the zero sum away.
        EXPECT_EQ(weights[weights.size() / 2], 0);
        EXPECT_EQ(kernel.divisor(), 1);
    }
}

TEST(ConvolutionKernel, SquareSharpenAndEmptyKernels)
{
    ConvolutionKernel empty;
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
    EXPECT_EQ(empty.weights(), nullptr);
    EXPECT_EQ(empty.divisor(), 1);

    ConvolutionKernel sharpen;
    sharpen.kernelSharpen();
    // The weights add up to 16 - 12 = 4, the divisor, so a flat area keeps its level.
    EXPECT_EQ(weightsOf(sharpen), (std::vector<int>{-1, -2, -1, -2, 16, -2, -1, -2, -1}));
    EXPECT_EQ(sharpen.divisor(), 4);

    ConvolutionKernel square;
    square.kernelGaussianWithSigma(1.0);
    ASSERT_EQ(square.width(), 5);
    ASSERT_EQ(square.height(), 5);
    const std::vector<int> w = weightsOf(square);
    for (int j = 0; j < 5; ++j) {
        for (int l = 0; l < 5; ++l) {
            EXPECT_EQ(w[j * 5 + l], w[l * 5 + j]);
            // Symmetry about the diagonal and from top to bottom together imply symmetry from left
            // to right.
            EXPECT_EQ(w[j * 5 + l], w[(4 - j) * 5 + l]);
        }
    }
    // exp(0) * 4096 / sum, with sum = (1 + 2 e^-1/2 + 2 e^-2)^2.
    const double row = 1 + 2 * std::exp(-0.5) + 2 * std::exp(-2.0);
    // The row sum is 2.4837 and its square 6.1689, so the centre weight is 663.97 cut to 663.
    EXPECT_EQ(w[12], static_cast<int>(4096 / (row * row)));
    EXPECT_LE(square.divisor(), 4096);
    EXPECT_GT(square.divisor(), 4096 - 25);
}

} // namespace
