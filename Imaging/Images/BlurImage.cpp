/*
 * Blurs 32-bit images by handing raw pixel pointers, row strides and a fitted sigma to blurPixels.
 * One entry point blurs the whole image; the other finds the box of non-zero pixels, widens it by
 * the kernel's reach and blurs just that. Both fit sigma to the whole image's smaller side, so
 * they use the same kernel.
 */
#include "Imaging/Images/BlurImage.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Orbel::Imaging {

namespace {

constexpr const char* kSource = "Imaging/ImageModel_Convolution";

// The kernel's half width is the integer part of 1 + sigma; it must stay below the image's smaller side,
// or the mirrored edge indices leave the row or column.
float sigmaFittingImage(float sigma, int smaller_side)
{
    // For a side of 10, sigma 9 becomes 8, whose half width 9 is below 10; sigma 8.9 also has half
    // width 9 and stays.
    if (sigma >= float(smaller_side - 1))
        return float(smaller_side - 2);
    return sigma;
}

// Both ends are inclusive, so the default right of -1 against left 0 marks a box with no pixels.
struct ContentBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isEmpty() const { return right < left; }
};

// The smallest box holding every pixel that is not zero.
ContentBox contentBox(Image& image)
{
    ContentBox box;
    const int width = image.pixelsWide();
    for (int y = 0; y < image.pixelsHigh(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.scanLine(y));
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        // Needs no bounds check: the pixel at first is not zero and stops the loop.
        while (row[last] == 0)
            --last;
        if (box.isEmpty()) {
            box = {first, y, last, y};
        } else {
            box.left = std::min(box.left, first);
            box.right = std::max(box.right, last);
            // Rows are visited downward, so top stays at the first row with content and the latest
            // such row is the bottom.
            box.bottom = y;
        }
    }
    return box;
}

} // namespace

void blurImage(const boost::shared_ptr<Image>& src_image, const boost::shared_ptr<Image>& dst_image, float radius)
{
    const int pixels_wide = src_image->pixelsWide();
    const int pixels_high = src_image->pixelsHigh();
    DoThrowAt(kSource, 567, pixels_wide == dst_image->pixelsWide());
    DoThrowAt(kSource, 568, pixels_high == dst_image->pixelsHigh());

    const unsigned char* src_ptr = src_image->bits();
    unsigned char* dst_ptr = dst_image->bits();
    DoThrowAt(kSource, 570, src_ptr != NULL);
    DoThrowAt(kSource, 572, dst_ptr != NULL);

    const int smaller_side = std::min(pixels_wide, pixels_high);
    // A side of 1 would make the fitted sigma negative. Rows are copied one by one because the two
    // images may have different strides.
    if (smaller_side < 2) {
        const int row_bytes = pixels_wide * 4;
        for (int y = 0; y < pixels_high; ++y)
            std::memcpy(dst_image->scanLine(y), src_image->scanLine(y), row_bytes);
        return;
    }
    blurPixels(src_ptr, src_image->bytesPerLine(), dst_ptr, dst_image->bytesPerLine(), pixels_wide, pixels_high,
               sigmaFittingImage(radius, smaller_side));
}

void blurImageAroundContent(const boost::shared_ptr<Image>& src_image, const boost::shared_ptr<Image>& dst_image,
                            float radius)
{
    const int pixels_wide = src_image->pixelsWide();
    const int pixels_high = src_image->pixelsHigh();
    const int smaller_side = std::min(pixels_wide, pixels_high);
    if (smaller_side < 2 || pixels_wide != dst_image->pixelsWide() || pixels_high != dst_image->pixelsHigh()
        || !src_image->bits() || !dst_image->bits()) {
        // The plain blur handles the narrow images and raises the check errors for the rest, so
        // both functions fail alike.
        blurImage(src_image, dst_image, radius);
        return;
    }
    // The clear comes before the source is scanned, so the two images must not share pixels.
    for (int y = 0; y < pixels_high; ++y)
        std::memset(dst_image->scanLine(y), 0, std::size_t(pixels_wide) * 4);
    const ContentBox content = contentBox(*src_image);
    if (content.isEmpty())
        return;

    const float sigma = sigmaFittingImage(radius, smaller_side);
    ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(sigma);
    // Past the kernel's reach the whole image's blur leaves zeros; one more pixel keeps the mirrored reads at
    // the box's edges on zeros too, as the whole image's reads there are.
    const int margin = kernel.width() / 2 + 2;
    // With a kernel width of 9 the margin is 6: content from column 10 starts the box at 4, and
    // content from column 3 starts it at 0. A box cut off at one edge still spans more than the
    // kernel's half width, so the mirrored indices stay inside it.
    const int left = std::max(0, content.left - margin);
    const int top = std::max(0, content.top - margin);
    const int right = std::min(pixels_wide - 1, content.right + margin);
    const int bottom = std::min(pixels_high - 1, content.bottom + margin);
    const int src_row_bytes = src_image->bytesPerLine();
    const int dst_row_bytes = dst_image->bytesPerLine();
    // Widening to ptrdiff_t before multiplying keeps the byte offset of a large image from
    // overflowing int. The full strides are passed on, so each step down stays in the same column
    // of the whole image.
    blurPixels(src_image->bits() + std::ptrdiff_t(top) * src_row_bytes + std::ptrdiff_t(left) * 4, src_row_bytes,
               dst_image->bits() + std::ptrdiff_t(top) * dst_row_bytes + std::ptrdiff_t(left) * 4, dst_row_bytes,
               right - left + 1, bottom - top + 1, sigma);
}

} // namespace Orbel::Imaging
