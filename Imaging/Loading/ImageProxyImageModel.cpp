/*
 * Presents an image proxy as a drawable model. The constructor retains the proxy with
 * ImageCacheManager and the destructor releases it, so the two calls must stay paired. Extent and
 * cache signature come from the proxy without loading the photo, while drawing waits for it.
 */
#include "Imaging/Loading/ImageProxyImageModel.h"

#include "Imaging/Loading/ImageCacheManager.h"
#include "Imaging/Loading/ImageProxy.h"
#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Models/IncompleteDraws.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Exception.h"

#include <ostream>

namespace Orbel::Imaging {

ImageProxyImageModel::ImageProxyImageModel(const boost::shared_ptr<ImageProxy>& image_proxy)
    : m_image_proxy(image_proxy)
{
    // Checked before the retain, since a null proxy could not be released later.
    DoThrowAt("Imaging/ImageModel", 401, image_proxy != NULL);
    ImageCacheManager::instance().retainImageProxy(m_image_proxy);
}

ImageProxyImageModel::~ImageProxyImageModel()
{
    ImageCacheManager::instance().releaseImageProxy(m_image_proxy);
}

std::ostream& ImageProxyImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "ImageProxyImageModel { IMAGE_PROXY }";
}

ImageModelCacheSignature ImageProxyImageModel::cacheSignature() const
{
    ImageModelCacheSignature signature;
    // Built from values, not the proxy's address, so separate proxies of one URL with equal bounds
    // give the same entries.
    signature.append(ImageModelCacheURLValue::create(m_image_proxy->URL()));
    signature.append(ImageModelCacheRectangleValue::create(m_image_proxy->naturalBounds()));
    return signature;
}

geometry::Rectangle ImageProxyImageModel::extent() const
{
    return m_image_proxy->naturalBounds();
}

void ImageProxyImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                 const TransformAndClipList& list)
{
    // Can return without a bitmap, after a failure or the time limit, hence the test below.
    m_image_proxy->forceMediaLoad();
    // This reference keeps the bitmap alive through the draw, even if another thread drops it from
    // the proxy.
    const boost::shared_ptr<BitmapSource> source = m_image_proxy->bitmapSource();
    if (source)
        context->drawBitmapSource(source, list);
    else
        NoteIncompleteDraw();
}

boost::shared_ptr<BitmapSource> ImageProxyImageModel::bitmapSource()
{
    return m_image_proxy->bitmapSource();
}

boost::shared_ptr<BitmapSource> ImageProxyImageModel::loadedBitmapSource()
{
    // Blocks like drawing does, unlike bitmapSource, and the result can still be null.
    m_image_proxy->forceMediaLoad();
    return m_image_proxy->bitmapSource();
}

} // namespace Orbel::Imaging
