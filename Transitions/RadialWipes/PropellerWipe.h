#pragma once
// Four blades starting at the rays right, up, left and down turn a quarter turn: those of the first
// picture narrow clockwise, or those of the second widen counter-clockwise.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class PropellerWipeTransition : public CataloguedTransition {
public:
    PropellerWipeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
