#pragma once
// A photo that is decoded only when asked, on the loading threads, and dropped when nobody retains it.
// Thread contract: thread-safe. The load-state signal fires on a loader thread when a load ends and on
// the releasing thread when the bitmap is dropped, never with the proxy's lock held; observers only post
// to the main thread (they must not block on it, nor wait for other proxies).
#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

namespace Orbel::Foundation {
class URL;
}
namespace Orbel::geometry {
struct Rectangle;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Imaging {

class BitmapSource;

class ImageProxy : public boost::enable_shared_from_this<ImageProxy> {
public:
    using LoadStateChangedObserver = boost::function<void(const boost::shared_ptr<ImageProxy>&)>;

    // An unloaded proxy of the same photo.
    virtual boost::shared_ptr<ImageProxy> copy() const = 0;
    virtual geometry::Rectangle naturalBounds() const = 0;
    virtual Foundation::URL URL() const = 0;
    // Decodes the photo; runs on a loader thread.
    virtual void loadImage(const Foundation::URL& url) = 0;
    // Drops the bitmap and any pending load; signals when a bitmap was dropped.
    virtual void releaseImage() = 0;
    // releaseImage without the signal, for callers that decide under a lock of their own: true when a
    // bitmap was dropped, and the caller then calls notifyLoadStateChanged once its lock is released.
    virtual bool dropImage() = 0;
    // Starts a load when neither loaded nor loading; with wait, blocks until the load ends (at most
    // 30 seconds). True when the bitmap is there.
    virtual bool reload(bool wait) = 0;
    virtual bool isMediaLoaded() const = 0;
    // Blocks until loaded or failed (at most 30 seconds).
    virtual void forceMediaLoad() = 0;
    // The bitmap when loaded, else null (and the load is started); never blocks on the loader.
    virtual boost::shared_ptr<BitmapSource> bitmapSource() = 0;
    // Whether the last load ended without a bitmap (the photo does not decode), until another starts;
    // starts nothing.
    virtual bool loadFailed() const { return false; }

    boost::signals2::connection connectLoadStateChangedObserver(const LoadStateChangedObserver& observer);
    void notifyLoadStateChanged();

protected:
    virtual ~ImageProxy() = default;

    boost::signals2::signal<void(const boost::shared_ptr<ImageProxy>&)> m_load_state_changed;
};

// The pixel size of a local image file, read without decoding. Fails a check for a URL that is not a
// local file and for a file that cannot be read as an image.
geometry::Size sizeOfImageAtURL(const Foundation::URL& url);

} // namespace Orbel::Imaging
