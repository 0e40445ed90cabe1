#pragma once
// The second picture sweeps in as a card from a corner, growing from nothing and spinning, with a dark
// shadow on the floor below it, over the first picture lying at the back.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class SwooshTransition : public CataloguedTransition {
public:
    SwooshTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
