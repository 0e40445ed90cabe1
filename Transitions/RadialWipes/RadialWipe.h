#pragma once
// One wedge opens from the start angle about the frame's centre, clockwise or counter-clockwise, and
// covers the frame with the second picture after one turn.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class RadialWipeTransition : public CataloguedTransition {
public:
    RadialWipeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
