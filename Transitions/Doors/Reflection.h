#pragma once
// The two pictures turn like two faces of a box about their shared vertical edge, which travels across
// the frame and back into the depth, each over its reflection on a shiny floor.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class ReflectionTransition : public CataloguedTransition {
public:
    ReflectionTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
