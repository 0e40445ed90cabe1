/*
 * Draws the second picture, clipped to a single sector, over the first. The direction decides
 * which edge of the sector moves away from the start angle. The sector is then shifted by whole
 * turns into a small range before its angles are narrowed to float for the path routine.
 */
#include "Transitions/RadialWipes/RadialWipe.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

#include <cmath>

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

namespace {
constexpr double Radians = 0.017453292519943295;
constexpr double TwoPi = 6.283185307179586;
} // namespace

RadialWipeTransition::RadialWipeTransition()
    : CataloguedTransition(L"RadialWipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
RadialWipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                               boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                               const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int rotation = ORBEL_INT_INPUT(properties, L"inputRotationDirection");
    const float startAngle = ORBEL_REAL_INPUT(properties, L"inputStartAngle");

    // Another rotation direction opens no wedge: the frame shows "from". The start is brought into
    // 0 to 2 pi and the end moved with it, in double: no angle, however large, is reduced by steps.
    const double origin = static_cast<float>(startAngle * Radians);
    double start = origin;
    double end = origin;
    if (rotation == 1)
        start = origin + progress * -TwoPi;
    else if (rotation == 2)
        end = origin + progress * TwoPi;
    if (rotation == 1 || rotation == 2) {
        // The width is taken before the start is reduced; reducing both edges separately would
        // turn a full circle into an empty wedge.
        const double sweep = end - start;
        start = std::fmod(start, TwoPi);
        // fmod keeps the sign of its first argument. For a start angle of 90 degrees, direction 1
        // and progress 0.5, the start is -90 degrees and becomes 270; with a sweep of 180 the end
        // is 450.
        if (start < 0)
            start += TwoPi;
        end = start + sweep;
    }
    const auto wedge = bezierPathWithSectorInRect(geometry::Rectangle::fromSize(size), static_cast<float>(start),
                                                  static_cast<float>(end));
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(to, wedge), from,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
