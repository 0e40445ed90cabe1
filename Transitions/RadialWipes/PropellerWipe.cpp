/*
 * Clips one picture to four equal sectors about the frame's centre and draws it over the other.
 * The rotation direction decides which picture is clipped and whether the sectors shrink or grow
 * with progress. Both cases then run through the same loop, which knows only the sector width.
 */
#include "Transitions/RadialWipes/PropellerWipe.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/TransitionsUtility.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

namespace {
constexpr double HalfPi = 1.5707963267948966;
} // namespace

PropellerWipeTransition::PropellerWipeTransition()
    : CataloguedTransition(L"PropellerWipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
PropellerWipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                  boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                  const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int rotation = ORBEL_INT_INPUT(properties, L"inputRotationDirection");

    // The blades show `blade` over `behind`; null pictures for another direction fail the factory's check.
    boost::shared_ptr<Imaging::ImageModel> blade;
    boost::shared_ptr<Imaging::ImageModel> behind;
    float width = 0;
    if (rotation == 1) {
        blade = from;
        behind = to;
        // At progress 0 the four blades are a quarter turn wide and \"from\" fills the frame; at
        // progress 1 they have no width and \"to\" is left.
        width = static_cast<float>((1 - progress) * HalfPi);
    } else if (rotation == 2) {
        blade = to;
        behind = from;
        width = static_cast<float>(progress * HalfPi);
    }

    const geometry::Rectangle frame = geometry::Rectangle::fromSize(size);
    Graphics::BezierPath blades;
    float start = 0;
    float end = width;
    // The fixed edges lie at 0, 90, 180 and 270 degrees. With direction 2 and progress 0.5 the
    // width is 45 degrees, giving sectors 0 to 45, 90 to 135, 180 to 225 and 270 to 315. Blades do
    // not overlap as long as progress stays within 0 to 1.
    for (int k = 0; k < 4; ++k) {
        blades.append(bezierPathWithSectorInRect(frame, start, end));
        start = static_cast<float>(start + HalfPi);
        end = static_cast<float>(end + HalfPi);
    }
    return factory->imageModelCompositedOver(factory->imageModelClippedBy(blade, blades), behind,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
