#include "MotionFramework/PhotoClips/ImageSetEntryGraphic.h"

#include "Imaging/Loading/ImageProxy.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/PhotoPlaceholder.h"
#include "OrbelFoundation/MainThreadQueue.h"

namespace Orbel::MotionFramework {

ImageSetEntryGraphic::ImageSetEntryGraphic(const std::shared_ptr<const ImageSetEntry>& entry)
    : m_entry(entry)
{
}

ImageSetEntryGraphic::~ImageSetEntryGraphic() = default;

ImageModelPtr ImageSetEntryGraphic::imageModel()
{
    if (m_image_model)
        return m_image_model;
    // A file that is gone never loads: it shows as missing, as rendering draws it, and starts no load.
    if (!m_entry->available()) {
        m_image_model = m_entry->imageModel();
        return m_image_model;
    }
    const auto proxy = m_entry->imageProxy();
    // Nor is a file that did not decode loaded again: it shows as rendering draws it.
    if (proxy && proxy->loadFailed()) {
        m_image_model = m_entry->missingImageModel();
        return m_image_model;
    }
    if (proxy && !m_load_connection.connected()) {
        // Connected before the load can start, so its end is never missed. Reported on a loader
        // thread with the proxy's lock held: only post, holding this weakly.
        const std::weak_ptr<ImageSetEntryGraphic> weak = weak_from_this();
        m_load_connection =
            proxy->connectLoadStateChangedObserver([weak](const boost::shared_ptr<Imaging::ImageProxy>&) {
                Foundation::PerformFunctionOnMainThread([weak] {
                    if (const auto graphic = weak.lock())
                        graphic->pictureLoaded();
                });
            });
    }
    // bitmapSource() starts the load when the picture is not there yet.
    if (proxy && proxy->bitmapSource()) {
        m_load_connection.disconnect();
        m_image_model = m_entry->imageModel();
        m_is_full_picture = true;
        return m_image_model;
    }
    m_image_model = photoPlaceholderImageModel(m_entry->thumbnailImageModel(), m_entry->naturalSize(), L"Loading...");
    return m_image_model;
}

void ImageSetEntryGraphic::pictureLoaded()
{
    if (m_is_full_picture)
        return;
    // Gone while it loaded: shown as missing, and the load is not started again.
    if (!m_entry->available()) {
        m_load_connection.disconnect();
        m_image_model = m_entry->imageModel();
        m_changed_signal();
        return;
    }
    const auto proxy = m_entry->imageProxy();
    // A file that does not decode: shown as rendering draws it, and not loaded again (a new file is a
    // new proxy).
    if (proxy && proxy->loadFailed()) {
        m_load_connection.disconnect();
        m_image_model = m_entry->missingImageModel();
        m_changed_signal();
        return;
    }
    if (!proxy || !proxy->bitmapSource())
        return;
    m_load_connection.disconnect();
    m_image_model = m_entry->imageModel();
    m_is_full_picture = true;
    m_changed_signal();
}

} // namespace Orbel::MotionFramework
