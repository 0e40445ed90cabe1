#include "Platform/MediaBrowser/Photos/ThumbnailDecoding.h"

#include <QImageReader>
#include <QSize>

namespace Kinemora::Platform {

QImage decodeThumbnail(const QString& path, int edge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize box(edge, edge);
    // The scaled size applies before the orientation turns the picture; the box is square, so the fit is
    // the same either way.
    const QSize size = reader.size();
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
