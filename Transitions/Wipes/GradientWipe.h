#pragma once
// The wipe with a soft band (the overlap, a fraction of the frame) between the two pictures.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class GradientWipeTransition : public CataloguedTransition {
public:
    GradientWipeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
