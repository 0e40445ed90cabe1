#pragma once
// Two door leaves 120 degrees apart turn about a hinge on an edge of the frame, the leaving one fading;
// on a vertical hinge the arriving one stands over its reflection on a shiny floor.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class RevolvingDoorTransition : public CataloguedTransition {
public:
    RevolvingDoorTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
