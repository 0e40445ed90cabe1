/*
 * Keeps one process-wide collection of held image proxies behind a mutex. Retaining inserts a
 * proxy; releasing takes one entry out and, once no equal entry is left, tells the proxy to
 * release its image. Observer connections go straight to the proxy and take no lock here.
 */
#include "Imaging/ImageCacheManager.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/once.hpp>

namespace Orbel::Imaging {

namespace {

boost::once_flag onceFlagImageCacheManager = BOOST_ONCE_INIT;
ImageCacheManager* theImageCacheManager = nullptr;

} // namespace

ImageCacheManager& ImageCacheManager::instance()
{
    // Concurrent first calls wait here until the one object exists, so the read below sees a set
    // pointer. It is not deleted.
    boost::call_once(onceFlagImageCacheManager, [] { theImageCacheManager = new ImageCacheManager; });
    return *theImageCacheManager;
}

ImageCacheManager::ImageCacheManager(const ImageCacheManager& /*other*/)
{
}

ImageCacheManager& ImageCacheManager::operator=(const ImageCacheManager& /*other*/)
{
    return *this;
}

void ImageCacheManager::retainImageProxy(const boost::shared_ptr<ImageProxy>& proxy)
{
    boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
    m_proxies.insert(proxy);
}

void ImageCacheManager::releaseImageProxy(const boost::shared_ptr<ImageProxy>& proxy)
{
    std::size_t remaining = 0;
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        const auto found = m_proxies.find(proxy);
        // Erasing through the iterator removes a single entry, not every equal one. A proxy that
        // was not held skips this, counts 0 and is still released.
        if (found != m_proxies.end())
            m_proxies.erase(found);
        remaining = m_proxies.count(proxy);
    }
    // Outside the lock: releasing fires the proxy's signal.
    if (remaining == 0)
        proxy->releaseImage();
}

boost::signals2::connection ImageCacheManager::connectImageProxyLoadStateChangedObserver(
    const boost::shared_ptr<ImageProxy>& proxy, const ImageProxy::LoadStateChangedObserver& observer)
{
    return proxy->connectLoadStateChangedObserver(observer);
}

void ImageCacheManager::disconnectImageProxyLoadStateChangedObserver(const boost::shared_ptr<ImageProxy>& /*proxy*/,
                                                                     boost::signals2::connection connection)
{
    connection.disconnect();
}

} // namespace Orbel::Imaging
