/*
 * Builds a plain colour picture of the output size and hands it to one push as the target in the
 * first half and as the source in the second. The same properties go to both halves, so the push
 * reads its direction and size from them itself.
 */
#include "Transitions/Slides/SlideChanger.h"

#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Colour/ColorField.h"

namespace Orbel::Transitions {

SlideChangerTransition::SlideChangerTransition()
    : CataloguedTransition(L"SlideChanger")
{
}

boost::shared_ptr<Imaging::ImageModel>
SlideChangerTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                 boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                 const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const Graphics::Color color = ORBEL_COLOR_INPUT(properties, L"inputColor");
    const auto field = colorField(size, color);

    // Both halves are pushes in the same direction, so around the middle the push's own ends show the
    // colour alone.
    if (progress < 0.5f)
        return m_push.imageModelWithProperties(from, field, static_cast<float>(2.0 * progress), properties);
    // Each half is stretched to a full push: progress 0.25 and 0.75 both become 0.5. Exactly 0.5
    // falls here and becomes 0.
    return m_push.imageModelWithProperties(field, to, static_cast<float>(2.0 * progress - 1), properties);
}

} // namespace Orbel::Transitions
