#pragma once
// Flat bars spin half a revolution about the centre line of the frame that crosses them, neighbours in
// opposite senses: the first picture until the middle, the second after it.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class CrossBarTransition : public CataloguedTransition {
public:
    CrossBarTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
