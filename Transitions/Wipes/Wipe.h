#pragma once
// A hard edge sweeps the second picture across the frame from the side the direction names.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class WipeTransition : public CataloguedTransition {
public:
    WipeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
