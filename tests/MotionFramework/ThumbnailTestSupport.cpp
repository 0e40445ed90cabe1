#include "ThumbnailTestSupport.h"

#include "MotionFramework/PhotoClips/ThumbnailLoaderTaskPool.h"
#include "OrbelFoundation/TaskPool.h"

#include <thread>

// For every suite of the motion model's tests (this file is linked into each). Qt's own locks are futexes
// the thread sanitizer cannot see, so the decoders' and painters' shared caches look racy inside Qt; Mesa's
// software rasterizer hands work to threads of its own through futexes as well, so its fences look racy
// when a drawing list ends. Our code is still checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\n"
           "called_from_lib:libQt5Gui.so.5\n"
           "called_from_lib:swrast_dri.so\n";
}

namespace ThumbnailTest {

namespace {

class MeetingTask : public Orbel::Foundation::Task {
public:
    explicit MeetingTask(std::shared_ptr<std::atomic<int>> arrived)
        : m_arrived(std::move(arrived))
    {
    }

    void run() override
    {
        ++*m_arrived;
        while (*m_arrived < 2)
            std::this_thread::yield();
    }

private:
    std::shared_ptr<std::atomic<int>> m_arrived;
};

} // namespace

void drainThumbnailPool()
{
    const auto pool = Orbel::MotionFramework::thumbnailLoaderTaskPoolInstance();
    const auto arrived = std::make_shared<std::atomic<int>>(0);
    const auto first = std::make_shared<MeetingTask>(arrived);
    const auto second = std::make_shared<MeetingTask>(arrived);
    pool->addTask(first);
    pool->addTask(second);
    first->wait();
    second->wait();
}

} // namespace ThumbnailTest
