/*
 * Joins two or three models into one picture by handing them together to the graphics context, one
 * call for each draw; the pixel arithmetic is the context's work. The four types follow one
 * pattern: the constructor requires its inputs, the extent is the union of foreground and
 * background, and preloading goes to each input in turn. Only CompositeOverImageModel builds a
 * signature here, from both inputs and the mode. The inputs are held by shared pointers, so one
 * model may appear in several composites.
 */
#include "Imaging/Models/CompositeImageModels.h"

#include "Imaging/Models/ImageModelCacheValue.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/Exception.h"

#include <ostream>

namespace Orbel::Imaging {

namespace {

// The smallest area that holds both pictures: a foreground of 100 by 50 at (0, 0) and a background
// of 100 by 100 at (50, 20) give 150 by 120 at (0, 0). It takes references, so it relies on the
// constructors having required non-null inputs.
geometry::Rectangle unionOfExtents(const ImageModel& foreground, const ImageModel& background)
{
    return foreground.extent().unionRectangle(background.extent());
}

// "<name> { foreground=<description>, background=<description>"
std::ostream& describePair(std::ostream& stream, const char* name, const ImageModel& foreground,
                           const ImageModel& background)
{
    stream << name << " { foreground=";
    foreground.descriptionStream(stream);
    stream << ", background=";
    // The closing brace is left to the caller, which may have more fields to add first.
    return background.descriptionStream(stream);
}

} // namespace

CompositeOverImageModel::CompositeOverImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                                 const boost::shared_ptr<ImageModel>& background_image_model,
                                                 CompositionMode mode)
    : m_image_model(imageModel)
    , m_background_image_model(background_image_model)
    , m_composition_mode(mode)
{
    // Neither input may be null, because the description, signature, extent and preloading
    // dereference both without a test.
    DoThrowAt("Imaging/ImageModel", 1410, m_image_model != NULL);
    DoThrowAt("Imaging/ImageModel", 1411, background_image_model != NULL);
}

std::ostream& CompositeOverImageModel::descriptionStream(std::ostream& stream) const
{
    describePair(stream, "CompositeOverImageModel", *m_image_model, *m_background_image_model);
    // The mode is printed as its enumerator's number, so the text changes meaning if the
    // enumeration is reordered.
    return stream << ", composition mode=" << static_cast<int>(m_composition_mode) << " }";
}

ImageModelCacheSignature CompositeOverImageModel::cacheSignature() const
{
    // The foreground's values come first, then the background's, then the mode. The order matters:
    // A over B is a different picture from B over A and must not get the same key.
    ImageModelCacheSignature signature = m_image_model->cacheSignature();
    signature << m_background_image_model->cacheSignature();
    // The tolerance is zero because modes are names, not amounts: modes 2 and 3 are no closer to
    // each other than 2 and 9.
    signature.append(ImageModelCacheUnsignedValue::create(static_cast<std::uint32_t>(m_composition_mode), 0));
    return signature;
}

geometry::Rectangle CompositeOverImageModel::extent() const
{
    return unionOfExtents(*m_image_model, *m_background_image_model);
}

void CompositeOverImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    // Both inputs get the full value; it is not divided between them.
    m_image_model->preloadToGraphicsContext(context, value);
    m_background_image_model->preloadToGraphicsContext(context, value);
}

void CompositeOverImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                    const TransformAndClipList& list)
{
    // The models are passed on undrawn, so it is up to the context when and where each one is
    // rendered.
    context->composited(m_image_model, m_background_image_model, m_composition_mode, list);
}

CompositeAddImageModel::CompositeAddImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                               const boost::shared_ptr<ImageModel>& background_image_model)
    : m_image_model(imageModel)
    , m_background_image_model(background_image_model)
{
    // As in the other composites, both inputs are required; a sum with nothing behind it has to be
    // built without this class.
    DoThrowAt("Imaging/ImageModel", 1456, m_image_model != NULL);
    DoThrowAt("Imaging/ImageModel", 1457, background_image_model != NULL);
}

std::ostream& CompositeAddImageModel::descriptionStream(std::ostream& stream) const
{
    describePair(stream, "CompositeAddImageModel", *m_image_model, *m_background_image_model);
    return stream << " }";
}

geometry::Rectangle CompositeAddImageModel::extent() const
{
    return unionOfExtents(*m_image_model, *m_background_image_model);
}

void CompositeAddImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
    m_background_image_model->preloadToGraphicsContext(context, value);
}

void CompositeAddImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                   const TransformAndClipList& list)
{
    // There is no mode to pass: the kind of composition is fixed by the method called.
    context->add(m_image_model, m_background_image_model, list);
}

CompositeMultiplyImageModel::CompositeMultiplyImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                                         const boost::shared_ptr<ImageModel>& background_image_model)
    : m_image_model(imageModel)
    , m_background_image_model(background_image_model)
{
    // Checked here, at construction, so that a missing input shows up where the graph is built and
    // not later, during a draw.
    DoThrowAt("Imaging/ImageModel", 1497, m_image_model != NULL);
    DoThrowAt("Imaging/ImageModel", 1498, background_image_model != NULL);
}

std::ostream& CompositeMultiplyImageModel::descriptionStream(std::ostream& stream) const
{
    describePair(stream, "CompositeMultiplyImageModel", *m_image_model, *m_background_image_model);
    return stream << " }";
}

geometry::Rectangle CompositeMultiplyImageModel::extent() const
{
    // This is the union, not the overlap, so the product reports the whole area of both inputs
    // even where only one of them lies.
    return unionOfExtents(*m_image_model, *m_background_image_model);
}

void CompositeMultiplyImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
    m_background_image_model->preloadToGraphicsContext(context, value);
}

void CompositeMultiplyImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                                        const TransformAndClipList& list)
{
    // The foreground goes first, as in the other two-input calls.
    context->multiply(m_image_model, m_background_image_model, list);
}

BlendedImageModel::BlendedImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                     const boost::shared_ptr<ImageModel>& background_image_model,
                                     const boost::shared_ptr<ImageModel>& mask_image_model)
    : m_image_model(imageModel)
    , m_background_image_model(background_image_model)
    , m_mask_image_model(mask_image_model)
{
    DoThrowAt("Imaging/ImageModel", 1540, m_image_model != NULL);
    DoThrowAt("Imaging/ImageModel", 1541, background_image_model != NULL);
    // The mask is required as well; there is no unmasked form of this model.
    DoThrowAt("Imaging/ImageModel", 1542, mask_image_model != NULL);
}

std::ostream& BlendedImageModel::descriptionStream(std::ostream& stream) const
{
    describePair(stream, "BlendedImageModel", *m_image_model, *m_background_image_model);
    // The mask goes in before the brace is closed, giving "BlendedImageModel { foreground=A,
    // background=B, mask=C }".
    stream << ", mask=";
    m_mask_image_model->descriptionStream(stream);
    return stream << " }";
}

geometry::Rectangle BlendedImageModel::extent() const
{
    // The mask's extent is left out: a mask 500 wide over two pictures that both span 0 to 100
    // still gives a width of 100.
    return unionOfExtents(*m_image_model, *m_background_image_model);
}

void BlendedImageModel::preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value)
{
    m_image_model->preloadToGraphicsContext(context, value);
    m_background_image_model->preloadToGraphicsContext(context, value);
    // The mask adds nothing to the extent, but the draw needs it like the other two, so it is
    // preloaded with them.
    m_mask_image_model->preloadToGraphicsContext(context, value);
}

void BlendedImageModel::drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context,
                                              const TransformAndClipList& list)
{
    // All three pointers have the same type, so only their order tells the context which one is
    // the mask.
    context->blend(m_image_model, m_background_image_model, m_mask_image_model, list);
}

} // namespace Orbel::Imaging
