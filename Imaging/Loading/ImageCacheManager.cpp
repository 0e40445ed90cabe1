#include "Imaging/Loading/ImageCacheManager.h"

#include <boost/thread/locks.hpp>

#include <mutex>

namespace Orbel::Imaging {

namespace {

std::once_flag onceFlagImageCacheManager;
ImageCacheManager* theImageCacheManager = nullptr;

} // namespace

ImageCacheManager& ImageCacheManager::instance()
{
    std::call_once(onceFlagImageCacheManager, [] { theImageCacheManager = new ImageCacheManager; });
    return *theImageCacheManager;
}

ImageCacheManager::ImageCacheManager(const ImageCacheManager& /*other*/) {}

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
    bool dropped = false;
    {
        // Deciding and dropping under one lock: a retain on another thread either comes first and keeps
        // the photo, or comes after and loads it again; it never loses a load it is waiting for.
        boost::lock_guard<boost::recursive_mutex> lock(m_mutex);
        const auto found = m_proxies.find(proxy);
        if (found != m_proxies.end())
            m_proxies.erase(found);
        if (m_proxies.count(proxy) == 0)
            dropped = proxy->dropImage();
    }
    // Outside the lock, so observers may retain and release.
    if (dropped)
        proxy->notifyLoadStateChanged();
}

boost::signals2::connection
ImageCacheManager::connectImageProxyLoadStateChangedObserver(const boost::shared_ptr<ImageProxy>& proxy,
                                                             const ImageProxy::LoadStateChangedObserver& observer)
{
    return proxy->connectLoadStateChangedObserver(observer);
}

void ImageCacheManager::disconnectImageProxyLoadStateChangedObserver(const boost::shared_ptr<ImageProxy>& /*proxy*/,
                                                                     boost::signals2::connection connection)
{
    connection.disconnect();
}

} // namespace Orbel::Imaging
