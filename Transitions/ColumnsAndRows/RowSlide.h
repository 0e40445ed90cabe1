#pragma once
// Nine rows slide a picture in or out one after another.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/ColumnsAndRows/RowBaseTransition.h"

namespace Orbel::Transitions {

class RowSlideTransition : public RowBaseTransition {
public:
    RowSlideTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
