#pragma once
// The raster image of the imaging library: a shared handle on one QImage. Copies of a handle share pixels.
// Thread contract: no locks; an image is written by one thread, then only read.
#include <boost/shared_ptr.hpp>

#include "Imaging/Images/RowOrder.h"

class QImage;

namespace Orbel::Foundation {
class Data;
class String;
class Properties;
} // namespace Orbel::Foundation

namespace Orbel::Imaging {

class ImageModel;

class Image {
public:
    struct PrivateData;

    // A new 32-bit ARGB image (not premultiplied) whose pixels are not initialised.
    Image(unsigned int width, unsigned int height);
    explicit Image(const boost::shared_ptr<PrivateData>& data);

    int pixelsWide() const;
    int pixelsHigh() const;
    // Bits per pixel.
    int depth() const;
    int bytesPerLine() const;

    unsigned char* scanLine(unsigned int row);
    unsigned char* bits();

    // The region starting at (x, y), rows counted from the top; what lies outside the image is transparent.
    boost::shared_ptr<Image> copy(unsigned int x, unsigned int y, unsigned int width, unsigned int height) const;
    boost::shared_ptr<Image> scaled(unsigned int width, unsigned int height, bool keepAspectRatio, bool smooth) const;

    Foundation::Data TIFFRepresentation() const;
    // The image encoded by Qt's writer in the named format ("jpeg", "png", ...); the options are not used.
    Foundation::Data convertToFormat(const Foundation::String& format, const Foundation::Properties& options) const;

    // The model rendered over its extent, rounded outward to whole pixels (drawn by the painter context),
    // its rows in that order.
    static boost::shared_ptr<Image> imageFromImageModel(const boost::shared_ptr<ImageModel>& model,
                                                        RowOrder rows = RowOrder::TopRowFirst);

    // Decoded in the format the file holds (no conversion to 32 bits, no orientation applied);
    // null when the bytes or the file cannot be decoded, when the path is no regular file (a FIFO, a device),
    // and when the header declares more pixels than the decode budget (DecodeBudget.h).
    static boost::shared_ptr<Image> readImage(const Foundation::Data& bytes);
    static boost::shared_ptr<Image> readImage(const Foundation::String& path);

private:
    boost::shared_ptr<PrivateData> m_data;

    friend QImage& getQImage(const boost::shared_ptr<Image>& image);
};

boost::shared_ptr<Image> makeImage(const QImage& image);
// The QImage inside, not a copy.
QImage& getQImage(const boost::shared_ptr<Image>& image);

} // namespace Orbel::Imaging
