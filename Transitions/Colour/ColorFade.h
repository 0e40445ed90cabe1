#pragma once
// The first picture fades to a colour and the colour to the second picture; the balance places the
// moment of pure colour (-1 the start, 0 the middle, 1 the end).
// Thread contract: stateless; any thread may call it.
#include "Transitions/Catalogue/CataloguedTransition.h"

namespace Orbel::Transitions {

class ColorFadeTransition : public CataloguedTransition {
public:
    ColorFadeTransition();

    boost::shared_ptr<Imaging::ImageModel> imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                                    boost::shared_ptr<Imaging::ImageModel> to,
                                                                    float progress,
                                                                    const Foundation::Properties& properties) override;
};

} // namespace Orbel::Transitions
