// The blur works by bands on the caller's thread and one more; under the thread sanitizer these show that
// the bands write disjoint pixels and read only what they wrote themselves or the source.
#include "Imaging/ConvolutionTestSupport.h"

#include "Imaging/Models/ImageModel_Convolution.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orbel::Imaging;
using Kinemora::Testing::PixelGrid;

namespace {

TEST(ConvolutionThreads, SeparableBlurMatchesSingleThreadedReference)
{
    for (float sigma : {1.0f, 4.0f}) {
        PixelGrid in(37, 23, 8);
        in.fillNoise(5);
        PixelGrid out(37, 23);
        blurPixels(in.data(), in.row_bytes, out.data(), out.row_bytes, in.width, in.height, sigma);

        ConvolutionKernel kernel;
        kernel.kernelSeparableGaussianWithSigma(sigma);
        EXPECT_TRUE(out.samePixels(
            Kinemora::Testing::referenceSeparable(in, kernel.weights(), kernel.width(), kernel.divisor())));
    }
}

TEST(ConvolutionThreads, TwoDimensionalKernelMatchesSingleThreadedReference)
{
    PixelGrid in(20, 15);
    in.fillNoise(11);
    PixelGrid out(20, 15, 4);
    ConvolutionKernel kernel;
    kernel.kernelGaussianWithSigma(1.0);
    convolveTwoDimensional(kernel, in.data(), in.row_bytes, out.data(), out.row_bytes, in.width, in.height);
    EXPECT_TRUE(out.samePixels(Kinemora::Testing::referenceConvolve(in, kernel.weights(), kernel.width(),
                                                                    kernel.height(), kernel.divisor(), true)));
}

} // namespace
