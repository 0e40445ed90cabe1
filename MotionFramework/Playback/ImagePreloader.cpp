/*
 * Turns the image sources of an interval into a list of wanted proxies and loads them in cycles.
 * setImageSources replaces the wanted list, and main works on a copy of it, so a new request takes
 * effect in the next cycle.
 */
#include "MotionFramework/Playback/ImagePreloader.h"

#include "Imaging/Loading/ImageCacheManager.h"
#include "Imaging/Loading/ImageProxy.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

namespace Orbel::MotionFramework {

namespace {

std::atomic<bool> gUseImagePreloader{true};

} // namespace

void SetUseImagePreloader(bool use)
{
    gUseImagePreloader = use;
}

ImagePreloader::ImagePreloader()
{
    startThread();
}

ImagePreloader::~ImagePreloader()
{
    // Must come first: a cycle still running could otherwise swap newly retained proxies in after
    // the loop below has released the old ones.
    stopThread();
    auto& cache = Imaging::ImageCacheManager::instance();
    const std::lock_guard<std::mutex> lock(m_list_mutex);
    for (const auto& proxy : m_retained_proxies)
        cache.releaseImageProxy(proxy);
    m_retained_proxies.clear();
    m_wanted_proxies.clear();
}

void ImagePreloader::preloadInTimeInterval(const TimeInterval& interval, const std::shared_ptr<NewMotionModel>& model)
{
    // While switched off, the list wanted before stays in place.
    if (gUseImagePreloader)
        setImageSources(model->imageSourcesInTimeInterval(interval));
}

void ImagePreloader::setImageSources(const std::unordered_set<std::shared_ptr<ImageSource>>& sources)
{
    ProxyList wanted;
    for (const auto& source : sources) {
        const auto entry = std::dynamic_pointer_cast<ImageSetEntry>(source);
        if (!entry)
            continue;
        if (auto proxy = entry->imageProxy())
            wanted.push_back(std::move(proxy));
    }
    const std::lock_guard<std::mutex> lock(m_list_mutex);
    // The old list ends up in the local one, which was declared before the lock and so is
    // destroyed after the mutex is released.
    m_wanted_proxies.swap(wanted);
}

void ImagePreloader::main()
{
    ProxyList wanted;
    {
        const std::lock_guard<std::mutex> lock(m_list_mutex);
        wanted = m_wanted_proxies;
    }
    auto& cache = Imaging::ImageCacheManager::instance();
    // Only what was retained is kept, so every retain meets exactly one release, also when a load throws.
    ProxyList retained;
    // Runs after the new retains. With A and B held and B and C wanted, B goes from one retain to
    // two and back to one.
    const auto keepRetained = [&] {
        const std::lock_guard<std::mutex> lock(m_list_mutex);
        for (const auto& proxy : m_retained_proxies)
            cache.releaseImageProxy(proxy);
        m_retained_proxies.swap(retained);
    };
    try {
        for (const auto& proxy : wanted) {
            // A load may block for long: a cancel between two loads ends the cycle.
            if (isCancelled())
                break;
            cache.retainImageProxy(proxy);
            // Recorded before the load, so a proxy whose load throws is still released later.
            retained.push_back(proxy);
            proxy->forceMediaLoad();
        }
    } catch (...) {
        keepRetained();
        throw;
    }
    keepRetained();
    // A cancelled cycle counts as well; one that threw does not.
    ++m_completed_cycles;
}

} // namespace Orbel::MotionFramework
