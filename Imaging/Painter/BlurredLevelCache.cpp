#include "Imaging/Painter/BlurredLevelCache.h"

#include <exception>
#include <utility>

namespace Orbel::Imaging {

namespace {

// The 20-photo job on 8 render threads draws at most three photos at once, each from one or two levels of
// up to 24 MB (a 3000 x 2000 photo at full scale); most levels are far smaller.
constexpr std::size_t kSharedBlurredLevelBytes = std::size_t(64) << 20;
// Levels that could not be made are kept as empty entries: this many entries at most.
constexpr std::size_t kBlurredLevelMostEntries = 64;

} // namespace

BlurredLevelCache::BlurredLevelCache(std::size_t byteBound)
    : m_byte_bound(byteBound)
{
}

BlurredLevelCache& BlurredLevelCache::shared()
{
    static std::once_flag once;
    static BlurredLevelCache* cache = nullptr;
    std::call_once(once, [] { cache = new BlurredLevelCache(kSharedBlurredLevelBytes); });
    return *cache;
}

BlurredLevelCache::Level BlurredLevelCache::level(const BlurredLevelKey& key, const std::function<QImage()>& build)
{
    std::promise<Level> made;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto found = m_entries.find(key);
        if (found != m_entries.end()) {
            m_uses.splice(m_uses.begin(), m_uses, found->second.use);
            const std::shared_future<Level> kept = found->second.level;
            // Waited for outside the lock: another thread may be building it.
            lock.unlock();
            return kept.get();
        }
        m_uses.push_front(key);
        Entry entry;
        entry.level = made.get_future().share();
        entry.use = m_uses.begin();
        m_entries.emplace(key, std::move(entry));
        ++m_builds;
    }

    Level level;
    try {
        QImage image = build();
        if (!image.isNull())
            level = std::make_shared<const QImage>(std::move(image));
    } catch (...) {
        made.set_exception(std::current_exception());
        forget(key);
        throw;
    }
    made.set_value(level);
    const std::size_t bytes = level ? std::size_t(level->sizeInBytes()) : 0;

    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = m_entries.find(key);
    if (bytes > m_byte_bound) {
        m_uses.erase(entry->second.use);
        m_entries.erase(entry);
        return level;
    }
    entry->second.built = true;
    entry->second.bytes = bytes;
    m_bytes += bytes;
    trim();
    return level;
}

void BlurredLevelCache::forget(const BlurredLevelKey& key)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = m_entries.find(key);
    m_uses.erase(entry->second.use);
    m_entries.erase(entry);
}

void BlurredLevelCache::trim()
{
    auto use = m_uses.end();
    while ((m_bytes > m_byte_bound || m_entries.size() > kBlurredLevelMostEntries) && use != m_uses.begin()) {
        --use;
        const auto entry = m_entries.find(*use);
        // One being built is left to its builder.
        if (!entry->second.built)
            continue;
        m_bytes -= entry->second.bytes;
        m_entries.erase(entry);
        use = m_uses.erase(use);
    }
}

std::size_t BlurredLevelCache::bytes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

std::size_t BlurredLevelCache::levelCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

std::size_t BlurredLevelCache::builds() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_builds;
}

} // namespace Orbel::Imaging
