#pragma once
// A square, circle, diamond, star or heart centred in the frame grows with the second picture inside
// (in to out), or shrinks with the first picture inside (out to in); a hard edge.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class IrisTransition : public CataloguedTransition {
public:
    IrisTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
