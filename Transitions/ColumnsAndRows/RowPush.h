#pragma once
// Nine rows push the new picture in one after another.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/ColumnsAndRows/RowBaseTransition.h"

namespace Orbel::Transitions {

class RowPushTransition : public RowBaseTransition {
public:
    RowPushTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
