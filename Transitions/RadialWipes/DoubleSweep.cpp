/*
 * Reveals the second picture through a clip path made of two sweeping arms and lays the result
 * over the first picture. The path is built for one orientation and then moved onto the frame by
 * an affine transform, so the four entering sides share one shape routine. Only the path is
 * transformed; the pictures keep their own orientation.
 */
#include "Transitions/RadialWipes/DoubleSweep.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

namespace {
constexpr double Pi = 3.141592653589793;
} // namespace

DoubleSweepTransition::DoubleSweepTransition()
    : CataloguedTransition(L"DoubleSweep")
{
}

boost::shared_ptr<Imaging::ImageModel>
DoubleSweepTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int direction = ORBEL_INT_INPUT(properties, L"inputSideDirection");

    // The sweep is laid out in `sweep` with its top at the entering side, then turned onto the frame;
    // another direction sweeps an empty rectangle, so "from" stays.
    Rectangle sweep;
    geometry::AffineTransform placement;
    switch (direction) {
    case 1:
        // Sides are swapped because the sweep is turned. In a 400 by 300 frame the sweep is 300 by
        // 400; its top left (0, 400) rotates to (-400, 0) and shifts to (0, 0), so its top lies
        // along the left edge.
        placement.translate(size.width, 0, 0);
        placement.rotate(90, 0, 0, 1);
        sweep = Rectangle(0, 0, size.height, size.width);
        break;
    case 2:
        // Here the same point (0, 400) rotates to (400, 0) and shifts to (400, 300), putting the
        // top of the sweep along the right edge.
        placement.translate(0, size.height, 0);
        placement.rotate(-90, 0, 0, 1);
        sweep = Rectangle(0, 0, size.height, size.width);
        break;
    case 3:
        sweep = Rectangle::fromSize(size);
        break;
    case 4:
        // A mirror instead of a turn: y becomes height - y, so the top lands on the bottom edge
        // and the sides need no swap.
        placement.translate(0, size.height, 0);
        placement.scale(1, -1, 1);
        sweep = Rectangle::fromSize(size);
        break;
    default:
        break;
    }
    Graphics::BezierPath path = bezierPathWithDoubleSweepInRect(sweep, static_cast<float>(progress * Pi));
    path.transform(placement);
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(to, path), from,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
