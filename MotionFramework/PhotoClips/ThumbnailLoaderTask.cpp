/*
 * Runs one queued load: the weak loader is locked, loadThumbnail is called, and whatever it throws
 * is logged.
 */
#include "MotionFramework/PhotoClips/ThumbnailLoaderTask.h"

#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/ExceptionManager.h"

namespace Orbel::MotionFramework {

ThumbnailLoaderTask::ThumbnailLoaderTask(const std::weak_ptr<ThumbnailLoader>& loader)
    : m_loader(loader)
{
}

ThumbnailLoaderTask::~ThumbnailLoaderTask() = default;

void ThumbnailLoaderTask::run()
{
    try {
        // Held until the load returns, so the loader outlives its own work.
        if (const std::shared_ptr<ThumbnailLoader> loader = m_loader.lock()) {
            // Declared inside the block, so it is destroyed before the loader reference is
            // dropped.
            Foundation::AutoMemoryPool pool;
            loader->loadThumbnail();
        }
    } catch (...) {
        // loadThumbnail has already cleared its queued flag before rethrowing.
        Foundation::ExceptionManager::instance().logStandardException("ThumbnailLoaderTask::run");
    }
}

} // namespace Orbel::MotionFramework
