/*
 * Chooses the catalogue's "Wipe" as the transition played inside each column and leaves cutting,
 * ordering and drawing to the inherited strip code.
 */
#include "Transitions/ColumnsAndRows/ColumnWipe.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

ColumnWipeTransition::ColumnWipeTransition()
    : ColumnBaseTransition(L"ColumnWipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
ColumnWipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                               boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                               const Foundation::Properties& properties)
{
    // The identifier is the same for every instance, so one lookup on the first call serves them
    // all, with thread-safe initialisation.
    static const Foundation::String wipeIdentifier(transitionCatalogueEntry(L"Wipe").identifier);
    return imageModelWithProperties3(from, to, progress, properties, wipeIdentifier);
}

} // namespace Orbel::Transitions
