/*
 * Moves a photo between unloaded, loading, loaded and failed. reload queues an ImageLoaderTask,
 * whose worker calls loadImage; that decodes through DataLoader, stores the outcome, wakes the
 * waiters and signals the observers. m_state_mutex guards the bitmap, the task and the failure
 * flag, while m_loaded_mutex guards only the flag that waiters sleep on. Where both are held, the
 * state mutex is taken first.
 */
#include "Imaging/Loading/FileImageProxy.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Loading/ImageLoaderTask.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/TaskPool.h"

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>

#include <chrono>

namespace Orbel::Imaging {

namespace {

// The longest a drawing thread waits for a photo.
constexpr std::chrono::seconds loadWaitLimit(30);

} // namespace

FileImageProxy::FileImageProxy(const Foundation::URL& url)
    : m_url(url)
    , m_natural_bounds(geometry::Point(0, 0), sizeOfImageAtURL(url))
{
}

FileImageProxy::FileImageProxy(const Foundation::URL& url, const geometry::Rectangle& naturalBounds)
    : m_url(url)
    , m_natural_bounds(naturalBounds)
{
}

FileImageProxy::FileImageProxy(const Foundation::Data& data, const Foundation::URL& url,
                               const geometry::Rectangle& naturalBounds)
    : m_url(url)
    , m_natural_bounds(naturalBounds)
    , m_data(data)
    , m_data_registration(DataLoader::instance().registerData(url, data))
{
}

FileImageProxy::~FileImageProxy()
{
    {
        // No task can be inside loadImage here, since it would hold a strong reference; at most a
        // queued one is left to remove.
        boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
        removeWorkUnit();
    }
    if (!m_data.isEmpty()) {
        DataLoader::instance().unregisterData(m_url, m_data_registration);
        m_data.reset();
    }
}

boost::shared_ptr<ImageProxy> FileImageProxy::copy() const
{
    // The copy registers no bytes itself; it finds those of this proxy only while they stay
    // registered.
    return boost::make_shared<FileImageProxy>(m_url, m_natural_bounds);
}

geometry::Rectangle FileImageProxy::naturalBounds() const
{
    return m_natural_bounds;
}

Foundation::URL FileImageProxy::URL() const
{
    return m_url;
}

void FileImageProxy::loadImage(const Foundation::URL& url)
{
    boost::shared_ptr<BitmapSource> bitmap;
    try {
        // Decoding runs without m_state_mutex, so other threads can query or draw meanwhile
        // without waiting for it.
        bitmap = DataLoader::instance().bitmapSourceForURL(url);
    } catch (...) {
        // A load that throws ends failed, like an undecodable file, so nobody waits for it.
        Foundation::ExceptionManager::instance().logStandardException("ImageLoaderTask::run");
        bitmap.reset();
    }
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
        m_bitmap_source = bitmap;
        m_load_failed = !bitmap;
        m_work_unit.reset();
        // Set after a failure too: it means that the load has ended, and the waiters in reload
        // must wake either way.
        setLoaded(true);
    }
    notifyLoadStateChanged();
}

void FileImageProxy::releaseImage()
{
    if (dropImage())
        notifyLoadStateChanged();
}

bool FileImageProxy::dropImage()
{
    boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
    removeWorkUnit();
    if (!m_bitmap_source)
        return false;
    m_bitmap_source.reset();
    return true;
}

bool FileImageProxy::reload(bool wait)
{
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
        // A failed load leaves neither bitmap nor task, so the next call tries again.
        if (!m_bitmap_source && !m_work_unit)
            beginImageLoading();
    }
    // The state lock is already released here; held during the wait, it would keep loadImage from
    // storing its result.
    boost::unique_lock<boost::mutex> loadedLock(m_loaded_mutex);
    if (wait) {
        // A steady clock, so a change of the wall clock neither shortens nor stretches the wait.
        const auto deadline = std::chrono::steady_clock::now() + loadWaitLimit;
        // Tests the flag again after each wake-up, as a condition variable can wake without a
        // notification.
        while (!m_loaded) {
            if (m_loaded_condition.wait_until(loadedLock, deadline) == std::cv_status::timeout)
                break;
        }
    }
    const bool loaded = m_loaded;
    // Must come before lockedBitmapSource, which takes m_state_mutex; holding both in this order
    // could deadlock with setLoaded called under the state lock.
    loadedLock.unlock();
    return lockedBitmapSource() && loaded;
}

bool FileImageProxy::isMediaLoaded() const
{
    // Registered bytes count as loaded even before they are decoded, so bitmapSource can still
    // return null after a true here.
    return !DataLoader::instance().dataForURL(m_url).isEmpty() || lockedBitmapSource();
}

void FileImageProxy::forceMediaLoad()
{
    if (!lockedBitmapSource())
        reload(true);
}

boost::shared_ptr<BitmapSource> FileImageProxy::bitmapSource()
{
    if (!reload(false))
        return {};
    return lockedBitmapSource();
}

bool FileImageProxy::loadFailed() const
{
    boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
    return m_load_failed;
}

void FileImageProxy::beginImageLoading()
{
    setLoaded(false);
    m_load_failed = false;
    // The task gets a weak pointer, so a queued load does not keep an abandoned proxy alive.
    m_work_unit = std::make_shared<ImageLoaderTask>(m_url, weak_from_this());
    imageLoadingTaskPoolInstance()->addTask(m_work_unit);
}

void FileImageProxy::removeWorkUnit()
{
    if (!m_work_unit)
        return;
    imageLoadingTaskPoolInstance()->removeTask(m_work_unit);
    m_work_unit.reset();
    setLoaded(false);
}

void FileImageProxy::setLoaded(bool loaded)
{
    // Changing the flag under the waiters' mutex means no wake-up is lost between their test and
    // their sleep.
    boost::lock_guard<boost::mutex> lock(m_loaded_mutex);
    m_loaded = loaded;
    if (loaded)
        m_loaded_condition.notify_all();
}

boost::shared_ptr<BitmapSource> FileImageProxy::lockedBitmapSource() const
{
    boost::lock_guard<boost::recursive_mutex> lock(m_state_mutex);
    return m_bitmap_source;
}

} // namespace Orbel::Imaging
