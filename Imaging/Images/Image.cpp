/*
 * Wraps a QImage behind a shared pointer and does the decoding, encoding, cropping and scaling
 * through Qt. Both readImage overloads set up a QImageReader and share decode, which returns a
 * null pointer on failure; both encoders share encode, which returns empty Data instead. Results
 * become handles through makeImage, and getQImage opens the same QImage to other code.
 */
#include "Imaging/Images/Image.h"

#include "Imaging/Images/DecodeBudget.h"

#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "Platform/Files/RegularFile.h"

#include <boost/make_shared.hpp>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace Orbel::Imaging {

using Foundation::Data;
using Foundation::String;

// Defined here so that the header needs no more than a forward declaration of QImage.
struct Image::PrivateData {
    QImage image;
};

namespace {

Data encode(const QImage& image, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return Data();
    buffer.close();
    return Foundation::makeData(bytes);
}

// The reader never applies the EXIF orientation: callers apply it from the image's source properties.
boost::shared_ptr<Image> decode(QImageReader& reader)
{
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return {};
    // The size the header declares is checked before any pixel memory is taken. A format that cannot tell
    // its size without decoding is decoded as it comes.
    if (reader.supportsOption(QImageIOHandler::Size)) {
        const QSize size = reader.size();
        // An unknown size is reported as -1 by -1 and fails this test too. A photo of 16000 by
        // 16000 is exactly at the budget and passes.
        if (!fitsDecodeBudget(size.width(), size.height()))
            return {};
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return makeImage(image);
}

} // namespace

Image::Image(unsigned int width, unsigned int height)
    : m_data(boost::make_shared<PrivateData>())
{
    // Qt makes a null QImage when a side is 0 or the memory cannot be had; the handle then reports
    // size 0 and bits() gives null.
    m_data->image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
}

Image::Image(const boost::shared_ptr<PrivateData>& data)
    : m_data(data)
{
}

int Image::pixelsWide() const
{
    return m_data->image.width();
}

int Image::pixelsHigh() const
{
    return m_data->image.height();
}

int Image::depth() const
{
    return m_data->image.depth();
}

int Image::bytesPerLine() const
{
    return m_data->image.bytesPerLine();
}

unsigned char* Image::scanLine(unsigned int row)
{
    // Non-const access detaches: if another QImage shares the pixels, Qt copies them first, so
    // pointers taken through that other image do not see later writes.
    return m_data->image.scanLine(static_cast<int>(row));
}

unsigned char* Image::bits()
{
    return m_data->image.bits();
}

boost::shared_ptr<Image> Image::copy(unsigned int x, unsigned int y, unsigned int width, unsigned int height) const
{
    // The new image owns its pixels. A width and height that are both 0 form a null rectangle, for
    // which Qt copies the entire image.
    return makeImage(m_data->image.copy(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                        static_cast<int>(height)));
}

boost::shared_ptr<Image> Image::scaled(unsigned int width, unsigned int height, bool keepAspectRatio, bool smooth) const
{
    // Keeping the aspect ratio fits the image inside the given size, so a side can come out
    // shorter: 400 by 200 into 100 by 100 gives 100 by 50.
    return makeImage(m_data->image.scaled(static_cast<int>(width), static_cast<int>(height),
                                          keepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                          smooth ? Qt::SmoothTransformation : Qt::FastTransformation));
}

Data Image::TIFFRepresentation() const
{
    return encode(m_data->image, "TIFF");
}

Data Image::convertToFormat(const String& format, const Foundation::Properties& /*options*/) const
{
    return encode(m_data->image, Foundation::getQString(format).toLatin1());
}

boost::shared_ptr<Image> Image::readImage(const Data& bytes)
{
    // The buffer refers to this array rather than copying it, so the array has to outlive the
    // reader.
    QByteArray array = Foundation::getQByteArray(bytes);
    QBuffer buffer(&array);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    return decode(reader);
}

boost::shared_ptr<Image> Image::readImage(const String& path)
{
    const QString file = Foundation::getQString(path);
    // Checked before the reader opens the path, since opening a FIFO can block until a writer
    // appears.
    if (!Kinemora::Platform::isRegularFile(file))
        return {};
    QImageReader reader(file);
    return decode(reader);
}

boost::shared_ptr<Image> makeImage(const QImage& image)
{
    auto data = boost::make_shared<Image::PrivateData>();
    // Shares the pixels with the caller's QImage until one side writes. A null QImage still yields
    // a non-null handle, of size 0.
    data->image = image;
    return boost::make_shared<Image>(data);
}

QImage& getQImage(const boost::shared_ptr<Image>& image)
{
    // The reference lasts only as long as some Image still holds this private data.
    return image->m_data->image;
}

} // namespace Orbel::Imaging
