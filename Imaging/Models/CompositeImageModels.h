#pragma once
// A foreground combined with a background: over in a composition mode, added, multiplied, or blended
// through a mask. Each reports the union of the foreground's and background's extents; a blend's mask
// does not count.
#include "Imaging/Models/ImageModel.h"

namespace Orbel::Imaging {

class CompositeOverImageModel : public ImageModel {
public:
    CompositeOverImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                            const boost::shared_ptr<ImageModel>& background_image_model, CompositionMode mode);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

    const boost::shared_ptr<ImageModel>& background() const { return m_background_image_model; }
    CompositionMode compositionMode() const { return m_composition_mode; }

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const boost::shared_ptr<ImageModel> m_background_image_model;
    const CompositionMode m_composition_mode;
};

// Never found in a cache (no signature of its own).
class CompositeAddImageModel : public ImageModel {
public:
    CompositeAddImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                           const boost::shared_ptr<ImageModel>& background_image_model);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const boost::shared_ptr<ImageModel> m_background_image_model;
};

// Never found in a cache (no signature of its own).
class CompositeMultiplyImageModel : public ImageModel {
public:
    CompositeMultiplyImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                                const boost::shared_ptr<ImageModel>& background_image_model);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const boost::shared_ptr<ImageModel> m_background_image_model;
};

// Never found in a cache (no signature of its own).
class BlendedImageModel : public ImageModel {
public:
    BlendedImageModel(const boost::shared_ptr<ImageModel>& imageModel,
                      const boost::shared_ptr<ImageModel>& background_image_model,
                      const boost::shared_ptr<ImageModel>& mask_image_model);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const boost::shared_ptr<ImageModel> m_background_image_model;
    const boost::shared_ptr<ImageModel> m_mask_image_model;
};

} // namespace Orbel::Imaging
