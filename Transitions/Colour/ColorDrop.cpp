/*
 * Dissolves between the two pictures, then dissolves that result towards a full-frame colour
 * field. The second amount is zero at both ends, so the transition starts on the first picture and
 * finishes on the second whatever the colour or strength.
 */
#include "Transitions/Colour/ColorDrop.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Colour/ColorField.h"

namespace Orbel::Transitions {

using Imaging::ImageModelFactory;

ColorDropTransition::ColorDropTransition()
    : CataloguedTransition(L"ColorDrop")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColorDropTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const Graphics::Color color = ORBEL_COLOR_INPUT(properties, L"inputColor");
    const float strength = ORBEL_REAL_INPUT(properties, L"inputStrength");

    const auto field = colorField(size, color);
    const auto dissolve = factory->dissolveTransition(from, to, progress);
    // The colour rises linearly to the strength at the middle and falls back to nothing at the end.
    const double rise = 0.5 > progress ? double(progress) : 1.0 - progress;
    // Rise peaks at 0.5, so doubling it brings the peak to the full strength: at progress 0.25 and
    // strength 0.8 the amount is 0.8 * 0.5 = 0.4, and the same again at 0.75.
    const float amount = strength * static_cast<float>(2 * rise);
    return factory->dissolveTransition(dissolve, field, amount);
}

} // namespace Orbel::Transitions
