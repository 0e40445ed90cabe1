#pragma once
// The picture splits into its red, green and blue planes, which move apart, come toward the viewer and
// turn over like a flip card; the three renderings add up, so the colours recombine where they overlap.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class ColorPlanesTransition : public CataloguedTransition {
public:
    ColorPlanesTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
