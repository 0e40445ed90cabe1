#pragma once
// A push from the old picture to a plain colour, then from the colour to the new picture.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"
#include "Transitions/Slides/Push.h"

namespace Orbel::Transitions {

class SlideChangerTransition : public CataloguedTransition {
public:
    SlideChangerTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;

private:
    PushTransition m_push;
};

} // namespace Orbel::Transitions
