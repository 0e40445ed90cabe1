#include "Transitions/RadialWipes/RadialWipe.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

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

    // Another rotation direction opens no wedge: the frame shows "from".
    const float origin = static_cast<float>(startAngle * Radians);
    float start = origin;
    float end = origin;
    if (rotation == 1)
        start = static_cast<float>(origin + progress * -TwoPi);
    else if (rotation == 2)
        end = static_cast<float>(origin + progress * TwoPi);
    if (rotation == 1 || rotation == 2) {
        while (start < 0) {
            start = static_cast<float>(start + TwoPi);
            end = static_cast<float>(end + TwoPi);
        }
    }
    const auto wedge = bezierPathWithSectorInRect(geometry::Rectangle::fromSize(size), start, end);
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(to, wedge), from,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
