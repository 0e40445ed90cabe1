/*
 * Plays the catalogue's "Push" transition in each row, with the size, order and strip rectangles
 * worked out by the inherited code.
 */
#include "Transitions/ColumnsAndRows/RowPush.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

RowPushTransition::RowPushTransition()
    : RowBaseTransition(L"RowPush")
{
}

boost::shared_ptr<Imaging::ImageModel>
RowPushTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    // Initialised on the first call, thread-safely, and only read afterwards, so later frames skip
    // the catalogue lookup.
    static const Foundation::String pushIdentifier(transitionCatalogueEntry(L"Push").identifier);
    return imageModelWithProperties3(from, to, progress, properties, pushIdentifier);
}

} // namespace Orbel::Transitions
