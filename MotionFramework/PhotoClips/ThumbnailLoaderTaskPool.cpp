#include "MotionFramework/PhotoClips/ThumbnailLoaderTaskPool.h"

#include "OrbelFoundation/TaskPool.h"

#include <boost/thread/once.hpp>

namespace Orbel::MotionFramework {

namespace {

const unsigned int ThumbnailThreadCount = 2;

// Never destroyed: a worker may still be building a thumbnail while the process exits, and joining it
// from a static destructor would run that work against statics already gone.
std::shared_ptr<Foundation::TaskPool>* thumbnail_loader_task_pool = nullptr;
// boost's once-flag stays unset when the creation throws, so the next call tries again.
boost::once_flag once_flag_thumbnail_loader_task_pool = BOOST_ONCE_INIT;

void initializeThumbnailLoaderTaskPool()
{
    auto pool = std::make_shared<Foundation::TaskPool>(ThumbnailThreadCount);
    thumbnail_loader_task_pool = new std::shared_ptr<Foundation::TaskPool>(std::move(pool));
}

} // namespace

std::shared_ptr<Foundation::TaskPool> thumbnailLoaderTaskPoolInstance()
{
    boost::call_once(once_flag_thumbnail_loader_task_pool, &initializeThumbnailLoaderTaskPool);
    return *thumbnail_loader_task_pool;
}

} // namespace Orbel::MotionFramework
