/*
 * Turns local paths into file URLs, one per path, inside a new QMimeData; no paths give an empty
 * list.
 */
#include "Platform/MediaBrowser/FileUrlMimeData.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace Kinemora::Platform {

QMimeData* fileUrlMimeData(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    auto data = new QMimeData;
    data->setUrls(urls);
    return data;
}

} // namespace Kinemora::Platform
