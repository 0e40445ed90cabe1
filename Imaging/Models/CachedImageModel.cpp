/*
 * Wraps a model and, on drawing, replaces it with a flattened one, taken from the shared cache
 * when the signature is found there and otherwise made by the factory. Description, signature,
 * extent and preloading go straight to the wrapped model, so the wrapper looks the same as its
 * input to the rest of the graph.
 */
#include "Imaging/Models/CachedImageModel.h"

#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/IncompleteDraws.h"
#include "OrbelFoundation/AutoMemoryPool.h"

#include <ostream>

namespace Orbel::Imaging {

CachedImageModel::CachedImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                   const boost::shared_ptr<ImageModelCache>& cache)
    : m_cache(cache)
    , m_image_model(imageModel)
{
}

std::ostream& CachedImageModel::descriptionStream(std::ostream& stream) const
{
    stream << "CachedImageModel { ";
    m_image_model->descriptionStream(stream);
    return stream << " }";
}

ImageModelCacheSignature CachedImageModel::cacheSignature() const
{
    return m_image_model->cacheSignature();
}

geometry::Rectangle CachedImageModel::extent() const
{
    return m_image_model->extent();
}

void CachedImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
}

void CachedImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                             const TransformAndClipList& list)
{
    // The same signature serves the lookup and the later insert, so the result is stored under the
    // key that was searched.
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    if (!m_flattened_image_model)
        m_flattened_image_model = m_cache->imageModelForSignature(signature);
    if (m_flattened_image_model) {
        m_flattened_image_model->drawToGraphicsContext(context, list);
        return;
    }

    // Declared outside the block so that the result outlives the pool and can still be drawn after
    // it.
    boost::shared_ptr<ImageModel> flattened;
    bool complete = false;
    {
        Foundation::AutoMemoryPool pool;
        // The count must be read before flattening: if it goes from 5 to 6 meanwhile, the result
        // is incomplete.
        const unsigned long incompleteBefore = IncompleteDrawCount();
        flattened = ImageModelFactory::instance()->flattenedImageModelFromImageModel(m_image_model);
        complete = IncompleteDrawCount() == incompleteBefore;
        if (complete) {
            m_flattened_image_model = flattened;
            m_cache->insertImageModelWithSignature(flattened, signature);
        }
    }
    // An incomplete flattening (a photo that did not load) is shown this once and kept nowhere.
    flattened->drawToGraphicsContext(context, list);
}

} // namespace Orbel::Imaging
