#pragma once
// A stand-in owner for thumbnail loaders and a way to wait until the thumbnail pool has run everything
// queued so far.
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderInterface.h"
#include "OrbelFoundation/ThreadingTestTools.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace ThumbnailTest {

using Orbel::MotionFramework::ImageModelPtr;
using Orbel::MotionFramework::ThumbnailLoader;

// What a fake owner saw; kept apart from the owner so that a test can read it after the owner is gone.
struct OwnerLog {
    std::atomic<int> asked{0};
    std::atomic<int> loaded{0};
    std::atomic<unsigned int> lastSize{0};
    std::atomic<bool> destroyed{false};
};

// Gives the picture it holds (or throws, when asked to); blocks in the picture call while `hold` is set
// and its gate is closed.
class FakeOwner : public Orbel::MotionFramework::ThumbnailLoaderInterface {
public:
    explicit FakeOwner(std::shared_ptr<OwnerLog> ownerLog, bool hold = false)
        : log(std::move(ownerLog))
        , m_hold(hold)
    {
    }
    ~FakeOwner() { log->destroyed = true; }

    ImageModelPtr imageModelForThumbnailWithSize(unsigned int size) override
    {
        log->lastSize = size;
        ++log->asked;
        if (m_hold)
            release.wait();
        if (failing)
            throw std::runtime_error("no picture today");
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_picture;
    }

    void thumbnailLoaded(std::weak_ptr<ThumbnailLoader> loader) override
    {
        if (!loader.expired())
            ++log->loaded;
    }

    void setPicture(const ImageModelPtr& picture)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_picture = picture;
    }

    const std::shared_ptr<OwnerLog> log;
    ThreadingTest::Gate release;
    std::atomic<bool> failing{false};

private:
    const bool m_hold;
    std::mutex m_mutex;
    ImageModelPtr m_picture;
};

// Returns once every task queued on the thumbnail pool before the call has finished: two tasks that
// wait for each other can only run together when both threads are free of earlier work.
void drainThumbnailPool();

} // namespace ThumbnailTest
