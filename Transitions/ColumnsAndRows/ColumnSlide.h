#pragma once
// Twelve columns slide a picture in or out one after another.
// Thread contract: holds nothing that changes; any thread may call it.
#include "Transitions/ColumnsAndRows/ColumnBaseTransition.h"

namespace Orbel::Transitions {

class ColumnSlideTransition : public ColumnBaseTransition {
public:
    ColumnSlideTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
