#pragma once
// The image proxy of a photo file, or of photo bytes held in memory under a URL.
// Thread contract: thread-safe (see ImageProxy). m_state_mutex is taken before m_loaded_mutex.
#include "Imaging/Loading/DataLoader.h"
#include "Imaging/Loading/ImageProxy.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <condition_variable>
#include <memory>

namespace Orbel::Foundation {
class Task;
}

namespace Orbel::Imaging {

// unloaded: no bitmap, no task, not loaded     loading: task set, not loaded
// loaded: bitmap set, loaded                   failed: no bitmap, no task, loaded
class FileImageProxy : public ImageProxy {
public:
    // Natural bounds from the file's pixel size (the file header is read, not decoded).
    explicit FileImageProxy(const Foundation::URL& url);
    FileImageProxy(const Foundation::URL& url, const geometry::Rectangle& naturalBounds);
    // Loads from the bytes, which other proxies of the URL also find while this proxy lives.
    FileImageProxy(const Foundation::Data& data, const Foundation::URL& url, const geometry::Rectangle& naturalBounds);
    ~FileImageProxy() override;

    boost::shared_ptr<ImageProxy> copy() const override;
    geometry::Rectangle naturalBounds() const override;
    Foundation::URL URL() const override;
    void loadImage(const Foundation::URL& url) override;
    void releaseImage() override;
    bool dropImage() override;
    bool reload(bool wait) override;
    bool isMediaLoaded() const override;
    void forceMediaLoad() override;
    boost::shared_ptr<BitmapSource> bitmapSource() override;
    bool loadFailed() const override;

private:
    // Needs m_state_mutex held.
    void beginImageLoading();
    // Needs m_state_mutex held.
    void removeWorkUnit();
    void setLoaded(bool loaded);
    boost::shared_ptr<BitmapSource> lockedBitmapSource() const;

    const Foundation::URL m_url;
    const geometry::Rectangle m_natural_bounds;
    std::shared_ptr<Foundation::Task> m_work_unit;
    Foundation::Data m_data;
    DataLoader::Registration m_data_registration = 0;
    mutable boost::recursive_mutex m_state_mutex;
    boost::mutex m_loaded_mutex;
    std::condition_variable_any m_loaded_condition;
    bool m_loaded = false;
    // Set by a load that ended without a bitmap, cleared when the next starts; under m_state_mutex.
    bool m_load_failed = false;
    boost::shared_ptr<BitmapSource> m_bitmap_source;
};

} // namespace Orbel::Imaging
