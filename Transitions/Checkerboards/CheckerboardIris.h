#pragma once
// An iris opens or closes in every tile of a checkerboard, the tiles following one another from a corner.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/Checkerboards/CheckerboardBaseTransition.h"

namespace Orbel::Transitions {

class CheckerboardIrisTransition : public CheckerboardBaseTransition {
public:
    CheckerboardIrisTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
