/*
 * Passes load-state changes to the connected observers and reads an image file's size from its
 * properties.
 */
#include "Imaging/Loading/ImageProxy.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"

namespace Orbel::Imaging {

boost::signals2::connection ImageProxy::connectLoadStateChangedObserver(const LoadStateChangedObserver& observer)
{
    return m_load_state_changed.connect(observer);
}

void ImageProxy::notifyLoadStateChanged()
{
    // Needs a proxy owned by a shared_ptr; in a constructor or destructor shared_from_this would
    // throw.
    m_load_state_changed(shared_from_this());
}

geometry::Size sizeOfImageAtURL(const Foundation::URL& url)
{
    DoThrowAt("Imaging/ImageProxy", 197, url.isLocalFileURL());
    const ImageSourceProperties image_source_properties(url.localFile());
    // Checked before the size is used, so an unreadable file does not yield meaningless bounds.
    DoThrowAt("Imaging/ImageProxy", 199, image_source_properties.valid());
    return image_source_properties.naturalSize();
}

} // namespace Orbel::Imaging
