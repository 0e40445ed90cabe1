#pragma once
// Bitmap sources over an Image, with a cache of reduced copies for drawing far below the pixel size.
// Thread contract: no locks. Made on any thread; the image and sizes are read by any number of threads at
// once (the render threads share a photo's source), but `copy` and its cache only on the main thread (the
// preview's OpenGL drawing, the one caller).
#include "Imaging/Images/BitmapSource.h"

#include <list>

namespace Orbel::Imaging {

class AbstractImageBitmapSource : public BitmapSource {
public:
    int pixelsWide() const override;
    int pixelsHigh() const override;
    void getBitmapPart(unsigned int unusedX, unsigned int unusedY, unsigned int column, unsigned int row,
                       unsigned char** pixel, unsigned int* depth, unsigned int* bytesPerRow, bool* valid) override;

    // The region (x, y, width, height) of the image reduced by the factor (scaled to fit W/factor by
    // H/factor, smooth); the same request returns the same shared image.
    boost::shared_ptr<Image> copy(unsigned int x, unsigned int y, unsigned int width, unsigned int height,
                                  unsigned int factor) const;

private:
    struct RectAndImage {
        unsigned int x;
        unsigned int y;
        unsigned int width;
        unsigned int height;
        unsigned int factor;
        boost::shared_ptr<Image> image;
    };

    mutable std::list<RectAndImage> m_scaled_copies;
};

class ImageBitmapSource : public AbstractImageBitmapSource {
public:
    explicit ImageBitmapSource(const boost::shared_ptr<Image>& image);

    boost::shared_ptr<Image> image() const override;

private:
    const boost::shared_ptr<Image> m_image;
};

} // namespace Orbel::Imaging
