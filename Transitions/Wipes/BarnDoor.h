#pragma once
// The first picture parts into two doors that slide apart (in to out), or the second picture's doors
// slide together over the first (out to in), top and bottom or left and right.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class BarnDoorTransition : public CataloguedTransition {
public:
    BarnDoorTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
