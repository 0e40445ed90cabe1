#pragma once
// Models that work on their input's pixels: a per-pixel function, mask and colour inversion, the
// first-form Gaussian blur and pixelation.
#include "Imaging/Models/SingleInputImageModel.h"

#include <boost/function.hpp>

namespace Orbel::Imaging {

// The caller describes the function's parameters in the signature it gives; equal inputs with equal
// given signatures are cached as the same image.
class PixelOperationImageModel : public SingleInputImageModel {
public:
    PixelOperationImageModel(const boost::shared_ptr<ImageModel>& imageModel, const ImageModelCacheSignature& signature,
                             PixelOperationFunction operation);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const ImageModelCacheSignature m_signature;
    const PixelOperationFunction m_operation;
};

class MaskInvertedImageModel : public SingleInputImageModel {
public:
    explicit MaskInvertedImageModel(const boost::shared_ptr<ImageModel>& imageModel);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;
};

// The context has no colour inversion: draws nothing.
class ColorInvertedImageModel : public SingleInputImageModel {
public:
    explicit ColorInvertedImageModel(const boost::shared_ptr<ImageModel>& imageModel);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;
};

// The first-form blur, superseded by the separable blur; the context has no operation for it: draws
// nothing.
class GaussianImageModel : public SingleInputImageModel {
public:
    GaussianImageModel(const boost::shared_ptr<ImageModel>& imageModel, float radius);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_radius;
};

class PixelateImageModel : public SingleInputImageModel {
public:
    PixelateImageModel(const boost::shared_ptr<ImageModel>& imageModel, float scale);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_scale;
};

} // namespace Orbel::Imaging
