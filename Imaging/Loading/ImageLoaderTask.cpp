/*
 * Runs photo loads on a shared pool created on first use. A task locks its weak proxy pointer and
 * hands its URL to loadImage, which stores the result in the proxy.
 */
#include "Imaging/Loading/ImageLoaderTask.h"

#include "Imaging/Loading/ImageProxy.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/TaskPool.h"

#include <mutex>

namespace Orbel::Imaging {

namespace {

std::once_flag once_flag_image_loading_task_pool;
// Never destroyed: its threads may still be loading when static destructors run.
std::shared_ptr<Foundation::TaskPool>* image_loading_task_pool = nullptr;

void initializeImageLoadingTaskPool()
{
    image_loading_task_pool = new std::shared_ptr<Foundation::TaskPool>(std::make_shared<Foundation::TaskPool>(2));
}

} // namespace

const std::shared_ptr<Foundation::TaskPool>& imageLoadingTaskPoolInstance()
{
    std::call_once(once_flag_image_loading_task_pool, initializeImageLoadingTaskPool);
    return *image_loading_task_pool;
}

ImageLoaderTask::ImageLoaderTask(const Foundation::URL& url, const boost::weak_ptr<ImageProxy>& proxy)
    : m_url(url)
    , m_proxy(proxy)
{
}

void ImageLoaderTask::run()
{
    try {
        // This reference may turn out to be the last one, in which case the proxy is destroyed on
        // the loader thread.
        const boost::shared_ptr<ImageProxy> proxy = m_proxy.lock();
        if (!proxy)
            return;
        proxy->loadImage(m_url);
    } catch (...) {
        // FileImageProxy catches decoding errors itself, but an exception from a load-state
        // observer can still arrive here.
        Foundation::ExceptionManager::instance().logStandardException("ImageLoaderTask::run");
    }
}

} // namespace Orbel::Imaging
