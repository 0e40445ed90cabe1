#pragma once
// The blurred, shrunk levels of photos that drawings of the same photo at nearby scales share, bounded in
// bytes (and in entries): the levels used least recently are dropped first. A level asked for while another thread builds
// it is waited for, so each is built once. Thread-safe.
#include <QImage>

#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace Orbel::Imaging {

// One level: the photo (QImage::cacheKey, unique for the life of the process), the blur's weights and the
// level's steps of scale down each axis.
struct BlurredLevelKey {
    qint64 image = 0;
    std::vector<int> kernel;
    int columnStep = 0;
    int rowStep = 0;

    bool operator<(const BlurredLevelKey& other) const
    {
        return std::tie(image, kernel, columnStep, rowStep)
            < std::tie(other.image, other.kernel, other.columnStep, other.rowStep);
    }
};

class BlurredLevelCache {
public:
    using Level = std::shared_ptr<const QImage>;

    explicit BlurredLevelCache(std::size_t byteBound);
    BlurredLevelCache(const BlurredLevelCache&) = delete;
    BlurredLevelCache& operator=(const BlurredLevelCache&) = delete;

    // The one the render threads share (made once, never freed).
    static BlurredLevelCache& shared();

    // The level of the key, made by `build` where none is kept (a null image: it cannot be made, which is
    // kept too). Null where it cannot be made. A level larger than the bound is handed out but not kept.
    Level level(const BlurredLevelKey& key, const std::function<QImage()>& build);

    std::size_t bytes() const;
    std::size_t levelCount() const;
    // How many levels were built since the cache was made.
    std::size_t builds() const;

private:
    struct Entry {
        std::shared_future<Level> level;
        bool built = false;
        std::size_t bytes = 0;
        std::list<BlurredLevelKey>::iterator use;
    };

    // The entry of a level whose build failed, removed.
    void forget(const BlurredLevelKey& key);
    // Drops the least recently used built levels until the bytes fit the bound. Lock held.
    void trim();

    const std::size_t m_byte_bound;
    mutable std::mutex m_mutex;
    std::map<BlurredLevelKey, Entry> m_entries;
    // Most recently used first.
    std::list<BlurredLevelKey> m_uses;
    std::size_t m_bytes = 0;
    std::size_t m_builds = 0;
};

} // namespace Orbel::Imaging
