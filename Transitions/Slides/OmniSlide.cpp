#include "Transitions/Slides/OmniSlide.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Shapes/Translation.h"

#include <cmath>

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

namespace {
constexpr double Pi = 3.141592653589793;
} // namespace

OmniSlideTransition::OmniSlideTransition()
    : CataloguedTransition(L"OmniSlide")
{
}

float OmniSlideTransition::halfTravel(const geometry::Size& size, float c, float s)
{
    // The smallest positive of the four distances to an edge; a zero component reaches no edge.
    float travel = 99999.9f;
    const auto consider = [&travel](float numerator, float component) {
        if (component == 0)
            return;
        const float distance = numerator / (2 * component);
        if (distance > 0 && distance < travel)
            travel = distance;
    };
    consider(size.width, c);
    consider(size.height, s);
    consider(-size.width, c);
    consider(-size.height, s);
    return travel;
}

boost::shared_ptr<Imaging::ImageModel>
OmniSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);

    // The arriving picture makes the leaving motion backwards from the opposite side, so both travel in
    // the angle's direction.
    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    const float baseAngle = roles.arriving ? 180.0f : 0.0f;
    const float t = roles.arriving ? 1 - progress : progress;
    // Read as the other readers of the mode do; the picture does not depend on it.
    outputModeInput(properties);
    const float angle = ORBEL_REAL_INPUT(properties, L"inputAngle");

    const double theta = static_cast<float>(baseAngle + angle) * Pi / 180;
    const float c = static_cast<float>(std::cos(theta));
    const float s = static_cast<float>(std::sin(theta));
    const float travel = halfTravel(size, c, s);
    return ImageModelFactory::instance()->imageModelCompositedOver(
        imageModelTranslatedBy(roles.moving, 2 * c * travel * t, 2 * s * travel * t), roles.resting,
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
