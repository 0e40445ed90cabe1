#pragma once
// The picture of a photo entry for views: the upright photo once loaded; until then its thumbnail with
// "Loading..." over it, while the photo loads in the background; the entry's "Missing" placeholder when
// its file is gone or does not decode (loaded once, not again until the file changes). Made anew for each
// view.
// Thread contract: main thread only; the load report arrives through the main-thread queue.
#include <memory>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "MotionFramework/Core/RenderingTypes.h"

namespace Orbel::MotionFramework {

class ImageSetEntry;

class ImageSetEntryGraphic : public std::enable_shared_from_this<ImageSetEntryGraphic> {
public:
    using ChangedSignal = boost::signals2::signal<void()>;

    explicit ImageSetEntryGraphic(const std::shared_ptr<const ImageSetEntry>& entry);
    ~ImageSetEntryGraphic();

    // Computed on first use and kept; the placeholder starts the photo's loading.
    ImageModelPtr imageModel();
    // Emitted when the full picture, or the "Missing" placeholder, replaced "Loading...".
    ChangedSignal& changedSignal() { return m_changed_signal; }

private:
    void pictureLoaded();

    std::shared_ptr<const ImageSetEntry> m_entry;
    ImageModelPtr m_image_model;
    bool m_is_full_picture = false;
    boost::signals2::scoped_connection m_load_connection;
    ChangedSignal m_changed_signal;
};

} // namespace Orbel::MotionFramework
