/*
 * Diverts file URLs opened through QDesktopServices into a list, from construction until
 * destruction.
 */
#include "OpenedFileUrls.h"

#include <QDesktopServices>

OpenedFileUrls::OpenedFileUrls()
{
    QDesktopServices::setUrlHandler("file", this, "openUrl");
}

OpenedFileUrls::~OpenedFileUrls()
{
    QDesktopServices::unsetUrlHandler("file");
}

void OpenedFileUrls::openUrl(const QUrl& url)
{
    urls.append(url);
}
