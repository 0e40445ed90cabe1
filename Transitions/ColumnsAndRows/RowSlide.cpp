/*
 * Hands the catalogue's "Slide" transition to the inherited strip code, which plays it row by row
 * in the chosen order.
 */
#include "Transitions/ColumnsAndRows/RowSlide.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

RowSlideTransition::RowSlideTransition()
    : RowBaseTransition(L"RowSlide")
{
}

boost::shared_ptr<Imaging::ImageModel>
RowSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                             boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                             const Foundation::Properties& properties)
{
    // The lookup waits for the first call, so constructing the transition does not touch this
    // catalogue entry; later calls reuse the string.
    static const Foundation::String slideIdentifier(transitionCatalogueEntry(L"Slide").identifier);
    return imageModelWithProperties3(from, to, progress, properties, slideIdentifier);
}

} // namespace Orbel::Transitions
