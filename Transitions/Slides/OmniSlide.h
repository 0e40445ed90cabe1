#pragma once
// One picture slides in any direction, exactly as far as it takes to clear the frame.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Transitions {

class OmniSlideTransition : public CataloguedTransition {
public:
    OmniSlideTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;

    // Half the distance along (c, s) that takes a picture of the size wholly out of the frame.
    static float halfTravel(const geometry::Size& size, float c, float s);
};

} // namespace Orbel::Transitions
