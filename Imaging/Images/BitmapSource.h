#pragma once
// The pixel source that image models draw from (decoded photos, generated bitmaps, video frames).
#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {

class Image;

class BitmapSource {
public:
    virtual ~BitmapSource() = default;

    virtual int pixelsWide() const = 0;
    virtual int pixelsHigh() const = 0;
    // The address of pixel (column, row) of a 32-bit image, its depth and bytes per row; the first two
    // numbers are not used.
    virtual void getBitmapPart(unsigned int unusedX, unsigned int unusedY, unsigned int column, unsigned int row,
                               unsigned char** pixel, unsigned int* depth, unsigned int* bytesPerRow, bool* valid) = 0;
    virtual boost::shared_ptr<Image> image() const = 0;
};

} // namespace Orbel::Imaging
