#pragma once
// Nine rows wipe to the new picture one after another.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/ColumnsAndRows/RowBaseTransition.h"

namespace Orbel::Transitions {

class RowWipeTransition : public RowBaseTransition {
public:
    RowWipeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
