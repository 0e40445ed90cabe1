#pragma once
// The process-wide pool of two threads that builds every thumbnail.
#include <memory>

namespace Orbel::Foundation {
class TaskPool;
}

namespace Orbel::MotionFramework {

// Created on the first call (a failed creation is tried again at the next call) and kept until the
// process ends. Thread-safe.
std::shared_ptr<Foundation::TaskPool> thumbnailLoaderTaskPoolInstance();

} // namespace Orbel::MotionFramework
