#include "Transitions/Colour/ColorFade.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Colour/ColorField.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

ColorFadeTransition::ColorFadeTransition()
    : CataloguedTransition(L"ColorFade")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColorFadeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const Graphics::Color color = ORBEL_COLOR_INPUT(properties, L"inputColor");
    const float balance = ORBEL_REAL_INPUT(properties, L"inputBalance");

    const auto field = colorField(size, color);
    // The moment of pure colour: "from" fades to it before, and it fades to "to" after.
    const float moment = static_cast<float>((double(balance) + 1) * 0.5);
    if (moment > progress)
        return factory->dissolveTransition(from, field, progress / moment);
    // With the moment at the very end the second phase has no length: the end shows "to" itself.
    if (moment >= 1)
        return to;
    const float amount = static_cast<float>((progress - moment) / (1.0 - moment));
    return factory->dissolveTransition(field, to, amount);
}

} // namespace Orbel::Transitions
