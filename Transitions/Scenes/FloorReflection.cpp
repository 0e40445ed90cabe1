/*
 * Builds a reflection strip by asking the image model factory for a crop, a gradient of the same
 * size and their product.
 */
#include "Transitions/Scenes/FloorReflection.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Transitions::Scene {

boost::shared_ptr<Imaging::ImageModel> floorReflection(const boost::shared_ptr<Imaging::ImageModel>& picture,
                                                       const geometry::Size& frame, const Graphics::Color& bottom,
                                                       const Graphics::Color& top)
{
    Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
    // A frame 1080 high gives a strip 216 high.
    const float height = 0.2f * frame.height;
    const geometry::Size strip(frame.width, height);
    // Crop and gradient share one height, so the gradient reaches the top colour just at the
    // strip's upper edge.
    return factory->imageModelMultipliedBy(
        factory->imageModelCroppedBy(picture, geometry::Rectangle(geometry::Point(), strip)),
        factory->imageModelWithLinearGradient(geometry::Point(0, 0), geometry::Point(0, height), strip, bottom, top));
}

} // namespace Orbel::Transitions::Scene
