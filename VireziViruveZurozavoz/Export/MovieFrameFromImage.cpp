/*
 * Wraps a rendered image as a writer frame that points at the image's own pixels, or at those of a
 * converted copy.
 */
#include "VireziViruveZurozavoz/Export/MovieFrameFromImage.h"

#include <QImage>

#include "Imaging/Images/Image.h"

namespace Orbel::Rendering {

Kinemora::Platform::MovieFrame movieFrameFromImage(const boost::shared_ptr<Imaging::Image>& image,
                                                   Imaging::RowOrder rows)
{
    if (!image)
        return {};
    // Either the image passed in or its converted copy; whichever it is must live as long as the
    // frame.
    boost::shared_ptr<Imaging::Image> held = image;
    const QImage::Format format = Imaging::getQImage(held).format();
    // The writer reads 32-bit words as 0xAARRGGBB and ignores alpha.
    if (format != QImage::Format_ARGB32 && format != QImage::Format_RGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        held = Imaging::makeImage(Imaging::getQImage(image).convertToFormat(QImage::Format_ARGB32));
    const QImage& pixels = Imaging::getQImage(held);
    // The deleter frees nothing itself. It captures held, so the image is released when the last
    // copy of the frame's owner goes. constBits is used because bits could detach and copy the
    // pixels.
    return Kinemora::Platform::MovieFrame{pixels.constBits(),
                                          pixels.width(),
                                          pixels.height(),
                                          int(pixels.bytesPerLine()),
                                          std::shared_ptr<const void>(held.get(), [held](const void*) {}),
                                          rows == Imaging::RowOrder::BottomRowFirst};
}

} // namespace Orbel::Rendering
