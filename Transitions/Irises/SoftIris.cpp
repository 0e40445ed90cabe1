#include "Transitions/Irises/SoftIris.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Irises/IrisShapes.h"

#include <algorithm>

namespace Orbel::Transitions {

using geometry::Rectangle;
using geometry::Size;
using Imaging::ImageModelFactory;

SoftIrisTransition::SoftIrisTransition()
    : CataloguedTransition(L"SoftIris")
{
}

boost::shared_ptr<Imaging::ImageModel>
SoftIrisTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const Size size = outputSizeInput(properties);
    const int inOut = ORBEL_INT_INPUT(properties, L"inputInOut");
    const int shape = ORBEL_INT_INPUT(properties, L"inputShape");
    const float overlap = ORBEL_REAL_INPUT(properties, L"inputOverlap");

    const IrisRoles roles = irisRoles(inOut, from, to, progress);
    const float radius = std::max(1.0f, 40 * overlap);
    // The shape is measured on a canvas larger than the frame by the radius on every side, so that its
    // soft edge lies outside the frame when it fills the canvas.
    const Size canvas(size.width + 2 * radius, size.height + 2 * radius);
    const auto opening = irisShape(shape, Rectangle::fromSize(canvas), roles.fraction);
    // A shape of no size is an empty path, which a shape mask would fill everywhere: nothing opens.
    auto mask =
        opening.isEmpty() ? factory->nullImageModelWithSize(canvas) : factory->imageModelMaskWithShape(opening, canvas);
    mask = factory->imageModelGaussian2BlurredByRadius(mask, radius);
    mask = factory->imageModelCroppedBy(mask, Rectangle(radius, radius, size.width, size.height));
    geometry::AffineTransform back;
    back.translate(-radius, -radius, 0);
    mask = factory->imageModelTransformedBy(mask, back);
    return factory->imageModelBlendedWithMask(roles.inside, mask, roles.outside);
}

} // namespace Orbel::Transitions
