#include "Transitions/Pivots/PivotPush.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Pivots/PivotSwing.h"

namespace Orbel::Transitions {

PivotPushTransition::PivotPushTransition()
    : CataloguedTransition(L"PivotPush")
{
}

boost::shared_ptr<Imaging::ImageModel>
PivotPushTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                              boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                              const Foundation::Properties& properties)
{
    const geometry::Size size = outputSizeInput(properties);
    const float angle = quarterTurn(ORBEL_INT_INPUT(properties, L"inputRotationDirection"));
    const int corner = ORBEL_INT_INPUT(properties, L"inputCorner");

    // Two panels on one hinge: "from" swings out and "to" follows it in from a quarter turn back, "from"
    // in front where they overlap.
    const float t = progress;
    const double arriving = corner == 4 ? (1 - double(t)) * angle : double((1 - t) * angle);
    return Imaging::ImageModelFactory::instance()->imageModelCompositedOver(
        swungAboutCorner(from, -angle * t, corner, size), swungAboutCorner(to, arriving, corner, size),
        Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::Transitions
