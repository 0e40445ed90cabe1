#include "Platform/MediaBrowser/Photos/ThumbnailDecoding.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QSize>

namespace Kinemora::Platform {

namespace {

// A picture whose format cannot decode at a smaller size is read whole; larger ones are left without a
// thumbnail rather than tying up gigabytes for one.
constexpr qint64 MaximumWholeDecodePixels = 100'000'000;

} // namespace

QImage decodeThumbnail(const QString& path, int edge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize box(edge, edge);
    // The scaled size applies before the orientation turns the picture; the box is square, so the fit is
    // the same either way.
    const QSize size = reader.size();
    if (size.isValid() && !reader.supportsOption(QImageIOHandler::ScaledSize)
        && qint64(size.width()) * size.height() > MaximumWholeDecodePixels)
        return {};
    if (size.isValid() && (size.width() > edge || size.height() > edge))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > edge || image.height() > edge)
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace Kinemora::Platform
