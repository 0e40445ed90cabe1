#pragma once
// One thumbnail build on the thumbnail pool. It holds its loader weakly: a loader destroyed while the
// task waits in the queue leaves the task nothing to do.
#include "OrbelFoundation/Task.h"

#include <memory>

namespace Orbel::MotionFramework {

class ThumbnailLoader;

class ThumbnailLoaderTask : public Foundation::Task {
public:
    explicit ThumbnailLoaderTask(const std::weak_ptr<ThumbnailLoader>& loader);
    ~ThumbnailLoaderTask() override;

    // Builds the loader's thumbnail when the loader still exists; failures are reported, never thrown.
    void run() override;

private:
    std::weak_ptr<ThumbnailLoader> m_loader;
};

} // namespace Orbel::MotionFramework
