// The photo entry's thumbnail: built on the thumbnail pool from the file itself, kept by the loader,
// stored as JPEG bytes in the document.
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Loading/DataLoader.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/MainThreadQueue.h"

#include <algorithm>

namespace Orbel::MotionFramework {

using geometry::Size;

const std::shared_ptr<ThumbnailLoader>& ImageSetEntry::thumbnailLoader() const
{
    if (!m_thumbnail_loader) {
        const auto self = std::static_pointer_cast<ImageSetEntry>(
            std::const_pointer_cast<Foundation::Observable>(weak_from_this().lock()));
        m_thumbnail_loader = std::make_shared<ThumbnailLoader>(self);
    }
    return m_thumbnail_loader;
}

void ImageSetEntry::updateThumbnailSource() const
{
    const std::lock_guard<std::mutex> lock(m_thumbnail_source_mutex);
    m_thumbnail_url = URL();
    m_thumbnail_transpose_type = m_transpose_type;
}

void ImageSetEntry::releaseThumbnail()
{
    // The new source first: a build that starts after the release must read it.
    updateThumbnailSource();
    if (m_thumbnail_loader)
        m_thumbnail_loader->releaseThumbnail();
}

ImageModelPtr ImageSetEntry::thumbnailImageModel() const
{
    updateThumbnailSource();
    return thumbnailLoader()->tryThumbnail();
}

Foundation::Data ImageSetEntry::thumbnailData() const
{
    return m_thumbnail_loader ? m_thumbnail_loader->thumbnailData() : Foundation::Data();
}

void ImageSetEntry::setThumbnailData(const Foundation::Data& thumbnail)
{
    updateThumbnailSource();
    thumbnailLoader()->setThumbnailData(thumbnail);
}

ImageModelPtr ImageSetEntry::imageModelForThumbnailWithSize(unsigned int size)
{
    Foundation::URL url;
    int type = ROTATE_0;
    {
        const std::lock_guard<std::mutex> lock(m_thumbnail_source_mutex);
        url = m_thumbnail_url;
        type = m_thumbnail_transpose_type;
    }
    if (url.isEmpty() || size == 0)
        return {};
    // Decoded apart from the entry's proxy, whose state belongs to the main thread.
    const boost::shared_ptr<Imaging::BitmapSource> bitmap = Imaging::DataLoader::instance().bitmapSourceForURL(url);
    if (!bitmap)
        return {};
    auto* factory = Imaging::ImageModelFactory::instance();
    const ImageModelPtr stored = factory->imageModelFromBitmapSource(bitmap);
    const Size raw = stored->extent().size;
    if (!(raw.width > 0) || !(raw.height > 0))
        return {};
    const Size upright = isTransposing(type) ? Size(raw.height, raw.width) : raw;
    const double scale = double(size) / std::max(upright.width, upright.height);
    // The newest builder applies first: orient, then shrink into the square's corner.
    geometry::AffineTransform transform;
    transform.scale(scale, scale, 1);
    transform.prepend(orientationTransform(type, raw));
    // The crop drops the rounding noise of the quarter turns, which would widen the flattened picture.
    const geometry::Rectangle fitted(0, 0, float(upright.width * scale), float(upright.height * scale));
    return factory->imageModelCroppedBy(factory->imageModelTransformedBy(stored, transform), fitted);
}

void ImageSetEntry::thumbnailLoaded(std::weak_ptr<ThumbnailLoader>)
{
    const std::weak_ptr<Foundation::Observable> weak = weak_from_this();
    Foundation::PerformFunctionOnMainThread([weak] {
        if (const auto observable = weak.lock())
            std::static_pointer_cast<ImageSetEntry>(observable)->changedSignal()(true);
    });
}

} // namespace Orbel::MotionFramework
