#pragma once
// Retain counts of image proxies: a proxy keeps its decoded photo while anything retains it.
// Thread-safe.
#include "Imaging/Loading/ImageProxy.h"

#include <boost/thread/recursive_mutex.hpp>

#include <set>

namespace Orbel::Imaging {

class ImageCacheManager {
public:
    static ImageCacheManager& instance();

    // Not used: a copy is a new, empty manager.
    ImageCacheManager(const ImageCacheManager& other);
    ImageCacheManager& operator=(const ImageCacheManager& other);

    // Keeps the proxy alive until the matching release.
    void retainImageProxy(const boost::shared_ptr<ImageProxy>& proxy);
    // The last release drops the proxy's photo.
    void releaseImageProxy(const boost::shared_ptr<ImageProxy>& proxy);

    boost::signals2::connection
    connectImageProxyLoadStateChangedObserver(const boost::shared_ptr<ImageProxy>& proxy,
                                              const ImageProxy::LoadStateChangedObserver& observer);
    void disconnectImageProxyLoadStateChangedObserver(const boost::shared_ptr<ImageProxy>& proxy,
                                                      boost::signals2::connection connection);

private:
    ImageCacheManager() = default;

    boost::recursive_mutex m_mutex;
    std::multiset<boost::shared_ptr<ImageProxy>> m_proxies;
};

} // namespace Orbel::Imaging
