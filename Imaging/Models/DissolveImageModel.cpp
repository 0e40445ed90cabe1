/*
 * Mixes two models at draw time: a side that is a null model is passed over and the other drawn
 * directly, otherwise both go to the context with the weight. Extent and preloading take in both
 * sides and ignore the weight.
 */
#include "Imaging/Models/DissolveImageModel.h"

#include "Imaging/Models/NullImageModel.h"
#include "Imaging/Painter/GraphicsContext.h"

#include <ostream>

namespace Orbel::Imaging {

namespace {
bool isNullModel(const boost::shared_ptr<ImageModel>& model)
{
    // An empty pointer gives false here, so it does not count as a null model; both sides have to
    // point at a model.
    return dynamic_cast<const NullImageModel*>(model.get()) != nullptr;
}
} // namespace

DissolveImageModel::DissolveImageModel(const boost::shared_ptr<ImageModel>& from,
                                       const boost::shared_ptr<ImageModel>& to, float weight)
    : m_from_image_model(from)
    , m_to_image_model(to)
    , m_weight(weight)
{
}

std::ostream& DissolveImageModel::descriptionStream(std::ostream& stream) const
{
    return stream << "DissolveImageModel { " << static_cast<const void*>(m_from_image_model.get()) << ", "
                  << static_cast<const void*>(m_to_image_model.get()) << ", weight=" << m_weight << " }";
}

geometry::Rectangle DissolveImageModel::extent() const
{
    return m_from_image_model->extent().unionRectangle(m_to_image_model->extent());
}

void DissolveImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_from_image_model->preloadToGraphicsContext(context, value);
    m_to_image_model->preloadToGraphicsContext(context, value);
}

void DissolveImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                               const TransformAndClipList& list)
{
    // With null models on both sides this branch is the one taken. With a null `to` and a weight
    // of 0.3, `from` is drawn at full strength, not at 70 percent.
    if (isNullModel(m_to_image_model)) {
        m_from_image_model->drawToGraphicsContext(context, list);
        return;
    }
    if (isNullModel(m_from_image_model)) {
        m_to_image_model->drawToGraphicsContext(context, list);
        return;
    }
    context->drawDissolveTransition(m_from_image_model, m_to_image_model, list, m_weight);
}

} // namespace Orbel::Imaging
