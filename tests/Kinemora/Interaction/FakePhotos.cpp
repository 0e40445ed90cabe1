/*
 * Turns a picture in memory into a photo the program can load, by encoding it as TIFF and giving
 * the bytes a numbered URL of their own.
 */
#include "FakePhotos.h"

#include "Imaging/Loading/FileImageProxy.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

#include <QBuffer>
#include <QUrl>

namespace {

int& fakePhotoCounter()
{
    // One counter serves the whole process, and the caller raises it through the reference: the
    // first photo takes 1, the next 2.
    static int next = 1;
    return next;
}

} // namespace

boost::shared_ptr<Orbel::Imaging::ImageProxy> fakeImageProxy(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "TIFF");
    const Orbel::Foundation::URL url =
        Orbel::Foundation::makeURL(QUrl(QStringLiteral("internal:image%1").arg(fakePhotoCounter()++)));
    // The rectangle is the picture's full size in pixels with its origin at 0, 0.
    return boost::shared_ptr<Orbel::Imaging::ImageProxy>(new Orbel::Imaging::FileImageProxy(
        Orbel::Foundation::makeData(bytes), url, Orbel::geometry::Rectangle(0, 0, image.width(), image.height())));
}

std::shared_ptr<Orbel::MotionFramework::ImageSetEntry> fakeImageSource(const QImage& image)
{
    const auto proxy = fakeImageProxy(image);
    return std::make_shared<Orbel::MotionFramework::ImageSetEntry>(proxy, proxy->URL());
}
