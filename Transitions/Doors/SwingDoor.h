#pragma once
// One picture split in two door halves swings open into the scene and darkens, while the other grows
// behind it from three fifths of the frame to the whole frame over its floor reflection.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class SwingDoorTransition : public CataloguedTransition {
public:
    SwingDoorTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
