/*
 * Passes the catalogue's "Slide" transition to the inherited strip code, which cuts the columns,
 * orders them and plays it in each.
 */
#include "Transitions/ColumnsAndRows/ColumnSlide.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

ColumnSlideTransition::ColumnSlideTransition()
    : ColumnBaseTransition(L"ColumnSlide")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColumnSlideTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                const Foundation::Properties& properties)
{
    // A function-level static, so the catalogue is consulted on the first call rather than at
    // construction, and concurrent first calls initialise it once.
    static const Foundation::String slideIdentifier(transitionCatalogueEntry(L"Slide").identifier);
    return imageModelWithProperties3(from, to, progress, properties, slideIdentifier);
}

} // namespace Orbel::Transitions
