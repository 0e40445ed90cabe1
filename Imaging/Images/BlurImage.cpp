#include "Imaging/Images/BlurImage.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel_Convolution.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <cstring>

namespace Orbel::Imaging {

namespace {

constexpr const char* kSource = "Imaging/ImageModel_Convolution";

// The kernel's half width is the integer part of 1 + sigma; it must stay below the image's smaller side,
// or the mirrored edge indices leave the row or column.
float sigmaFittingImage(float sigma, int smaller_side)
{
    if (sigma >= float(smaller_side - 1))
        return float(smaller_side - 2);
    return sigma;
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
    if (smaller_side < 2) {
        const int row_bytes = pixels_wide * 4;
        for (int y = 0; y < pixels_high; ++y)
            std::memcpy(dst_image->scanLine(y), src_image->scanLine(y), row_bytes);
        return;
    }
    blurPixels(src_ptr, src_image->bytesPerLine(), dst_ptr, dst_image->bytesPerLine(), pixels_wide, pixels_high,
               sigmaFittingImage(radius, smaller_side));
}

} // namespace Orbel::Imaging
