/*
 * Declares models that each share ownership of one input and hold one constant parameter. Parents
 * can share an input, since nothing here changes it after construction. Three of them add their
 * parameter to the input's signature and expose the input for code that walks the graph; the
 * scaling model does neither.
 */
#pragma once
// The single-input geometric models: transform, crop, clip and Lanczos scale. Their extents are not
// intersected with the input's: a crop reports its rectangle and a clip its path's bounds.
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"

namespace Orbel::Imaging {

// Moves, scales or turns its input without touching the input's own coordinates.
class TransformImageModel : public ImageModel {
public:
    TransformImageModel(const boost::shared_ptr<ImageModel>& image_model, const geometry::AffineTransform& transform);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    // Must cover each parameter that changes the pixels; a new field that affects drawing has to
    // be appended here as well.
    ImageModelCacheSignature cacheSignature() const override;
    // The bounding box of the transformed input extent.
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

    // The reference lives only as long as this model; copy the pointer to keep the input longer.
    const boost::shared_ptr<ImageModel>& input() const { return m_image_model; }

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const geometry::AffineTransform m_transform;
};

// Limits its input to a rectangle given in the input's coordinates.
class CropImageModel : public ImageModel {
public:
    CropImageModel(const boost::shared_ptr<ImageModel>& image_model, const geometry::Rectangle& rectangle);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    // The rectangle as given, even where it reaches past the input: a crop of 200 by 200 over a
    // 100 by 100 input still reports 200 by 200.
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

    const boost::shared_ptr<ImageModel>& input() const { return m_image_model; }

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const geometry::Rectangle m_rectangle;
};

// Limits its input to the inside of a path, which need not be rectangular.
class ClipImageModel : public ImageModel {
public:
    ClipImageModel(const boost::shared_ptr<ImageModel>& image_model, const Graphics::BezierPath& path);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    // Can be larger than the input, and for a curved path also larger than the visible area.
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

    const boost::shared_ptr<ImageModel>& input() const { return m_image_model; }

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    const Graphics::BezierPath m_path;
};

// The input resampled by a factor, placed at the origin (the frame exporter's super-sampling).
class LanczosScaleImageModel : public ImageModel {
public:
    LanczosScaleImageModel(const boost::shared_ptr<ImageModel>& image_model, float scale);

    // The base cacheSignature applies here, so a graph that contains this model gets a fail value
    // and is not kept by ImageModelCache.
    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void preloadToGraphicsContext(boost::shared_ptr<GraphicsContext> context, float value) override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const boost::shared_ptr<ImageModel> m_image_model;
    // One factor for both axes, so proportions are kept; 1 leaves the size as it is and only moves
    // the input to the origin.
    const float m_scale;
};

} // namespace Orbel::Imaging
