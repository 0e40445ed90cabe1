/*
 * Builds the field as a filled rectangle path whose size is also passed as the model's size, so
 * the colour reaches every edge.
 */
#include "Transitions/Colour/ColorField.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"

namespace Orbel::Transitions {

boost::shared_ptr<Imaging::ImageModel> colorField(const geometry::Size& size, const Graphics::Color& color)
{
    return Imaging::ImageModelFactory::instance()->imageModelWithShape(
        Graphics::BezierPath::fromRectangle(geometry::Rectangle::fromSize(size)), size, color);
}

} // namespace Orbel::Transitions
