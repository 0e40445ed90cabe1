/*
 * Answers size and pixel queries by forwarding to whatever image() returns, so a derived class
 * supplies just the image. Reduced regions are made on request and remembered per source.
 */
#include "Imaging/Images/ImageBitmapSource.h"

#include "Imaging/Images/Image.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::Imaging {

int AbstractImageBitmapSource::pixelsWide() const
{
    return image()->pixelsWide();
}

int AbstractImageBitmapSource::pixelsHigh() const
{
    return image()->pixelsHigh();
}

void AbstractImageBitmapSource::getBitmapPart(unsigned int /*unusedX*/, unsigned int /*unusedY*/, unsigned int column,
                                              unsigned int row, unsigned char** pixel, unsigned int* depth,
                                              unsigned int* bytesPerRow, bool* valid)
{
    // The 4-byte column step below relies on 32-bit pixels: column 10 lies 40 bytes into the row.
    // The caller keeps row and column inside the image, and the pointer lasts only while the image
    // does.
    DoThrowAt("Imaging/Bitmap", 56, image()->depth() == 32);
    const boost::shared_ptr<Image> source = image();
    *pixel = source->scanLine(row) + 4 * column;
    *depth = static_cast<unsigned int>(source->depth());
    *bytesPerRow = static_cast<unsigned int>(source->bytesPerLine());
    *valid = true;
}

boost::shared_ptr<Image> AbstractImageBitmapSource::copy(unsigned int x, unsigned int y, unsigned int width,
                                                         unsigned int height, unsigned int factor) const
{
    // The key holds no image identity, so image() must keep returning the same pixels for the
    // entries to stay right.
    for (const RectAndImage& entry : m_scaled_copies) {
        if (entry.x == x && entry.y == y && entry.width == width && entry.height == height && entry.factor == factor)
            return entry.image;
    }
    const boost::shared_ptr<Image> source = image();
    boost::shared_ptr<Image> result;
    if (factor == 1) {
        result = source->copy(x, y, width, height);
    } else {
        // The factor must not be 0. The region is in reduced coordinates: 4000 by 3000 at factor 4
        // becomes 1000 by 750, and x, y count within that. Each new region scales the whole image
        // again.
        const unsigned int reducedWidth = static_cast<unsigned int>(source->pixelsWide()) / factor;
        const unsigned int reducedHeight = static_cast<unsigned int>(source->pixelsHigh()) / factor;
        result = source->scaled(reducedWidth, reducedHeight, true, true)->copy(x, y, width, height);
    }
    m_scaled_copies.push_back(RectAndImage{x, y, width, height, factor, result});
    return result;
}

ImageBitmapSource::ImageBitmapSource(const boost::shared_ptr<Image>& image)
    : m_image(image)
{
}

boost::shared_ptr<Image> ImageBitmapSource::image() const
{
    return m_image;
}

} // namespace Orbel::Imaging
