#pragma once
// Gradients on a canvas of a size: linear with any number of stops, and radial (which no context draws).
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Color.h"

namespace Orbel::Imaging {

class LinearGradientImageModel : public ImageModel {
public:
    LinearGradientImageModel(const geometry::Point& startPoint, const geometry::Point& endPoint,
                             const geometry::Size& size, const GradientStops& stops);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    ImageModelCacheSignature cacheSignature() const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const geometry::Point m_start_point;
    const geometry::Point m_end_point;
    const geometry::Size m_size;
    const GradientStops m_stops;
};

// Kept for completeness: the graphics context has no radial operation, so it draws nothing.
class RadialGradientImageModel : public ImageModel {
public:
    RadialGradientImageModel(const geometry::Point& centerPoint, float startRadius, float endRadius,
                             const geometry::Size& size, const Graphics::Color& startColor,
                             const Graphics::Color& endColor);

    std::ostream& descriptionStream(std::ostream& stream) const override;
    geometry::Rectangle extent() const override;
    void drawToGraphicsContext(boost::shared_ptr<GraphicsContext> context, const TransformAndClipList& list) override;

private:
    const geometry::Point m_center_point;
    [[maybe_unused]] const float m_start_radius;
    [[maybe_unused]] const float m_end_radius;
    const geometry::Size m_size;
    const Graphics::Color m_start_color;
    const Graphics::Color m_end_color;
};

} // namespace Orbel::Imaging
