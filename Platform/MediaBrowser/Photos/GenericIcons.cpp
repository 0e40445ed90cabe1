/*
 * Renders the generic video and photo icons from SVG resources and keeps them in QPixmapCache by
 * name and edge, so a size is drawn again only after the cache has dropped it.
 */
#include "Platform/MediaBrowser/Photos/GenericIcons.h"

#include "Platform/MediaBrowser/MediaBrowserResources.h"

#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

namespace Kinemora::Platform {

namespace {

QPixmap iconPixmap(const char* name, int edge)
{
    const QString key = QStringLiteral("gallerist/%1/%2").arg(QLatin1String(name)).arg(edge);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The ":/gallerist/" path resolves only once the resources are registered.
    registerGalleristResources();
    pixmap = QIcon(QStringLiteral(":/gallerist/%1.svg").arg(QLatin1String(name))).pixmap(edge, edge);
    if (pixmap.isNull()) {
        // Without the SVG plug-ins: a plain grey square.
        pixmap = QPixmap(edge, edge);
        pixmap.fill(Qt::lightGray);
    }
    // The grey square is cached too, so a failed load is not repeated for each request.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap genericVideoIcon(int edge)
{
    return iconPixmap("video", edge);
}

QPixmap genericPhotoIcon(int edge)
{
    return iconPixmap("photo", edge);
}

} // namespace Kinemora::Platform
