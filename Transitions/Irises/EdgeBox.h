#pragma once
// A box attached to the middle of one side: the first picture shrinks into it (in to out), or the
// second grows out of it (out to in); the picture is cut, not scaled.
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class EdgeBoxTransition : public CataloguedTransition {
public:
    EdgeBoxTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
