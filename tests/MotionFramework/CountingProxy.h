#pragma once
// A photo's proxy for the playback tests that counts its loads and the drops of its image (the cache
// manager drops it when its last retain goes); a closed proxy holds its load until opened.
// Thread contract: thread-safe.
#include <boost/shared_ptr.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "Imaging/Loading/ImageProxy.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

namespace MotionTest {

class CountingProxy : public Orbel::Imaging::ImageProxy {
public:
    boost::shared_ptr<ImageProxy> copy() const override { return {}; }
    Orbel::geometry::Rectangle naturalBounds() const override { return Orbel::geometry::Rectangle(0, 0, 8, 6); }
    Orbel::Foundation::URL URL() const override { return {}; }
    void loadImage(const Orbel::Foundation::URL&) override {}
    void releaseImage() override { ++drops; }
    bool dropImage() override
    {
        ++drops;
        return false;
    }
    bool reload(bool) override { return true; }
    bool isMediaLoaded() const override { return loads > 0; }
    void forceMediaLoad() override
    {
        ++loads;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return !m_closed; });
    }
    boost::shared_ptr<Orbel::Imaging::BitmapSource> bitmapSource() override { return {}; }

    void close()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = false;
        m_opened.notify_all();
    }

    std::atomic<int> loads{0};
    std::atomic<int> drops{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_closed = false;
};

} // namespace MotionTest
