/*
 * Selects the catalogue's "Wipe" for the rows; the inherited strip code finds the rectangles and
 * draws with it.
 */
#include "Transitions/ColumnsAndRows/RowWipe.h"

#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionCatalogue.h"

namespace Orbel::Transitions {

RowWipeTransition::RowWipeTransition()
    : RowBaseTransition(L"RowWipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
RowWipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                            boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                            const Foundation::Properties& properties)
{
    // One copy serves all instances: the first call fills it, any concurrent caller waits for
    // that, and later calls only read it.
    static const Foundation::String wipeIdentifier(transitionCatalogueEntry(L"Wipe").identifier);
    return imageModelWithProperties3(from, to, progress, properties, wipeIdentifier);
}

} // namespace Orbel::Transitions
