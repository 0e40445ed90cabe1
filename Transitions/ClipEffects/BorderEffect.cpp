/*
 * Draws a frame inside the picture's own extent by joining two parts that do not overlap: the
 * picture clipped to an inner rectangle, and a coloured ring around it. The effect turns the size
 * choice into a width in pixels, and the free function does the drawing for any model and width.
 */
#include "Transitions/ClipEffects/BorderEffect.h"

#include <cmath>

#include <boost/any.hpp>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/ClipEffects/ClipEffectInputs.h"

namespace Orbel::Effects {

using Graphics::BezierPath;
using MotionFramework::ImageModelPtr;

ImageModelPtr BorderedImageModel(const ImageModelPtr& model, const geometry::Size& size, float width,
                                 const Graphics::Color& color)
{
    // Written as a negation so that a NaN width also returns the model untouched.
    if (!(width > 0.0f))
        return model;
    const geometry::Rectangle extent = model->extent();
    // A width of 31.5 on a 1920 x 1080 extent at the origin gives an inner rectangle at (31, 31)
    // of 1857 x 1017, so its edges fall on whole pixels.
    const geometry::Rectangle inner(std::floor(extent.origin.x() + width), std::floor(extent.origin.y() + width),
                                    std::ceil(extent.size.width - 2.0f * width),
                                    std::ceil(extent.size.height - 2.0f * width));
    BezierPath ring = BezierPath::fromRectangle(extent);
    ring.subtract(BezierPath::fromRectangle(inner));
    auto* factory = Imaging::ImageModelFactory::instance();
    // As the picture is clipped away under the ring, a translucent colour does not show the
    // picture's outer pixels through it.
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(model, BezierPath::fromRectangle(inner)),
                                             factory->imageModelWithShape(ring, size, color),
                                             Imaging::CompositionModeSourceOver);
}

BorderEffect::BorderEffect()
    : CataloguedClipEffect(L"BorderEffect")
{
}

ImageModelPtr BorderEffect::imageModelWithProperties(const ImageModelPtr& input, float,
                                                     const Foundation::Properties& properties,
                                                     const MotionFramework::MotionSessionPtr&)
{
    // Constant over the group's span: neither the moment nor the weight counts.
    const geometry::Size size = Transitions::outputSizeInput(properties);
    // These reads come before the test for choice 0, so the colour and master size are read even
    // when no frame is wanted.
    const auto choice = Foundation::loose_int_cast<unsigned int>(properties.propertyForKey(L"borderSize"));
    const auto color = boost::any_cast<Graphics::Color>(properties.propertyForKey(L"borderColor"));
    const float masterHeight = layoutMasterSizeInput(properties).height;
    // Must stay ahead of the table lookup, where choice - 1 would wrap round for an unsigned 0.
    if (choice == 0)
        return input;
    // Pixels at 480 lines of thin, medium and thick; any larger choice draws no frame.
    static constexpr double Widths[] = {8, 14, 20};
    // Medium at a master height of 1080 gives 1080 * 14 / 480 = 31.5.
    const float width = choice <= 3 ? static_cast<float>(double(masterHeight) * Widths[choice - 1] / 480.0) : 0.0f;
    return BorderedImageModel(input, size, width, color);
}

} // namespace Orbel::Effects
