/*
 * Declares the colour-changing nodes of the model graph, which all take their input through
 * SingleInputImageModel and add only their own parameters. The parameters are constant, so what a
 * model draws and what its signature says cannot drift apart after construction. Classes that
 * override cacheSignature put their parameters into the key under which a flattened picture is
 * reused; the others keep the inherited method.
 */
#pragma once
// Models that change the colours of their input without moving it: channel factors, brightness and
// contrast, a monochrome tint, gamma, a colour matrix, alpha and hue.
#include "Imaging/Models/SingleInputImageModel.h"
#include "OrbelFoundation/Color.h"

#include <vector>

namespace Orbel::Imaging {

// Never found in a cache (no signature of its own).
class ColorAdjustImageModel : public SingleInputImageModel {
public:
    ColorAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float red, float green, float blue,
                          float alpha);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    // Being constant, the factors also rule out assignment between models; another factor means
    // building a new model.
    const float m_red;
    const float m_green;
    const float m_blue;
    const float m_alpha;
};

// Both numbers are in the signature, so a change in either one is enough to need a new flattening
// once it exceeds the tolerance.
class BrightnessContrastImageModel : public SingleInputImageModel {
public:
    BrightnessContrastImageModel(const boost::shared_ptr<ImageModel>& imageModel, float brightness, float contrast);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_brightness;
    const float m_contrast;
};

// Its signature holds the strength before the colour.
class MonochromeImageModel : public SingleInputImageModel {
public:
    MonochromeImageModel(const boost::shared_ptr<ImageModel>& imageModel, const Graphics::Color& color, float strength);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    // Covers the colour as well as the strength, which the description does not.
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    // Held by value, so the model does not depend on the caller's colour staying alive.
    const Graphics::Color m_color;
    const float m_strength;
};

// One exponent serves the whole picture; there is no separate value for each channel.
class GammaAdjustImageModel : public SingleInputImageModel {
public:
    GammaAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float gamma);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_gamma;
};

// The five vectors are kept and handed to the context in the order given.
class ColorMatrixImageModel : public SingleInputImageModel {
public:
    // All five vectors have the same type, so the compiler does not catch arguments given in the
    // wrong order.
    ColorMatrixImageModel(const boost::shared_ptr<ImageModel>& imageModel, const std::vector<float>& red,
                          const std::vector<float>& green, const std::vector<float>& blue,
                          const std::vector<float>& alpha, const std::vector<float>& offsets);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    // Copies, not references: they live as long as the model, which may be drawn long after the
    // call that made it.
    const std::vector<float> m_red;
    const std::vector<float> m_green;
    const std::vector<float> m_blue;
    const std::vector<float> m_alpha;
    const std::vector<float> m_offsets;
};

// ColorAdjustImageModel takes an alpha factor too, but this class has a signature of its own that
// includes the alpha.
class AlphaAdjustImageModel : public SingleInputImageModel {
public:
    AlphaAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float alpha);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const float m_alpha;
};

// The context has no hue operation: draws nothing.
class HueAdjustImageModel : public SingleInputImageModel {
public:
    // The angle is in radians, so a quarter turn is about 1.571, not 90.
    HueAdjustImageModel(const boost::shared_ptr<ImageModel>& imageModel, float angle);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    // Radians.
    const float m_angle;
};

} // namespace Orbel::Imaging
