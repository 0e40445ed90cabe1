/*
 * Judges a URL by its scheme and host text alone, without a network lookup.
 */
#include "OrbelApplication/Services/ServiceAddress.h"

#include <QHostAddress>
#include <QString>
#include <QUrl>

namespace Orbel::Application::Services {

namespace {

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool isSafeServiceAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace Orbel::Application::Services
