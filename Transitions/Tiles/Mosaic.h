#pragma once
// The frame cut into a grid of tiles, each turning half a revolution about its own centre line to show
// the second picture on its back; the tiles start in a wave along the grid's diagonals from a corner.
// Thread contract: stateless apart from the grid's order tables, which fill once; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class MosaicTransition : public CataloguedTransition {
public:
    MosaicTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
