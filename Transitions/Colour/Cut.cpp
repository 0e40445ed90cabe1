#include "Transitions/Colour/Cut.h"

#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Transitions {

CutTransition::CutTransition()
    : CataloguedTransition(L"Cut")
{
}

boost::shared_ptr<Imaging::ImageModel>
CutTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                        boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                        const Foundation::Properties& properties)
{
    const float balance = ORBEL_REAL_INPUT(properties, L"inputBalance");
    // The pictures themselves, no new model; a progress that is not a number gives "to".
    const float moment = static_cast<float>((double(balance) + 1) * 0.5);
    return moment > progress ? from : to;
}

} // namespace Orbel::Transitions
